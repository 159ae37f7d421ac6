/*
 * Sets up the transactions view: its model, a combo box for the category column, a key filter for
 * Space and the column widths. Both ways of editing end in the model's setData, the combo box with
 * a label in the edit role and Space with a check state, so the model's callback hears of either.
 * The delegate and the filter are children of the view and are destroyed with it.
 */
#include "dialogs/statement/import_records_view.h"

#include "dialogs/statement/import_choices.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace {

// The category cell of a transaction: a list of the five when edited.
class CCategoryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The entries are the same labels the model shows and compares with, so a chosen text always
    // finds its category.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        for (Category c : kAllCategories) {
            combo->addItem(QString::fromLatin1(ImportCategoryLabel(c)));
        }
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text not in the list; max turns that into the first entry.
        combo->setCurrentIndex(std::max(0, combo->findText(index.data().toString())));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

protected:
    // Enter takes the chosen category and no more: it does not go on to the
    // dialog's Add button.
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* widget = static_cast<QWidget*>(editor);
                // The choice must be committed before the editor closes, as the view reads it from
                // the combo box. Returning true keeps the key from going further.
                emit commitData(widget);
                emit closeEditor(widget);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }
};

// Space in the table of transactions ticks or unticks the current row,
// whichever of its cells has the focus. (A category being edited takes its
// own keys.)
class CSpaceTicks : public QObject {
public:
    using QObject::QObject;

protected:
    // Must be installed on a QTableView only, as the watched object is cast without a check. Space
    // with a modifier such as Ctrl goes on to the view.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* table = static_cast<QTableView*>(watched);
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space ||
            static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier ||
            !table->currentIndex().isValid()) {
            return false;
        }
        // The tick is in the Add column, so the index is taken there, in the current row,
        // whichever column is current.
        const QModelIndex add =
            table->model()->index(table->currentIndex().row(), CImportRecordsModel::kAddColumn);
        const bool ticked = add.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        table->model()->setData(add, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        // Handled here, so that the view does not also act on Space.
        return true;
    }
};

} // namespace

void SetUpRecordsView(QTableView* view, CImportRecordsModel* records, const QFont& font) {
    // The model comes first: the header has no columns to size until it is set.
    view->setModel(records);
    // The view does not take ownership of a delegate, hence the view as its parent.
    view->setItemDelegateForColumn(CImportRecordsModel::kCategoryColumn,
                                   new CCategoryDelegate(view));
    // Typing a letter does not open the list; a double click or the platform's edit key does, and
    // just in the category column, the one with the editable flag.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    view->installEventFilter(new CSpaceTicks(view));
    const QFontMetrics metrics(font);
    const std::pair<int, const char*> widths[] = {
        {CImportRecordsModel::kAddColumn, "Add"},
        {CImportRecordsModel::kLineColumn, "99999"},
        {CImportRecordsModel::kDateColumn, "00/00/00"},
        {CImportRecordsModel::kDescriptionColumn, "A description of the transaction"},
        {CImportRecordsModel::kAmountColumn, "-12345.00"},
        {CImportRecordsModel::kCurrencyColumn, "Britain pound"},
        {CImportRecordsModel::kCategoryColumn, "Bus. Entertain."}};
    // Each width is that of a sample text in the given font plus 16 pixels. The Note column is not
    // listed and keeps the width it has.
    for (const auto& [column, sample] : widths) {
        view->setColumnWidth(column, metrics.horizontalAdvance(sample) + 16);
    }
}
