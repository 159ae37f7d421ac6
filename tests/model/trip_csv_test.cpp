#include "model/text/text_encoding.h"
#include "model/trip/trip_csv.h"

#include <gtest/gtest.h>

namespace {

TEST(TripCsv, FileIsUtf8WithAMarkOrWindows1252AsStored) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    COther& other = dynamic_cast<COther&>(*doc.List(Category::Other).front());
    other.m_date = "03/01/24";
    other.m_currency = "Japan \xA5";
    other.m_amount = "500";
    other.m_description = "Caf\xE9, \"Flore\"";
    const std::string header =
        "category,date,receipt,currency,currency_code,amount,"
        "base_amount,project,from,to,mode,hotel_name,location,nights,price_per_night,establishment,"
        "meal_type,description\r\n";
    EXPECT_EQ(
        TripCsvFile(doc, TextEncoding::Utf8),
        "\xEF\xBB\xBF" + header +
            "other,03/01/24,,Japan \xC2\xA5,JPY,500,,,,,,,,,,,,\"Caf\xC3\xA9, \"\"Flore\"\"\"\r\n");
    EXPECT_EQ(TripCsvFile(doc, TextEncoding::Windows1252),
              header +
                  "other,03/01/24,,Japan \xA5,JPY,500,,,,,,,,,,,,\"Caf\xE9, \"\"Flore\"\"\"\r\n");
}

} // namespace
