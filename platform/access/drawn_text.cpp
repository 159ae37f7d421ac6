#include "platform/access/drawn_text.h"

#include "platform/gdi/cp1252_qt.h"

#include <algorithm>

std::vector<DrawnLine> LinesOfTexts(const std::vector<CDCRecorder::Text>& texts) {
    std::vector<const CDCRecorder::Text*> order;
    order.reserve(texts.size());
    for (const CDCRecorder::Text& t : texts) {
        order.push_back(&t);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->deviceTop < b->deviceTop; });
    std::vector<DrawnLine> lines;
    bool open = false;
    int openY = 0;
    for (const CDCRecorder::Text* t : order) {
        const QString text = LineTextFromCp1252(t->text).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        if (open && t->y == openY) {
            DrawnLine& line = lines.back();
            line.text += QStringLiteral("  ") + text;
            line.height = std::max(line.height, t->deviceHeight);
            continue;
        }
        lines.push_back(DrawnLine{t->deviceTop, t->deviceHeight, text});
        open = true;
        openY = t->y;
    }
    return lines;
}

QString JoinLines(const std::vector<DrawnLine>& lines) {
    QString all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            all += QLatin1Char('\n');
        }
        all += lines[i].text;
    }
    return all;
}
