/*
 * Presents the row window to assistive technology as a table of cells. A factory hands Qt a table
 * object for the window, and the table creates its cells when they are first asked for, registers
 * them with Qt and remembers their ids. Table and cells keep no row data: texts, row count and
 * highlight are read through CRowTable at each query. Cells are numbered row by row, and the
 * window's highlight events use the same numbers to name a cell.
 */
#include "views/row_view_accessible.h"

#include "platform/access/part_accessible.h"
#include "platform/gdi/cp1252_qt.h"
#include "views/row_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <array>

namespace {

// Only marked for translation here; columnDescription looks them up under the same "CRowView"
// context, so the two must agree.
const std::array<const char*, kRowColumns> kColumnNames = {
    QT_TRANSLATE_NOOP("CRowView", "Date"), QT_TRANSLATE_NOOP("CRowView", "Category"),
    QT_TRANSLATE_NOOP("CRowView", "Currency"), QT_TRANSLATE_NOOP("CRowView", "Amount")};

// A cell stands for a position, not for a record: when records are added or removed, the same cell
// reports whatever its row now shows.
class CRowCellAccessible : public CPartAccessible, public QAccessibleTableCellInterface {
public:
    CRowCellAccessible(QWidget* view, CRowTable* table, int row, int column)
        : CPartAccessible(view), m_table(table), m_row(row), m_column(column) {}

    // A cell can outlive its row or its window. The window is tested first, because the table
    // pointer may be used only while the window lives.
    bool isValid() const override { return View() != nullptr && m_row < View()->RowCount(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override {
        QAccessible::State s;
        // Returning here keeps the owner calls below from running on a window that is gone.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        s.focused = s.selected && Owner()->hasFocus();
        s.invisible = !Owner()->isVisible();
        s.offscreen = OutsideOwner();
        return s;
    }

    // Only the name is supplied, and it is the text drawn in the cell, converted from code page
    // 1252 and trimmed.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        const RowTexts texts = View()->RowTextsAt(m_row);
        return LineTextFromCp1252(texts[static_cast<std::size_t>(m_column)]).trimmed();
    }

    // The cast matters: with two base classes, the table cell part lies at another address than
    // the object, and the void pointer must point at that part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // Without a highlight HighlightedRow gives -1, which matches no cell, since cellAt creates
    // none with a negative row.
    bool isSelected() const override { return View() && View()->HighlightedRow() == m_row; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    QRect LocalRect() const override {
        return View()->CellRect(m_row, static_cast<std::size_t>(m_column));
    }

private:
    // The table while its window lives.
    CRowTable* View() const { return Owner() != nullptr ? m_table : nullptr; }

    // The window itself under its CRowTable interface, not owned. Go through View(), which gives
    // null once the window is gone.
    CRowTable* m_table;
    int m_row;
    int m_column;
};

class CRowTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    CRowTableAccessible(QWidget* view, CRowTable* table)
        : QAccessibleWidget(view, QAccessible::Table), m_table(table) {}

    // Qt owns the registered cells, so they are deleted here and do not outlive their table.
    ~CRowTableAccessible() override { ForgetCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The cells row by row; the scroll bars are not part of the table.
    int childCount() const override { return static_cast<int>(Rows() * kRowColumns); }
    // Undoes the numbering of indexOfChild: with four columns, child 6 is row 1, column 2.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return cellAt(index / static_cast<int>(kRowColumns), index % static_cast<int>(kRowColumns));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The role is checked before the cast below, which does no check of its own.
        if (child == nullptr || child->role() != QAccessible::Cell) {
            return -1;
        }
        auto* cell = static_cast<const CRowCellAccessible*>(child);
        return cell->rowIndex() * static_cast<int>(kRowColumns) + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        const auto [row, column] = View()->CellAt(p);
        // The band above the first row gives row -1. A point above the window is refused
        // separately, because in a scrolled window it could still fall on a row that has scrolled
        // off.
        if (p.y() < 0 || row < 0 || row >= Rows()) {
            return nullptr;
        }
        return cellAt(static_cast<int>(row), static_cast<int>(column));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Rows() || column < 0 || column >= static_cast<int>(kRowColumns)) {
            return nullptr;
        }
        const int index = row * static_cast<int>(kRowColumns) + column;
        // Qt's ids are never zero, so the zero returned for a missing key means the cell has not
        // been made yet.
        if (const QAccessible::Id id = m_cells.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto* cell = new CRowCellAccessible(widget(), m_table, row, column);
        // Registering passes ownership to Qt; only the id is kept, and later calls return this
        // same cell.
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int selectedCellCount() const override {
        return View()->HighlightedRow() >= 0 ? static_cast<int>(kRowColumns) : 0;
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (const long long row = View()->HighlightedRow(); row >= 0) {
            for (int c = 0; c < static_cast<int>(kRowColumns); ++c) {
                cells << cellAt(static_cast<int>(row), c);
            }
        }
        return cells;
    }

    QString columnDescription(int column) const override {
        return column >= 0 && column < static_cast<int>(kRowColumns)
                   ? QCoreApplication::translate("CRowView",
                                                 kColumnNames[static_cast<std::size_t>(column)])
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return View()->HighlightedRow() >= 0 ? 1 : 0; }
    int columnCount() const override { return static_cast<int>(kRowColumns); }
    int rowCount() const override { return Rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const long long row = View()->HighlightedRow();
        return row >= 0 ? QList<int>{static_cast<int>(row)} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return View()->HighlightedRow() == row; }
    // A row out of range is refused here, since HighlightRow would clamp it to the nearest record.
    // HighlightRow also scrolls the row into view and announces the change.
    bool selectRow(int row) override {
        if (row < 0 || row >= Rows()) {
            return false;
        }
        View()->HighlightRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells are dropped when the model changes, and cellAt makes new ones on demand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

private:
    CRowTable* View() const { return m_table; }
    // Rows beyond what an int counts cannot be told apart by a screen reader.
    int Rows() const {
        // The cap leaves room for cell numbers in an int: 268435455 rows of four columns make
        // 1073741820 cells.
        return static_cast<int>(std::min<long long>(View()->RowCount(), 0x7fffffff / 8));
    }
    void ForgetCells() {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        // Without this, cellAt would look up ids whose cells are already deleted.
        m_cells.clear();
    }

    CRowTable* m_table;
    // Cell number to Qt id; mutable because the const cellAt fills it.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// A null result lets Qt go on to its other factories.
QAccessibleInterface* RowViewFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("CRowView")) {
        auto* view = qobject_cast<QWidget*>(object);
        // CRowTable is a separate base of the window beside its widget base, so only a dynamic
        // cast gets from the QObject to it.
        if (auto* table = dynamic_cast<CRowTable*>(object); view != nullptr && table != nullptr) {
            return new CRowTableAccessible(view, table);
        }
    }
    return nullptr;
}

} // namespace

// Runs for each window constructed, but the static's initialiser installs the factory on the first
// call only.
void InstallRowViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&RowViewFactory);
        return true;
    }();
    (void)installed;
}
