#pragma once

#include "views/line_blocks.h"

#include <functional>

class CKelvoraDoc;

// The trip report as line blocks. The screen and the printed page share the
// sections; they differ in the header, in the gap before the grand total and
// in the signature lines.
enum class ReportFlavour { Screen, Print };

// Hands on, in order, the blocks whose first line lies in the range; blocks
// outside it are counted, not built, so the cost follows what is drawn rather
// than the length of the trip. Returns the line number after the last block.
int WalkReportLines(const CKelvoraDoc& doc, ReportFlavour flavour, LineRange range,
                    const std::function<void(const LineBlock&)>& onBlock);
