#include "platform/access/drawn_document_accessible.h"

#include "platform/access/part_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

// What was read of a drawing, kept until the source draws anew.
class CDrawnText {
public:
    explicit CDrawnText(std::unique_ptr<CDrawnTextSource> source) : m_source(std::move(source)) {}

    CDrawnTextSource& Source() const { return *m_source; }

    const std::vector<DrawnLine>& Lines() const {
        Refresh();
        return m_lines;
    }
    const QString& Text() const {
        Refresh();
        return m_text;
    }
    // Where each line starts in Text().
    int LineStart(std::size_t line) const {
        Refresh();
        return line < m_starts.size() ? m_starts[line] : static_cast<int>(m_text.size());
    }
    // The line holding the character at offset (the last one past the end).
    std::size_t LineAt(int offset) const {
        Refresh();
        if (m_starts.empty()) {
            return 0;
        }
        auto it = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - m_starts.begin() - 1, 0));
    }

private:
    void Refresh() const {
        if (m_read && m_generation == m_source->Generation()) {
            return;
        }
        m_lines = m_source->ReadLines();
        // Drawing can itself ask for a new drawing (a listing that notices a
        // new selection); what it drew is what is read now.
        m_generation = m_source->Generation();
        m_read = true;
        m_text = JoinLines(m_lines);
        m_starts.clear();
        int start = 0;
        for (const DrawnLine& line : m_lines) {
            m_starts.push_back(start);
            start += static_cast<int>(line.text.size()) + 1;
        }
    }

    std::unique_ptr<CDrawnTextSource> m_source;
    mutable bool m_read = false;
    mutable unsigned m_generation = 0;
    mutable std::vector<DrawnLine> m_lines;
    mutable QString m_text;
    mutable std::vector<int> m_starts;
};

// One drawn line, as static text at its place in the window.
class CDrawnLineAccessible : public CPartAccessible {
public:
    CDrawnLineAccessible(QWidget* view, const CDrawnText& text, int index)
        : CPartAccessible(view), m_text(text), m_index(index) {}

    bool isValid() const override {
        return Owner() != nullptr && static_cast<std::size_t>(m_index) < m_text.Lines().size();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        s.offscreen = OutsideOwner();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return m_text.Lines()[static_cast<std::size_t>(m_index)].text;
    }

    int Index() const { return m_index; }

protected:
    QRect LocalRect() const override {
        const DrawnLine& line = m_text.Lines()[static_cast<std::size_t>(m_index)];
        return QRect(0, line.top, Owner()->width(), std::max(line.height, 1));
    }

private:
    const CDrawnText& m_text;
    int m_index;
};

class CDrawnDocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The widget's texts by role and the document's text by offsets are two
    // different questions with one name.
    using QAccessibleWidget::text;

    CDrawnDocumentAccessible(QWidget* widget, std::unique_ptr<CDrawnTextSource> source)
        : QAccessibleWidget(widget, QAccessible::Document), m_text(std::move(source)) {}

    ~CDrawnDocumentAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_children)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The lines, then the widgets on the widget (its scroll bars, a preview
    // shown over it).
    int childCount() const override { return Lines() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) {
            return nullptr;
        }
        if (index >= Lines()) {
            return QAccessibleWidget::child(index - Lines());
        }
        if (const QAccessible::Id id = m_children.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto* line = new CDrawnLineAccessible(View(), m_text, index);
        m_children.insert(index, QAccessible::registerAccessibleInterface(line));
        return line;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() != nullptr) {
            const int widget = QAccessibleWidget::indexOfChild(child);
            return widget < 0 ? -1 : Lines() + widget;
        }
        if (child->role() != QAccessible::StaticText || child->parent() != this) {
            return -1;
        }
        return static_cast<const CDrawnLineAccessible*>(child)->Index();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) {
            return widget;
        }
        const int line = LineAtWindowY(View()->mapFromGlobal(QPoint(x, y)).y());
        return line >= 0 ? child(line) : nullptr;
    }

    // The text interface: the lines joined, read-only, no selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // The caret stands at the first line in the window, so a reader starts
    // where the user looks.
    int cursorPosition() const override {
        const std::vector<DrawnLine>& lines = m_text.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].top >= 0) {
                return m_text.LineStart(i);
            }
        }
        return 0;
    }
    void setCursorPosition(int position) override { scrollToSubstring(position, position); }

    QString text(int startOffset, int endOffset) const override {
        const QString& all = m_text.Text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = endOffset < 0
                        ? static_cast<int>(all.size())
                        : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(m_text.Text().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        }
        return Line(static_cast<long long>(m_text.LineAt(offset)), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        }
        return Line(static_cast<long long>(m_text.LineAt(offset)) - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        }
        return Line(static_cast<long long>(m_text.LineAt(offset)) + 1, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        const std::vector<DrawnLine>& lines = m_text.Lines();
        if (lines.empty()) {
            return {};
        }
        const DrawnLine& line = lines[m_text.LineAt(offset)];
        return QRect(View()->mapToGlobal(QPoint(0, line.top)),
                     QSize(View()->width(), std::max(line.height, 1)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const int line = LineAtWindowY(View()->mapFromGlobal(point).y());
        return line >= 0 ? m_text.LineStart(static_cast<std::size_t>(line)) : -1;
    }

    void scrollToSubstring(int startIndex, int) override {
        const std::vector<DrawnLine>& lines = m_text.Lines();
        if (!lines.empty()) {
            m_text.Source().ShowLine(lines[m_text.LineAt(startIndex)]);
        }
    }
    // No attributes anywhere: one plain run over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QWidget* View() const { return static_cast<QWidget*>(object()); }
    int Lines() const { return static_cast<int>(m_text.Lines().size()); }

    QString Line(long long line, int* startOffset, int* endOffset) const {
        const std::vector<DrawnLine>& lines = m_text.Lines();
        if (line < 0 || line >= static_cast<long long>(lines.size())) {
            *startOffset = -1;
            *endOffset = -1;
            return {};
        }
        const auto i = static_cast<std::size_t>(line);
        *startOffset = m_text.LineStart(i);
        // A line ends after its line break, as readers expect of a line.
        *endOffset = i + 1 < lines.size() ? m_text.LineStart(i + 1) : characterCount();
        return text(*startOffset, *endOffset);
    }

    int LineAtWindowY(int y) const {
        const std::vector<DrawnLine>& lines = m_text.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (y >= lines[i].top && y < lines[i].top + std::max(lines[i].height, 1)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    CDrawnText m_text;
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace

QAccessibleInterface* MakeDrawnDocumentAccessible(QWidget* widget,
                                                  std::unique_ptr<CDrawnTextSource> source) {
    return new CDrawnDocumentAccessible(widget, std::move(source));
}
