#pragma once

#include "views/report_sections.h"

#include <vector>

// The report and the listing are sequences of line blocks, numbered by their
// first line from 1. A block holds the texts of its own line and moves the
// pen down by its advance: its size (its own line and the blank ones after
// it), except where a listing leaves a block's texts out and keeps the pen.
struct LineBlock {
    int line = 0;
    int advance = 0;
    std::vector<ReportText> texts;
};

// Which blocks a drawing wants: those whose first line lies in (first, last].
struct LineRange {
    int first = 0;
    int last = 0;
};

// Division rounding toward minus infinity: line numbers from positions above
// the first line stay below it.
constexpr int FloorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
