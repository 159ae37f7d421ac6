/*
 * Presents the planned records as a Qt table and writes ticks and categories straight back into
 * them. The model holds just a pointer to the records, so without one it has no rows, and data and
 * setData give nothing. Edits arrive through setData for one cell or SetIncluded for a range; both
 * tell the m_changed callback, if set, before they emit dataChanged. Texts are built anew in data
 * each time a view asks.
 */
#include "dialogs/statement/import_records_model.h"

#include "dialogs/statement/import_choices.h"
#include "model/statement/statement_records.h"
#include "model/text/cp1252.h"

#include <QStringList>

namespace {

// Descriptions and currency names are held in windows-1252, so they pass through here before they
// are shown.
QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

} // namespace

// The reset makes views drop their indexes and selection, which may point at rows the new records
// do not have.
void CImportRecordsModel::SetRecords(CPlannedRecords* records) {
    beginResetModel();
    m_records = records;
    endResetModel();
}

// The range must lie within the records, as the rows are not checked. An empty table given as 0 to
// -1 is turned away by first > last.
void CImportRecordsModel::SetIncluded(int first, int last, bool include) {
    if (m_records == nullptr || first > last) {
        return;
    }
    for (int r = first; r <= last; ++r) {
        PlannedRow& row = m_records->Row(static_cast<std::size_t>(r));
        // The callback hears only of rows whose tick really changes: ticking rows 0 to 4 with 1
        // and 3 already ticked calls it three times. Views are told once for the whole range.
        if (row.include != include) {
            row.include = include;
            if (m_changed) {
                m_changed(r, kAddColumn);
            }
        }
    }
    emit dataChanged(index(first, kAddColumn), index(last, kAddColumn), {Qt::CheckStateRole});
}

int CImportRecordsModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has 0 rows.
    return parent.isValid() || m_records == nullptr ? 0 : static_cast<int>(m_records->size());
}

int CImportRecordsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Needs records and a row within them. The notes are joined in a fixed order, for example "already
// in the trip: tick to add it again; outside the trip's dates".
QString CImportRecordsModel::NoteOf(std::size_t row) const {
    const PlannedRow& record = m_records->Row(row);
    QStringList notes;
    if (record.inTrip) {
        notes << "already in the trip: tick to add it again";
    }
    if (record.credit) {
        notes << "credit: tick to add it as a negative cost";
    }
    if (record.outsideTrip) {
        notes << "outside the trip's dates";
    }
    if (CutLength(*m_records, row) > 0) {
        notes << QString("description cut to %1 characters").arg(DescriptionLimit(record.category));
    }
    return notes.join("; ");
}

QVariant CImportRecordsModel::data(const QModelIndex& index, int role) const {
    if (m_records == nullptr || !index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const PlannedRow& record = m_records->Row(row);
    if (role == Qt::CheckStateRole && index.column() == kAddColumn) {
        return record.include ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::TextAlignmentRole && index.column() == kAmountColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Display and edit roles give the same text, and other roles fall back to the view's defaults.
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    switch (index.column()) {
    case kLineColumn:
        return QString::number(record.line);
    case kDateColumn:
        return QString::fromStdString(m_records->Date(row));
    case kDescriptionColumn: {
        const std::string description = m_records->Description(row);
        // The kBlank description is shown as an empty cell.
        return description == kBlank ? QString() : Utf8(description);
    }
    case kAmountColumn:
        return QString::fromStdString(m_records->Amount(row));
    case kCurrencyColumn:
        return Utf8(m_records->Currency(row));
    case kCategoryColumn:
        return QString::fromLatin1(ImportCategoryLabel(record.category));
    case kNoteColumn:
        return NoteOf(row);
    default:
        return {};
    }
}

bool CImportRecordsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (m_records == nullptr || !index.isValid()) {
        return false;
    }
    PlannedRow& record = m_records->Row(static_cast<std::size_t>(index.row()));
    if (index.column() == kAddColumn && role == Qt::CheckStateRole) {
        // Only Qt::Checked ticks the row; a partial check counts as unticked.
        record.include = value.toInt() == Qt::Checked;
    } else if (index.column() == kCategoryColumn && role == Qt::EditRole) {
        for (Category c : kAllCategories) {
            // The editor hands over a label, not a category, so it is looked up among the labels;
            // a text that matches none leaves the category as it was.
            if (QString::fromLatin1(ImportCategoryLabel(c)) == value.toString()) {
                record.category = c;
            }
        }
    } else {
        return false;
    }
    if (m_changed) {
        m_changed(index.row(), index.column());
    }
    // The note tells of a cut description, which the category decides.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
    return true;
}

Qt::ItemFlags CImportRecordsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // These two columns must be the ones setData accepts.
    if (index.column() == kAddColumn) {
        flags |= Qt::ItemIsUserCheckable;
    } else if (index.column() == kCategoryColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant CImportRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // In the order of the Column enum: a column added there needs its heading at the same place
    // here.
    static const char* const kHeadings[] = {"Add",    "Line",     "Date",     "Description",
                                            "Amount", "Currency", "Category", "Note"};
    return section >= 0 && section < kColumnCount ? QString(kHeadings[section]) : QVariant();
}
