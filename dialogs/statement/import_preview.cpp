/*
 * Fills two tables of the import dialog: the file's opening rows, and the rows that could not be
 * read. Both functions size the table anew on each call and put fresh items from Cell into it,
 * which the table then owns. Nothing is kept between calls, so changed options show once
 * ShowFirstRows is called again.
 */
#include "dialogs/statement/import_preview.h"

#include <QTableWidget>
#include <algorithm>

namespace {

// Leaves out the editable flag, so that a cell can be selected but not typed into.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

void ShowFirstRows(QTableWidget* table, const CStatement& statement) {
    const ImportOptions& o = statement.Options();
    const std::vector<CsvRow>& rows = statement.Rows();
    // A table that starts far down still shows eight of its rows, if the file has them: with
    // firstRow 50 and 200 rows, max(40, 58) gives 58.
    const std::size_t shown = std::min(rows.size(), std::max(kImportPreviewRows, o.firstRow + 8));
    std::size_t width = 0;
    for (std::size_t r = 0; r < shown; ++r) {
        width = std::max(width, rows[r].cells.size());
    }
    // A row shorter than the widest sets no items for its missing cells, so those of an earlier
    // call would stay visible there.
    table->clear();
    table->setRowCount(static_cast<int>(shown));
    table->setColumnCount(static_cast<int>(width) + 1);
    QStringList headings{"Line"};
    for (std::size_t c = 0; c < width; ++c) {
        headings << QString::number(c + 1);
    }
    table->setHorizontalHeaderLabels(headings);
    QFont bold = table->font();
    bold.setBold(true);
    for (std::size_t r = 0; r < shown; ++r) {
        const int row = static_cast<int>(r);
        table->setItem(row, 0, Cell(QString::number(rows[r].line)));
        for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
            QTableWidgetItem* item = Cell(QString::fromStdString(rows[r].cells[c]).simplified());
            // Rows above the table are greyed, the row of column names bold.
            if (r < o.firstRow) {
                item->setForeground(QColor(128, 128, 128));
            } else if (r == o.firstRow && o.header) {
                item->setFont(bold);
            }
            table->setItem(row, static_cast<int>(c) + 1, item);
        }
    }
    table->resizeColumnsToContents();
}

void ShowSkippedRows(QTableWidget* table, const std::vector<SkippedRow>& skipped) {
    // A file of nothing but bad rows lists its first ones (those the plan
    // keeps); the summary counts them all.
    const std::size_t listed = skipped.size();
    // The columns are not set here: the table must come with two, for the line and the reason.
    table->setRowCount(static_cast<int>(listed));
    for (std::size_t r = 0; r < listed; ++r) {
        const SkippedRow& row = skipped[r];
        const int at = static_cast<int>(r);
        table->setItem(at, 0, Cell(QString::number(row.line)));
        QString reason = QString::fromStdString(row.reason);
        reason[0] = reason[0].toUpper();
        table->setItem(at, 1, Cell(reason + "."));
    }
}
