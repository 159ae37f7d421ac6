// The options of Import Transactions: the controls that say how the file is
// read, shown from the statement's options and changing them.
#include "dialogs/statement/import_choices.h"
#include "dialogs/statement/import_dlg.h"
#include "dialogs/statement/import_preview.h"
#include "model/text/cp1252.h"
#include "platform/gdi/cp1252_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace {

QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The order the dates are read in, told by an example the user can check.
QString DateReading(std::optional<DateFormat> format) {
    // An empty format means that the order of day and month is still undecided.
    if (!format) {
        return "Choose: day or month first?";
    }
    switch (*format) {
    case DateFormat::Iso:
        return "Year, month, day";
    // Only the order of day and month needs checking, so the two forms of the year share one text.
    case DateFormat::DayMonthYear:
    case DateFormat::DayMonthShortYear:
        return "Day first: 05/04 is 5 April";
    case DateFormat::MonthDayYear:
    case DateFormat::MonthDayShortYear:
        return "Month first: 04/05 is 5 April";
    }
    return {};
}

// When no item carries the data, findData gives -1 and the list shows no choice.
void Select(QComboBox* combo, int data) {
    combo->setCurrentIndex(combo->findData(data));
}

} // namespace

// To be called once, as a second call would connect each handler twice. The lists use activated,
// which Qt sends for a user's choice but not for setCurrentIndex, so filling them from the options
// does not set off another reading.
void CImportDlg::ConnectControls() {
    connect(Combo(IDC_ENCODING), &QComboBox::activated, this, [this](int index) {
        // The worker was given this statement, so its reading is stopped before the statement
        // changes.
        StopPlanning();
        // The position in the list is the position in kImportEncodings: index 1 is Windows-1252.
        m_statement.SetEncoding(kImportEncodings[index], m_doc);
        ShowAll();
    });
    connect(Combo(IDC_SEPARATOR), &QComboBox::activated, this, [this](int index) {
        StopPlanning();
        m_statement.SetSeparator(static_cast<char>(kImportSeparators[index].value), m_doc);
        // Another separator splits the rows differently, so the column lists and the preview are
        // rebuilt along with the plan.
        ShowAll();
    });
    // One handler serves the six column lists, with a member pointer naming the field to set. The
    // inner lambda copies id and field because it runs long after this function has returned.
    const auto column = [this](int id, int ColumnMap::*field) {
        connect(Combo(id), &QComboBox::activated, this, [this, id, field] {
            ColumnMap& columns = m_statement.Options().columns;
            // The data is the column counted from 0, or kNoColumn for the first item.
            columns.*field = Combo(id)->currentData().toInt();
            // One amount column, or a debit and a credit column.
            if (field == &ColumnMap::amount && columns.amount != kNoColumn) {
                // With debit in column 1 and credit in column 2, choosing an amount column clears
                // both. Choosing "(none)" clears no other field.
                columns.debit = columns.credit = kNoColumn;
            } else if ((field == &ColumnMap::debit || field == &ColumnMap::credit) &&
                       columns.*field != kNoColumn) {
                columns.amount = kNoColumn;
            }
            // The column lists are refilled to show fields cleared above; ShowOptions follows
            // because the costs and currency lists are enabled or disabled by the columns.
            ShowColumnChoices();
            ShowOptions();
            Replan();
        });
    };
    column(IDC_DATE_COLUMN, &ColumnMap::date);
    column(IDC_AMOUNT_COLUMN, &ColumnMap::amount);
    column(IDC_DESCRIPTION_COLUMN, &ColumnMap::description);
    column(IDC_CURRENCY_COLUMN, &ColumnMap::currency);
    column(IDC_DEBIT_COLUMN, &ColumnMap::debit);
    column(IDC_CREDIT_COLUMN, &ColumnMap::credit);
    connect(Combo(IDC_DATE_FORMAT), &QComboBox::activated, this, [this](int index) {
        // The list is filled from kDateFormats in the same order, so the index fits both.
        m_statement.Options().dateFormat = kDateFormats[static_cast<std::size_t>(index)];
        ShowOptions();
        Replan();
    });
    connect(Combo(IDC_COSTS), &QComboBox::activated, this, [this](int index) {
        ImportOptions& o = m_statement.Options();
        // Taken before the option is overwritten. Unknown counts as not negative, so going from
        // Unknown to positive leaves the plan's signs alone, while going from Unknown to negative
        // flips them.
        const bool wasNegative = o.costs == CostSign::Negative;
        o.costs = static_cast<CostSign>(kImportCostSigns[index].value);
        // A running reading was started with the old sign, so flipping the plan held now would not
        // be enough; it is started again.
        if (m_reading.Reading() || SignFromFile(o) || o.tripCsv) {
            Replan();
            return;
        }
        // The sign alone changed: the rows need no reading again.
        if (wasNegative != (o.costs == CostSign::Negative)) {
            FlipCostSign(m_plan, m_doc);
        }
        // Needed even when nothing was flipped, because the summary is also made from the
        // statement, whose cost sign has just been set.
        ShowPlan();
    });
    connect(Combo(IDC_DECIMAL), &QComboBox::activated, this, [this](int index) {
        m_statement.Options().decimal =
            index == 0 ? DecimalSeparator::Point : DecimalSeparator::Comma;
        Replan();
    });
    connect(Combo(IDC_CURRENCY), &QComboBox::activated, this, [this] {
        m_statement.Options().currency = Cp1252FromQString(Combo(IDC_CURRENCY)->currentText());
        Replan();
    });
    connect(Combo(IDC_PROJECT), &QComboBox::activated, this, [this] {
        // Data 2 becomes the project "3", and -1 becomes blank. Only the option changes; the rows
        // are not read again.
        const int place = Combo(IDC_PROJECT)->currentData().toInt();
        m_statement.Options().project =
            place < 0 ? kBlank : std::string(1, static_cast<char>('1' + place));
    });
    connect(Combo(IDC_CATEGORY), &QComboBox::activated, this, [this] { OnCategoryChoice(); });
    connect(GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE), &QLineEdit::editingFinished, this,
            [this] { OnFirstLineEdited(); });
}

