#pragma once

#include <functional>
#include <string>
#include <vector>

class CKelvoraDoc;

// The report is a sequence of line blocks, numbered by their first line from 1.
// The screen and the printed page share the sections; they differ in the
// header, in the gap before the grand total and in the signature lines.
enum class ReportFlavour { Screen, Print };

// Where a text stands; each drawing maps these to its own x positions.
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

struct ReportText {
    ReportColumn column;
    bool rightAligned;
    std::string text; // windows-1252
};

// One block: the texts of its own line, and the lines it takes (its own plus
// the blank ones after it).
struct ReportBlock {
    int line = 0;
    int size = 0;
    std::vector<ReportText> texts;
};

// Which blocks a drawing wants: those whose first line lies in (first, last].
struct ReportLineRange {
    int first = 0;
    int last = 0;
};

// Hands on, in order, the blocks whose first line lies in the range; blocks
// outside it are counted, not built, so the cost follows what is drawn rather
// than the length of the trip. Returns the line number after the last block.
int WalkReportLines(const CKelvoraDoc& doc, ReportFlavour flavour, ReportLineRange range,
                    const std::function<void(const ReportBlock&)>& emit);

// A rate of "0.0" or "0.0000" marks a currency place as not in use.
bool RateInUse(const std::string& rate);
