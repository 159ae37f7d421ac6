#pragma once

#include "views/report_sections.h"

#include <functional>
#include <vector>

class CKelvoraDoc;

// The report is a sequence of line blocks, numbered by their first line from 1.
// The screen and the printed page share the sections; they differ in the
// header, in the gap before the grand total and in the signature lines.
enum class ReportFlavour { Screen, Print };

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
