#pragma once

#include "model/trip/category.h"

#include <QtGlobal>
#include <cstddef>
#include <string>
#include <vector>

class CKelvoraDoc;
class CRecord;

// Where a text of the trip report or of the project listing stands; each
// drawing maps these to its own x positions.
enum class ReportColumn {
    Title,     // section titles
    Left,      // left edge: first column, rate names
    Header,    // the trip header lines
    Receipt,   // receipt number, second column of the second lines
    Currency,  // transaction currency, third column of the second lines
    Amount,    // the amount as typed (right-aligned)
    Subtotal,  // subtotal lines (right-aligned)
    Base,      // base-currency amounts, grand total, base currency in the header
    Rate,      // exchange-rate texts
    Signature, // signature, approval and audit lines
};
inline constexpr std::size_t kReportColumnCount = 10;

struct ReportText {
    ReportColumn column;
    bool rightAligned;
    std::string text; // windows-1252
};

// The lines the trip report and the project listing have in common. Which of
// them a listing shows, and where, stays with each listing.

// "Traveler's Name: ..." with the base currency at the right.
std::vector<ReportText> TravelerLineTexts(const CKelvoraDoc& doc);

// The three heading lines of a category's section.
std::vector<ReportText> SectionTitleTexts(Category c);
std::vector<ReportText> ColumnHeadingTexts(const std::string& baseCurrency);
std::vector<ReportText> SecondHeadingTexts(Category c);
// The subtotal line of a section, showing the given sum.
std::vector<ReportText> SubtotalTexts(Category c, const std::string& baseCurrency,
                                      const std::string& sum);

// A record takes two lines: the date, receipt and amounts, then what the
// category describes.
std::vector<ReportText> FirstLineTexts(const CRecord& r);
std::vector<ReportText> SecondLineTexts(const CRecord& r);

std::vector<ReportText> TotalTexts(const std::string& baseCurrency, const std::string& total);

// "Exchange rates used are:" and, on paper, the signature line beside it.
std::vector<ReportText> RatesTitleTexts(bool title, bool signature);

// The currency places in use, in order: those whose rate is neither "0.0" nor "0.0000".
std::vector<std::size_t> UsedRatePlaces(const CKelvoraDoc& doc);

// The line of the rate at a currency place; on paper the first two places
// carry the approval and audit lines beside them.
std::vector<ReportText> RateLineTexts(const std::string& name, const std::string& rate,
                                      std::size_t place, bool onPaper);

inline constexpr const char* kSignatureLine =
    QT_TRANSLATE_NOOP("Report", "Signature: _______________________________");
