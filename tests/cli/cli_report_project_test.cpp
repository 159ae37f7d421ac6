#include "cli_report_support.h"
#include "model/trip/convert.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Several printed pages for project/client 1: its records alternate with
// those of project/client 2 in every category.
std::vector<std::uint8_t> TwoProjectTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_organization = "Acme Widgets / Sales";
    doc.m_travelDates = "03/01/94 - 03/09/94";
    doc.m_travelerName = "Pat Doe";
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "Japan \xA5";
    doc.m_rates[1] = "100.0000";
    doc.m_projectNames = {"Harbour", "Bridge", "", "", ""};
    for (Category c : kAllCategories) {
        CRecordList& list = doc.List(c);
        list.clear();
        const int count = c == Category::Transportation ? 90 : 6;
        for (int i = 0; i < count; ++i) {
            auto r = NewRecord(c);
            r->m_date = "03/0" + std::to_string(1 + i % 9) + "/94";
            r->m_receipt = "R" + std::to_string(Index(c)) + "-" + std::to_string(i);
            r->m_currency = i % 3 == 0 ? "Japan \xA5" : "US $";
            r->m_amount = i % 3 == 0 ? std::to_string(1000 * (i + 1)) : std::to_string(20 + i);
            r->m_project = i % 2 == 0 ? "1" : "2";
            list.push_back(std::move(r));
        }
    }
    return TotalledTripBytes(doc);
}

} // namespace

TEST(CliReportProject, PrintsOnlyTheProjectsRecordsWithItsOwnSums) {
    CliSandbox box;
    box.Write("trip.kvr", TwoProjectTrip());
    const CliRun run = box.Run({"report", "trip.kvr", "--pdf", "harbour.pdf", "--project", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string text = PdfText(box, "harbour.pdf");

    const CTrip doc = ReadTripBytes(box.ReadBytes("trip.kvr"));
    std::vector<std::string> wanted = {"Acme Widgets / Sales Harbour",
                                       "Kelvora 03/01/94 - 03/09/94", "Traveler's Name: Pat Doe",
                                       "Base Currency: US $"};
    const char* labels[] = {"Transportation", "Hotel", "Meals", "Other", "Business Entertainment"};
    CConvert convert;
    std::string total = "0.0";
    for (Category c : kAllCategories) {
        std::string subtotal = "0.0";
        for (const auto& r : doc.List(c)) {
            if (r->m_project != "1") {
                EXPECT_EQ(text.find("#" + r->m_receipt + " "), std::string::npos) << r->m_receipt;
                continue;
            }
            wanted.push_back(r->m_date + " #" + r->m_receipt);
            wanted.push_back(r->m_baseAmount);
            subtotal = convert.Add(subtotal, r->m_baseAmount);
        }
        EXPECT_NE(subtotal, doc.Subtotal(c));
        wanted.push_back(std::string(labels[Index(c)]) + " Subtotal: US $ " + subtotal);
        total = convert.Add(total, subtotal);
    }
    wanted.push_back("TOTAL TRAVEL EXPENSES: US $ " + total);
    wanted.push_back("Exchange rates used are: Signature: _______________________________");
    wanted.push_back("US $: 1.0 Approval: ________________________________");
    ExpectInOrder(text, wanted);

    // From page 2 on, the header band names the project/client.
    const std::size_t pages = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f'));
    ASSERT_GE(pages, 3u);
    EXPECT_EQ(text.find("Page 1\n"), std::string::npos);
    std::vector<std::string> bands;
    for (std::size_t p = 2; p <= pages; ++p) {
        bands.push_back("Pat Doe Kelvora: Harbour Page " + std::to_string(p));
    }
    ExpectInOrder(text, bands);
}

TEST(CliReportProject, RejectsOtherNumbers) {
    CliSandbox box;
    box.Write("trip.kvr", TwoProjectTrip());
    for (const std::string bad : {"0", "6", "12", "x", ""}) {
        const CliRun run = box.Run({"report", "trip.kvr", "--pdf", "x.pdf", "--project", bad});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.err, "kelvora-cli: unknown project/client \"" + bad + "\"; use 1 to 5\n");
        EXPECT_FALSE(box.Exists("x.pdf"));
    }
    // A project/client without any record still prints its header and sums.
    const CliRun run = box.Run({"report", "trip.kvr", "--pdf", "empty.pdf", "--project", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(box, "empty.pdf");
    EXPECT_NE(text.find("Transportation Subtotal: US $ 0.0"), std::string::npos);
    EXPECT_NE(text.find("TOTAL TRAVEL EXPENSES: US $ 0"), std::string::npos);
    EXPECT_EQ(text.find("#R"), std::string::npos);
}
