#pragma once

#include "model/statement/statement_plan.h"

#include <QAbstractTableModel>
#include <functional>

// The import dialog's table of transactions: a view of the plan's records,
// a row each, however many there are, with no item held per cell; a row's
// texts are made when it is shown. Ticking a
// row or choosing its category changes the record and tells `changed`.
class CImportRecordsModel : public QAbstractTableModel {
public:
    // The columns of the table.
    enum Column : int {
        kAddColumn,
        kLineColumn,
        kDateColumn,
        kDescriptionColumn,
        kAmountColumn,
        kCurrencyColumn,
        kCategoryColumn,
        kNoteColumn,
        kColumnCount,
    };

    explicit CImportRecordsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the records; they must outlive the model or the next call.
    void SetRecords(CPlannedRecords* records);
    // Called with the row after the user ticked it or chose its category.
    void OnChanged(std::function<void(int row, int column)> changed) {
        m_changed = std::move(changed);
    }
    // Ticks or unticks the rows from first to last, both included.
    void SetIncluded(int first, int last, bool include);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The note a row shows: why it starts out unticked, what is cut.
    QString NoteOf(std::size_t row) const;

private:
    CPlannedRecords* m_records = nullptr;
    std::function<void(int row, int column)> m_changed;
};
