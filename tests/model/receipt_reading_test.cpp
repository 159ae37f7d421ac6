/*
 * Feeds the plain text of receipts to ProposeFromReceiptText and checks the date, amount, currency
 * and merchant it proposes. The hints steer the reading: languages, a base currency and the first
 * and last day of the trip. Each proposed field is optional and has to be tested before it is
 * read. TravelDateRange turns the header's dates into the days used as hints.
 */
#include "model/receipts/receipt_reading.h"

#include <gtest/gtest.h>

namespace {

// The text is in its receipt's own notation, while the expected values are in one form: dates as
// MM/DD/YY, amounts with a decimal point and no thousands separator.
struct ReceiptCase {
    const char* name;
    std::vector<ReceiptLanguage> languages;
    std::string text;
    std::string date, amount, currency, merchant;
};

ReceiptHints Hints(std::vector<ReceiptLanguage> languages) {
    ReceiptHints hints;
    hints.languages = std::move(languages);
    // The kiosk text names no currency, so its expected "USD" comes from here. The trip's days
    // stay unset.
    hints.baseCurrency = "USD";
    return hints;
}

} // namespace

TEST(ReceiptReading, ProposesTheTotalNotSubtotalsTaxesOrChange) {
    using L = ReceiptLanguage;
    // Each text holds tempting wrong amounts. The diner's 20.00 is cash given and 11.90 a
    // subtotal, so 12.85 wins; the kiosk has no total word, and its largest amount, 5.00, is cash,
    // which leaves 2.25. The French 05/04/2026 is read day first, and "Kassenbon" is passed over
    // as a merchant.
    const ReceiptCase cases[] = {
        {"US diner",
         {L::English},
         "JOE'S DINER\n123 Main St\n03/14/26 12:31\nBurger 9.50\nCoffee 2.40\n"
         "SUBTOTAL 11.90\nTAX 0.95\nTOTAL $12.85\nCASH 20.00\nCHANGE 7.15\n",
         "03/14/26",
         "12.85",
         "USD",
         "JOE'S DINER"},
        {"German supermarket",
         {L::German},
         "Kassenbon\nMarkt am Dom\nBrot 2,49\nKäse 4,99\nZwischensumme 7,48\n"
         "SUMME EUR 7,48\nGegeben BAR 10,00\nRückgeld 2,52\nMwSt 7% 0,49\n12.03.2026 18:04\n",
         "03/12/26",
         "7.48",
         "EUR",
         "Markt am Dom"},
        {"French restaurant",
         {L::French},
         "Brasserie du Port\nLe 05/04/2026\n2 Menus 38,00\nTotal HT 34,55\nTVA 10% 3,45\n"
         "Total TTC 38,00 \xE2\x82\xAC\nEspèces 40,00\nRendu 2,00\n",
         "04/05/26",
         "38.00",
         "EUR",
         "Brasserie du Port"},
        {"Thousands and the total on the next line",
         {L::English},
         "Grand Hotel\nInvoice date: April 2, 2026\nRoom 3 nights 1,050.00\nCity tax 15.00\n"
         "Amount due\nGBP 1,065.00\n",
         "04/02/26",
         "1065.00",
         "GBP",
         "Grand Hotel"},
        {"German thousands, month by name",
         {L::German},
         "Autovermietung Süd GmbH\n3. März 2026\nGesamtbetrag 1.234,56 EUR\n",
         "03/03/26",
         "1234.56",
         "EUR",
         "Autovermietung Süd GmbH"},
        {"No total word: the largest amount that is not cash given",
         {L::English},
         "Kiosk\n2026-03-15\nWater 1.50\nChips 2.25\nCASH 5.00\n",
         "03/15/26",
         "2.25",
         "USD",
         "Kiosk"},
    };
    for (const ReceiptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ReceiptProposal p = ProposeFromReceiptText(c.text, Hints(c.languages));
        // The lines below dereference all four fields. A failure here ends the whole test, so the
        // remaining cases don't run.
        ASSERT_TRUE(p.date && p.amount && p.currency && p.merchant);
        EXPECT_EQ(p.date->value, c.date);
        EXPECT_EQ(p.amount->value, c.amount);
        EXPECT_EQ(p.currency->value, c.currency);
        EXPECT_EQ(p.merchant->value, c.merchant);
        // Only the first digit is looked for: "12.85" is cut to "12", then to "1". The source
        // keeps the receipt's own notation, such as "1.234,56", so the normalised amount need not
        // occur in it.
        EXPECT_NE(p.amount->source.find(c.amount.substr(0, c.amount.size() - 3).substr(0, 1)),
                  std::string::npos);
    }
}

TEST(ReceiptReading, TheTripsDaysDecideAnAmbiguousDate) {
    const std::string text = "Cafe Nord\n04/05/26\nTotal 4.20\n";
    ReceiptHints hints = Hints({ReceiptLanguage::English});
    EXPECT_EQ(ProposeFromReceiptText(text, hints).date->value, "04/05/26");
    hints.tripFirst = CalendarDate{2026, 5, 2};
    hints.tripLast = CalendarDate{2026, 5, 8};
    // April 5 lies outside May 2 to 8, but the day-first reading, May 4, lies within it. Without
    // trip days, the month-first reading stands.
    EXPECT_EQ(ProposeFromReceiptText(text, hints).date->value, "05/04/26");
    hints.tripFirst = CalendarDate{2026, 4, 1};
    hints.tripLast = CalendarDate{2026, 4, 9};
    EXPECT_EQ(ProposeFromReceiptText(text, hints).date->value, "04/05/26");

    // A receipt's four-digit year meets the trip's two-digit one, read as 20yy.
    ReceiptHints nineties = Hints({ReceiptLanguage::English, ReceiptLanguage::German});
    const auto range = TravelDateRange("05/08/95 - 05/12/95");
    nineties.tripFirst = range->first;
    nineties.tripLast = range->second;
    // The range runs from May 8 to 12, 2095, so the year 1995 can only match by its last two
    // digits.
    EXPECT_EQ(ProposeFromReceiptText("Cafe Hauptwache\n11.05.1995 16:20\nSumme 10,30\n", nineties)
                  .date->value,
              "05/11/95");
    // October 5 is outside the trip, May 10 inside.
    EXPECT_EQ(ProposeFromReceiptText("Rose Tavern\n10/05/95\nTotal 11.60\n", nineties).date->value,
              "05/10/95");
}

TEST(ReceiptReading, NothingFoundIsNull) {
    const ReceiptProposal p = ProposeFromReceiptText("\n  \n", ReceiptHints{});
    EXPECT_FALSE(p.date);
    EXPECT_FALSE(p.amount);
    EXPECT_FALSE(p.currency);
    EXPECT_FALSE(p.merchant);
    // The date's "12.03" looks like an amount beside a total word and must not be taken for one.
    EXPECT_FALSE(ProposeFromReceiptText("12.03.26 Total", ReceiptHints{}).amount);
}

TEST(ReceiptReading, TravelDatesOfTheHeader) {
    const auto range = TravelDateRange("05/08/95 - 05/12/95");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, (CalendarDate{2095, 5, 8}));
    EXPECT_EQ(range->second, (CalendarDate{2095, 5, 12}));
    // Text without two full dates gives no range.
    EXPECT_FALSE(TravelDateRange("May 1995"));
}