// Copies the options into the controls, never the other way. Checking a radio button can signal
// like a click, so m_filling makes OnCategoryChoice return at once; without it, filling the panel
// could wipe the categories chosen row by row.
void CImportDlg::ShowOptions() {
    m_filling = true;
    const ImportOptions& o = m_statement.Options();
    Combo(IDC_ENCODING)
        ->setCurrentIndex(
            static_cast<int>(std::find(std::begin(kImportEncodings), std::end(kImportEncodings),
                                       m_statement.Encoding()) -
                             std::begin(kImportEncodings)));
    for (std::size_t i = 0; i < std::size(kImportSeparators); ++i) {
        if (kImportSeparators[i].value == o.separator) {
            Combo(IDC_SEPARATOR)->setCurrentIndex(static_cast<int>(i));
        }
    }
    const std::vector<CsvRow>& rows = m_statement.Rows();
    // Shows the row's line in the file, not its place in Rows(). The box is empty when the table
    // has no row there.
    GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE)
        ->setText(o.firstRow < rows.size() ? QString::number(rows[o.firstRow].line) : QString());
    GetDlgItemAs<QCheckBox>(IDC_HEADER)->setChecked(o.header);
    Combo(IDC_DATE_FORMAT)
        ->setCurrentIndex(o.dateFormat
                              ? static_cast<int>(std::find(kDateFormats.begin(), kDateFormats.end(),
                                                           *o.dateFormat) -
                                                 kDateFormats.begin())
                              : -1);
    GetDlgItemAs<QLabel>(IDC_DATE_READING)->setText(DateReading(o.dateFormat));
    // The file's columns or marks tell costs from credits; else the user does.
    Combo(IDC_COSTS)->setEnabled(!SignFromFile(o));
    // The list leaves out Unknown, so sign 1 is at index 0 and sign 2 at index 1. Nothing is
    // selected while the sign is unknown or comes from the file.
    Combo(IDC_COSTS)->setCurrentIndex(
        SignFromFile(o) || o.costs == CostSign::Unknown ? -1 : static_cast<int>(o.costs) - 1);
    Combo(IDC_DECIMAL)->setCurrentIndex(o.decimal == DecimalSeparator::Point ? 0 : 1);
    auto* currency = Combo(IDC_CURRENCY);
    currency->setCurrentIndex(currency->findText(Utf8(o.currency)));
    // One currency for all rows has a use only when no column gives it.
    currency->setEnabled(o.columns.currency == kNoColumn);
    // Undoes the handler's conversion: "3" selects data 2. Anything but a single digit from 1 to 5
    // selects "(none)", whose data is -1.
    Select(Combo(IDC_PROJECT), o.project.size() == 1 && o.project[0] >= '1' && o.project[0] <= '5'
                                   ? o.project[0] - '1'
                                   : -1);
    GetDlgItemAs<QRadioButton>(o.category ? IDC_ONE_CATEGORY : IDC_BY_WORDS)->setChecked(true);
    // While the words decide, the disabled list shows Other, and that is what a switch to one
    // category starts with.
    Combo(IDC_CATEGORY)
        ->setCurrentIndex(static_cast<int>(Index(o.category.value_or(Category::Other))));
    Combo(IDC_CATEGORY)->setEnabled(o.category.has_value());
    GetDlgItem(IDC_WORDS)->setEnabled(!o.category.has_value());
    m_filling = false;
}

