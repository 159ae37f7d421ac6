/*
 * Builds the lines of the trip report and the project listing as texts tagged with a column and an
 * alignment, and leaves all positions to whoever draws them. Headings and labels are English
 * constants that ReportWord translates on each call, while the trip's own texts pass through
 * unchanged. Section wording comes from one table indexed by category, and headings and second
 * record lines share one column order so that they line up. The functions keep no state between
 * calls.
 */
#include "views/report_sections.h"

#include "model/trip/convert.h"
#include "model/trip/kelvora_doc.h"
#include "views/report_words.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace {

// Holds the English source texts: QT_TRANSLATE_NOOP only marks a literal for translation and
// yields it unchanged, so ReportWord still has to look it up.
struct SectionTexts {
    const char* title;
    std::array<const char*, 3> headings; // left, receipt and currency columns; null: none
    const char* subtotalLabel;
};

// Rows are found by Index(c), so their order has to follow it. A category added without a row here
// still compiles, but its texts are null pointers.
const std::array<SectionTexts, kCategoryCount> kSections = {{
    {QT_TRANSLATE_NOOP("Report", "TRANSPORTATION"),
     {QT_TRANSLATE_NOOP("Report", "Mode"), QT_TRANSLATE_NOOP("Report", "From"),
      QT_TRANSLATE_NOOP("Report", "To")},
     QT_TRANSLATE_NOOP("Report", "Transportation Subtotal: ")},
    {QT_TRANSLATE_NOOP("Report", "HOTEL"),
     {QT_TRANSLATE_NOOP("Report", "Hotel Name"), QT_TRANSLATE_NOOP("Report", "Hotel City"),
      QT_TRANSLATE_NOOP("Report", "No. of Nights @ Price")},
     QT_TRANSLATE_NOOP("Report", "Hotel Subtotal: ")},
    {QT_TRANSLATE_NOOP("Report", "MEALS"),
     {QT_TRANSLATE_NOOP("Report", "Estab. Name"), QT_TRANSLATE_NOOP("Report", "Type of Meal"),
      nullptr},
     QT_TRANSLATE_NOOP("Report", "Meals Subtotal: ")},
    {QT_TRANSLATE_NOOP("Report", "OTHER"),
     {QT_TRANSLATE_NOOP("Report", "Description"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("Report", "Other Subtotal: ")},
    {QT_TRANSLATE_NOOP("Report", "BUSINESS ENTERTAINMENT"),
     {QT_TRANSLATE_NOOP("Report", "Description"), nullptr, nullptr},
     QT_TRANSLATE_NOOP("Report", "Business Entertainment Subtotal: ")},
}};

// Position i serves both headings[i] and add(i, ...) in SecondLineTexts; changing the order moves
// headings and values together.
constexpr std::array<ReportColumn, 3> kSecondLineColumns = {
    ReportColumn::Left, ReportColumn::Receipt, ReportColumn::Currency};

} // namespace

std::vector<ReportText> TravelerLineTexts(const CKelvoraDoc& doc) {
    return {{ReportColumn::Header, false,
             ReportWord(QT_TRANSLATE_NOOP("Report", "Traveler's Name: ")) + doc.m_travelerName},
            {ReportColumn::Base, true,
             ReportWord(QT_TRANSLATE_NOOP("Report", "Base Currency: ")) + doc.m_baseCurrency}};
}

std::vector<ReportText> SectionTitleTexts(Category c) {
    return {{ReportColumn::Title, false, ReportWord(kSections[Index(c)].title)}};
}

std::vector<ReportText> ColumnHeadingTexts(const std::string& baseCurrency) {
    return {
        {ReportColumn::Left, false, ReportWord(QT_TRANSLATE_NOOP("Report", "Date"))},
        {ReportColumn::Receipt, false, ReportWord(QT_TRANSLATE_NOOP("Report", "Receipt #"))},
        {ReportColumn::Currency, false, ReportWord(QT_TRANSLATE_NOOP("Report", "Trans. Currency"))},
        {ReportColumn::Amount, true, ReportWord(QT_TRANSLATE_NOOP("Report", "Amount"))},
        {ReportColumn::Base, true, baseCurrency}};
}

std::vector<ReportText> SecondHeadingTexts(Category c) {
    const SectionTexts& s = kSections[Index(c)];
    std::vector<ReportText> texts;
    // The column follows i, not the number of texts so far, so a null heading leaves a gap instead
    // of shifting later ones. Meals gets two headings, at Left and Receipt.
    for (std::size_t i = 0; i < s.headings.size(); ++i) {
        if (s.headings[i] != nullptr) {
            texts.push_back({kSecondLineColumns[i], false, ReportWord(s.headings[i])});
        }
    }
    return texts;
}

std::vector<ReportText> SubtotalTexts(Category c, const std::string& baseCurrency,
                                      const std::string& sum) {
    // The label carries its own trailing space. Untranslated, a hotel sum of 120.00 in EUR reads
    // "Hotel Subtotal: EUR 120.00"; the sum is shown as passed, not computed here.
    return {{ReportColumn::Subtotal, true,
             ReportWord(kSections[Index(c)].subtotalLabel) + baseCurrency + " " + sum}};
}

std::vector<ReportText> FirstLineTexts(const CRecord& r) {
    std::vector<ReportText> texts;
    texts.push_back({ReportColumn::Left, false, r.m_date});
    // A blank receipt number adds no text at all, so no lone "#" appears.
    if (r.m_receipt != kBlank) {
        texts.push_back({ReportColumn::Receipt, false, "#" + r.m_receipt});
    }
    texts.push_back({ReportColumn::Currency, false, r.m_currency});
    texts.push_back({ReportColumn::Amount, true, r.m_amount});
    texts.push_back({ReportColumn::Base, true, r.m_baseAmount});
    return texts;
}

// GetCategory decides which record type the static_casts assume. Nothing checks this at run time,
// so a record's category has to match its class.
std::vector<ReportText> SecondLineTexts(const CRecord& r) {
    std::vector<ReportText> texts;
    auto add = [&](std::size_t col, const std::string& text) {
        texts.push_back({kSecondLineColumns[col], false, text});
    };
    switch (r.GetCategory()) {
    case Category::Transportation: {
        const auto& t = static_cast<const CTaxi&>(r);
        add(0, t.m_mode);
        add(1, t.m_from);
        add(2, t.m_to);
        break;
    }
    case Category::Hotel: {
        const auto& h = static_cast<const CHotel&>(r);
        add(0, h.m_hotelName);
        add(1, h.m_location);
        // Three nights at 80.00 read "3  @  80.00". Blank nights leave out the price as well.
        if (h.m_nights != kBlank) {
            add(2, h.m_nights + "  @  " + h.m_pricePerNight);
        }
        break;
    }
    case Category::Meals: {
        const auto& m = static_cast<const CMeals&>(r);
        add(0, m.m_estabName);
        add(1, m.m_mealType);
        break;
    }
    // Both categories are read through their common base CDescribedRecord, so only the description
    // is needed.
    case Category::Other:
    case Category::Entertainment:
        add(0, static_cast<const CDescribedRecord&>(r).m_description);
        break;
    }
    return texts;
}

std::vector<ReportText> TotalTexts(const std::string& baseCurrency, const std::string& total) {
    // Right-aligned at the Base column, so the total ends where the base amounts above it end.
    return {{ReportColumn::Base, true,
             ReportWord(QT_TRANSLATE_NOOP("Report", "TOTAL TRAVEL EXPENSES: ")) + baseCurrency +
                 " " + total}};
}

// The two flags are independent; with both false the result is empty, as for a screen report
// without a base currency.
std::vector<ReportText> RatesTitleTexts(bool title, bool signature) {
    std::vector<ReportText> texts;
    if (title) {
        texts.push_back({ReportColumn::Left, false,
                         ReportWord(QT_TRANSLATE_NOOP("Report", "Exchange rates used are:"))});
    }
    if (signature) {
        texts.push_back({ReportColumn::Signature, false, ReportWord(kSignatureLine)});
    }
    return texts;
}

std::vector<std::size_t> UsedRatePlaces(const CKelvoraDoc& doc) {
    std::vector<std::size_t> places;
    // A place indexes the rates and the currency names alike, so the shorter list sets the bound.
    // Rates "1.0", "0.0", "0.9" with three names give places 0 and 2.
    const std::size_t count = std::min(doc.m_rates.size(), doc.m_currencyNames.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsUnusedRate(doc.m_rates[i])) {
            places.push_back(i);
        }
    }
    return places;
}

std::vector<ReportText> RateLineTexts(const std::string& name, const std::string& rate,
                                      std::size_t place, bool onPaper) {
    std::vector<ReportText> texts{{ReportColumn::Left, false, name + ":"},
                                  {ReportColumn::Rate, false, rate}};
    // The place passed in decides the extra text: place 0 brings the approval line and place 1 the
    // audit line. Other places, and the screen, show just the name and rate.
    if (onPaper && place == 0) {
        texts.push_back({ReportColumn::Signature, false,
                         ReportWord(QT_TRANSLATE_NOOP(
                             "Report", "Approval: ________________________________"))});
    }
    if (onPaper && place == 1) {
        texts.push_back({ReportColumn::Signature, false,
                         ReportWord(QT_TRANSLATE_NOOP(
                             "Report", "Audit: ___________________________________"))});
    }
    return texts;
}
