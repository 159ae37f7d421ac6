#include "views/page_layout.h"

#include "views/fit_text.h"
#include "views/report_words.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// A column stands either at a fixed distance from the left edge or at a
// fraction of the width.
struct Place {
    int offset;
    double fraction;

    int X(int left, int width) const {
        return fraction > 0 ? static_cast<int>(fraction * width) : left + offset;
    }
};

constexpr Place Edge(int offset) {
    return Place{offset, 0};
}
constexpr Place At(double fraction) {
    return Place{0, fraction};
}

struct ColumnPlace {
    ReportColumn column;
    Place screen;
    Place paper;
};

constexpr ColumnPlace kColumnPlaces[] = {
    {ReportColumn::Title, Edge(5), Edge(0)},     {ReportColumn::Left, Edge(0), Edge(0)},
    {ReportColumn::Header, Edge(20), At(0.1)},   {ReportColumn::Receipt, At(0.2), At(0.2)},
    {ReportColumn::Currency, At(0.4), At(0.4)},  {ReportColumn::Amount, At(0.75), At(0.75)},
    {ReportColumn::Subtotal, At(0.75), At(0.8)}, {ReportColumn::Base, At(0.9), At(0.9)},
    {ReportColumn::Rate, At(0.3), At(0.25)},     {ReportColumn::Signature, At(0.5), At(0.5)},
};
static_assert(std::size(kColumnPlaces) == kReportColumnCount);

int ClampLine(long long line) {
    return static_cast<int>(std::clamp<long long>(line, -kBeyondAnyLine, kBeyondAnyLine));
}

} // namespace

ColumnPositions ColumnPositions::Screen(int displayWidth) {
    ColumnPositions p;
    p.m_right = displayWidth;
    for (const ColumnPlace& c : kColumnPlaces) {
        p.m_x[static_cast<std::size_t>(c.column)] = c.screen.X(0, displayWidth);
    }
    return p;
}

ColumnPositions ColumnPositions::Paper(const CRect& page) {
    ColumnPositions p;
    p.m_right = page.right;
    for (const ColumnPlace& c : kColumnPlaces) {
        p.m_x[static_cast<std::size_t>(c.column)] = c.paper.X(page.left, page.right);
    }
    return p;
}

namespace {

// Where a text ends at the latest: before the next text of its line begins,
// or at the right edge. With widest, every right-aligned text that ends to
// its right is taken as its characters' count times the widest character
// long: no measuring, and an end no later than the true one.
int TextEnd(CDC& dc, const LineBlock& block, std::size_t i, const ColumnPositions& columns,
            int widest, int gap) {
    const int x = columns.X(block.texts[i].column);
    int end = columns.Right();
    for (std::size_t j = 0; j < block.texts.size(); ++j) {
        const ReportText& other = block.texts[j];
        const int column = columns.X(other.column);
        int start = column;
        if (other.rightAligned) {
            start -= widest > 0 ? static_cast<int>(other.text.size()) * widest
                                : std::abs(dc.GetTextExtent(other.text).cx);
        }
        if (j != i && (widest > 0 ? column > x : start > x)) {
            end = std::min(end, start - gap);
        }
    }
    return end;
}

} // namespace

void DrawLineBlock(CDC& dc, const LineBlock& block, int y, const ColumnPositions& columns) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int widest = std::max(1, std::abs(tm.tmMaxCharWidth));
    for (std::size_t i = 0; i < block.texts.size(); ++i) {
        const ReportText& t = block.texts[i];
        const int x = columns.X(t.column);
        std::string shown = t.text;
        // Counting pages draws nothing, and the signature lines are the
        // program's own and stand whole.
        if (dc.Outputs() && !t.rightAligned && t.column != ReportColumn::Signature) {
            // Most texts fit even at their widest, or by their own width
            // before the others at theirs: only the rest are measured whole.
            const int room = TextEnd(dc, block, i, columns, widest, widest) - x;
            if (static_cast<int>(t.text.size()) * widest > room &&
                std::abs(dc.GetTextExtent(t.text).cx) > room) {
                const int gap = std::abs(dc.GetTextExtent(" ").cx);
                shown = FitTextToWidth(dc, t.text, TextEnd(dc, block, i, columns, 0, gap) - x);
            }
        }
        dc.SetTextAlign((t.rightAligned ? TA_RIGHT : TA_LEFT) | TA_TOP);
        dc.TextOut(x, y, shown);
    }
}

LineRange ScreenLines(const CRect& clip, int lineHeight) {
    if (lineHeight <= 0) {
        return LineRange{0, kBeyondAnyLine};
    }
    // A line that starts a little above the box may still reach into it.
    return LineRange{FloorDiv(clip.top, lineHeight) - 2, FloorDiv(clip.bottom, lineHeight) + 1};
}

LineRange PageLines(unsigned page, const CRect& body, int lineHeight) {
    const long long lh = std::max(lineHeight, 1);
    const long long pageLines = std::llabs((static_cast<long long>(body.bottom) - body.top) / lh);
    const long long firstPageLines = std::llabs(body.bottom / lh);
    const long long p = page;
    if (p <= 1) {
        return LineRange{0, ClampLine(firstPageLines)};
    }
    return LineRange{ClampLine((p - 2) * pageLines + firstPageLines),
                     ClampLine((p - 1) * pageLines + firstPageLines)};
}

void PrintPageBand(CDC& dc, CPrintInfo& info, const LOGFONT& bodyFont, int lineHeight,
                   const std::string& left, const std::string& centre) {
    LOGFONT lf = bodyFont;
    lf.lfHeight = static_cast<std::int16_t>(lf.lfHeight * 3 / 4);
    lf.lfWeight = FW_BOLD;
    CFont bandFont;
    bandFont.CreateFontIndirect(lf);
    CFont* oldFont = dc.SelectObject(&bandFont);

    const int r = info.m_rectDraw.right;
    const int y = -2 * lineHeight;
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(0, y, left);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(r / 2, y, ReportWord(QT_TRANSLATE_NOOP("Report", "Kelvora:  ")) + centre);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(static_cast<int>(0.9 * r), y,
               ReportWord(QT_TRANSLATE_NOOP("Report", "Page ")) + std::to_string(info.m_nCurPage));

    dc.MoveTo(0, -4 * lineHeight);
    dc.LineTo(r, -4 * lineHeight);
    info.m_rectDraw.top -= kPageBandLines * lineHeight;

    dc.SelectObject(oldFont);
    bandFont.DeleteObject();
}