// Rebuilds the six column lists from the rows now at the top of the table, then selects each
// field's column again, since clearing a list loses its selection.
void CImportDlg::ShowColumnChoices() {
    const ImportOptions& o = m_statement.Options();
    const std::vector<CsvRow>& rows = m_statement.Rows();
    std::size_t width = 0;
    // Rows can differ in length, so the widest of the preview rows counts: rows of 4, 6 and 5
    // cells give six columns.
    for (std::size_t r = o.firstRow; r < rows.size() && r < o.firstRow + kImportPreviewRows; ++r) {
        width = std::max(width, rows[r].cells.size());
    }
    // Each column is shown by its name, or by what its first row holds.
    const CsvRow* sample = o.firstRow < rows.size() ? &rows[o.firstRow] : nullptr;
    const QFontMetrics metrics(font());
    QStringList names;
    for (std::size_t c = 0; c < width; ++c) {
        // A first row shorter than the widest leaves the text empty, and the column is then named
        // by its number alone. simplified() turns line breaks inside a cell into spaces.
        QString text = sample != nullptr && c < sample->cells.size()
                           ? QString::fromStdString(sample->cells[c]).simplified()
                           : QString();
        // Cut to the width of twelve M's, so that a long first cell does not fill the list.
        text = metrics.elidedText(text, Qt::ElideRight, metrics.horizontalAdvance("M") * 12);
        names << (text.isEmpty() ? QString("Column %1").arg(c + 1)
                                 : QString("Column %1: %2").arg(c + 1).arg(text));
    }
    m_filling = true;
    const std::pair<int, int> choices[] = {{IDC_DATE_COLUMN, o.columns.date},
                                           {IDC_AMOUNT_COLUMN, o.columns.amount},
                                           {IDC_DEBIT_COLUMN, o.columns.debit},
                                           {IDC_CREDIT_COLUMN, o.columns.credit},
                                           {IDC_DESCRIPTION_COLUMN, o.columns.description},
                                           {IDC_CURRENCY_COLUMN, o.columns.currency}};
    for (const auto& [id, chosen] : choices) {
        QComboBox* combo = Combo(id);
        combo->clear();
        combo->addItem(id == IDC_CURRENCY_COLUMN ? "(one currency for all rows)" : "(none)",
                       kNoColumn);
        for (qsizetype c = 0; c < names.size(); ++c) {
            combo->addItem(names[c], static_cast<int>(c));
        }
        // A chosen column beyond those offered matches no item, and the list shows no choice.
        Select(combo, chosen);
    }
    m_filling = false;
}
