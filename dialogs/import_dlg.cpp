#include "dialogs/import_dlg.h"

#include "dialogs/category_words.h"
#include "dialogs/category_words_dlg.h"
#include "dialogs/currency_names.h"
#include "dialogs/import_records_model.h"
#include "model/statement/statement_records.h"
#include "model/text/cp1252.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/gdi/cp1252_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

namespace {

using D = CImportDlg;

struct Choice {
    const char* label;
    int value;
};

constexpr TextEncoding kEncodings[] = {TextEncoding::Utf8, TextEncoding::Windows1252,
                                       TextEncoding::Utf16Le, TextEncoding::Utf16Be};
constexpr Choice kSeparators[] = {
    {"Comma", ','}, {"Semicolon", ';'}, {"Tab", '\t'}, {"Vertical bar", '|'}};
constexpr Choice kDecimals[] = {{"Point: 1,234.50", 0}, {"Comma: 1.234,50", 1}};
// In the order of CostSign past Unknown, which shows as no choice.
constexpr Choice kCostSigns[] = {{"positive (card)", 1}, {"negative (bank)", 2}};

// Where the table of the file's first rows stops: enough to see the table
// begin and its first transactions.
constexpr std::size_t kPreviewRows = 40;

std::vector<std::string> Labels(std::span<const Choice> items) {
    std::vector<std::string> labels;
    for (const Choice& n : items) {
        labels.emplace_back(n.label);
    }
    return labels;
}

std::vector<std::string> EncodingLabels() {
    return {"UTF-8", "Windows-1252", "UTF-16 (little-endian)", "UTF-16 (big-endian)"};
}

std::vector<std::string> DateFormatLabels() {
    std::vector<std::string> labels;
    for (DateFormat f : kDateFormats) {
        labels.emplace_back(DateFormatName(f));
    }
    return labels;
}

std::vector<std::string> CategoryLabels() {
    std::vector<std::string> labels;
    for (Category c : kAllCategories) {
        labels.push_back(CImportDlg::CategoryLabel(c).toStdString());
    }
    return labels;
}

DlgControl IdLabel(int id, int x, int y, int cx, int cy) {
    return {DlgKind::Label, id, {}, x, y, cx, cy, kStyleNone, {}, 0, {}};
}

DlgTemplate ImportTemplate() {
    return {
        D::IDD,
        "Import Transactions",
        460,
        388,
        8,
        "MS Sans Serif",
        true,
        {
            Label("Statement:", 6, 7),
            IdLabel(D::IDC_FILE, 48, 7, 406, 8),
            Label("&Encoding", 6, 22),
            ComboList(D::IDC_ENCODING, 40, 20, 84, 60, EncodingLabels()),
            Label("Se&parator", 132, 22),
            ComboList(D::IDC_SEPARATOR, 168, 20, 60, 60, Labels(kSeparators)),
            Label("Table starts at &line", 236, 22),
            EditBox(D::IDC_FIRST_LINE, 306, 20, 30, 12),
            CheckBox(D::IDC_HEADER, "First row &names the columns", 346, 21, 110, 10),
            Label("The &file's first rows:", 6, 38),
            Table(D::IDC_PREVIEW, 6, 47, 448, 56, {"Line"}),
            Label("&Date column", 6, 112),
            ComboList(D::IDC_DATE_COLUMN, 76, 110, 110, 80, {}),
            Label("Date f&ormat", 196, 112),
            ComboList(D::IDC_DATE_FORMAT, 262, 110, 80, 80, DateFormatLabels()),
            IdLabel(D::IDC_DATE_READING, 346, 112, 108, 8),
            Label("&Amount column", 6, 128),
            ComboList(D::IDC_AMOUNT_COLUMN, 76, 126, 110, 80, {}),
            Label("Decimal separa&tor", 196, 128),
            ComboList(D::IDC_DECIMAL, 262, 126, 80, 40, Labels(kDecimals)),
            Label("Costs a&re", 346, 128),
            ComboList(D::IDC_COSTS, 380, 126, 74, 60, Labels(kCostSigns)),
            Label("De&bit column", 6, 144),
            ComboList(D::IDC_DEBIT_COLUMN, 76, 142, 110, 80, {}),
            Label("Cred&it column", 196, 144),
            ComboList(D::IDC_CREDIT_COLUMN, 262, 142, 110, 80, {}),
            Label("Descri&ption column", 6, 160),
            ComboList(D::IDC_DESCRIPTION_COLUMN, 76, 158, 110, 80, {}),
            Label("Pro&ject/client", 196, 160),
            ComboList(D::IDC_PROJECT, 262, 158, 110, 80, {}),
            Label("C&urrency column", 6, 176),
            ComboList(D::IDC_CURRENCY_COLUMN, 76, 174, 110, 80, {}),
            Label("Currenc&y of all rows", 196, 176),
            ComboList(D::IDC_CURRENCY, 262, 174, 110, 100, CurrencyListItems(), kTabStop | kSorted),
            RadioButton(D::IDC_ONE_CATEGORY, "&One category for all rows:", 6, 194, 100, 10,
                        kGroup | kTabStop),
            RadioButton(D::IDC_BY_WORDS, "Category by &words in the description", 6, 207, 140, 10),
            Named(ComboList(D::IDC_CATEGORY, 110, 192, 110, 80, CategoryLabels()),
                  "Category of all rows"),
            Button(D::IDC_WORDS, "Wor&ds...", 150, 205, 50, 14),
            Label("Tran&sactions (untick a row to leave it out, Shift+click for a range; "
                  "double-click a category to change it):",
                  6, 226),
            TableView(D::IDC_RECORDS, 6, 235, 448, 84),
            Button(D::IDC_SELECT_ALL, "Tick a&ll", 348, 321, 50, 11),
            Button(D::IDC_SELECT_NONE, "Tic&k none", 404, 321, 50, 11),
            Label("Rows that &cannot be read, left out:", 6, 324),
            Table(D::IDC_SKIPPED, 6, 333, 448, 28, {"Line", "Why"}),
            IdLabel(D::IDC_SUMMARY, 6, 365, 336, 20),
            Button(IDOK, "Add", 348, 368, 50, 14, kTabStop | kDefault),
            Button(IDCANCEL, "Cancel", 404, 368),
        }};
}

QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The category cell of a transaction: a list of the five when edited.
class CCategoryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        for (Category c : kAllCategories) {
            combo->addItem(CImportDlg::CategoryLabel(c));
        }
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = static_cast<QComboBox*>(editor);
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* table = static_cast<QTableView*>(watched);
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space ||
            static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier ||
            !table->currentIndex().isValid()) {
            return false;
        }
        const QModelIndex add =
            table->model()->index(table->currentIndex().row(), CImportRecordsModel::kAddColumn);
        const bool ticked = add.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        table->model()->setData(add, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }
};

// The order the dates are read in, told by an example the user can check.
QString DateReading(std::optional<DateFormat> format) {
    if (!format) {
        return "Choose: day or month first?";
    }
    switch (*format) {
    case DateFormat::Iso:
        return "Year, month, day";
    case DateFormat::DayMonthYear:
    case DateFormat::DayMonthShortYear:
        return "Day first: 05/04 is 5 April";
    case DateFormat::MonthDayYear:
    case DateFormat::MonthDayShortYear:
        return "Month first: 04/05 is 5 April";
    }
    return {};
}

void Select(QComboBox* combo, int data) {
    combo->setCurrentIndex(combo->findData(data));
}

// "12 characters", "1 row", ...
QString Count(std::size_t n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

} // namespace

CImportDlg::CImportDlg(const CKelvoraDoc& doc, CStatement statement, const std::string& fileName,
                       QWidget* parent)
    : CDialog(ImportTemplate(), parent), m_doc(doc), m_statement(std::move(statement)),
      m_fileName(fileName) {
    OnCommand(IDC_HEADER, [this] {
        m_statement.Options().header = GetDlgItemAs<QCheckBox>(IDC_HEADER)->isChecked();
        ShowColumnChoices();
        ShowPreview();
        Replan();
    });
    OnCommand(IDC_ONE_CATEGORY, [this] { OnCategoryChoice(); });
    OnCommand(IDC_BY_WORDS, [this] { OnCategoryChoice(); });
    OnCommand(IDC_WORDS, [this] { OnWords(); });
    OnCommand(IDC_SELECT_ALL, [this] { TickRows(0, m_records->rowCount() - 1, true); });
    OnCommand(IDC_SELECT_NONE, [this] { TickRows(0, m_records->rowCount() - 1, false); });
}

CImportDlg::~CImportDlg() {
    if (m_worker.joinable()) {
        m_stop = true;
        m_worker.join();
    }
}

QString CImportDlg::CategoryLabel(Category c) {
    switch (c) {
    case Category::Transportation:
        return "Transport";
    case Category::Hotel:
        return "Hotel";
    case Category::Meals:
        return "Meals";
    case Category::Other:
        return "Other";
    case Category::Entertainment:
        return "Bus. Entertain.";
    }
    return {};
}

QComboBox* CImportDlg::Combo(int id) const {
    return GetDlgItemAs<QComboBox>(id);
}

QTableWidget* CImportDlg::Table(int id) const {
    return GetDlgItemAs<QTableWidget>(id);
}

bool CImportDlg::OnInitDialog() {
    GetDlgItemAs<QLabel>(IDC_FILE)->setText(QString::fromStdString(m_fileName));
    auto* summary = GetDlgItemAs<QLabel>(IDC_SUMMARY);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE)->setValidator(new QIntValidator(1, 1 << 30, this));

    auto* project = Combo(IDC_PROJECT);
    project->addItem("(none)", -1);
    for (std::size_t i = 0; i < kProjectCount; ++i) {
        const QString name = Utf8(m_doc.m_projectNames[i]).trimmed();
        project->addItem(QString("%1 %2").arg(i + 1).arg(name), static_cast<int>(i));
    }
    // The trip's own currencies come first in the list of currencies.
    auto* currency = Combo(IDC_CURRENCY);
    for (auto name = m_doc.m_currencyNames.rbegin(); name != m_doc.m_currencyNames.rend(); ++name) {
        const QString text = Utf8(*name);
        if (!text.isEmpty()) {
            const int at = currency->findText(text);
            if (at >= 0) {
                currency->removeItem(at);
            }
            currency->insertItem(0, text);
        }
    }

    auto* records = GetDlgItemAs<QTableView>(IDC_RECORDS);
    m_records = new CImportRecordsModel(this);
    records->setModel(m_records);
    m_records->OnChanged(
        [this](const PlannedRecord& record, int column) { OnRecordChanged(record, column); });
    records->setItemDelegateForColumn(kCategoryColumn, new CCategoryDelegate(records));
    records->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    records->installEventFilter(new CSpaceTicks(records));
    const QFontMetrics metrics(font());
    const std::pair<int, const char*> widths[] = {
        {kAddColumn, "Add"},
        {kLineColumn, "99999"},
        {kDateColumn, "00/00/00"},
        {kDescriptionColumn, "A description of the transaction"},
        {kAmountColumn, "-12345.00"},
        {kCurrencyColumn, "Britain pound"},
        {kCategoryColumn, "Bus. Entertain."}};
    for (const auto& [column, sample] : widths) {
        records->setColumnWidth(column, metrics.horizontalAdvance(sample) + 16);
    }
    Table(IDC_SKIPPED)->setColumnWidth(0, metrics.horizontalAdvance("99999") + 16);

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName("Reading the statement");
    m_progress->hide();
    ConnectControls();
    ShowAll();
    return CDialog::OnInitDialog();
}

void CImportDlg::ConnectControls() {
    connect(Combo(IDC_ENCODING), &QComboBox::activated, this, [this](int index) {
        StopPlanning();
        m_statement.SetEncoding(kEncodings[index], m_doc);
        ShowAll();
    });
    connect(Combo(IDC_SEPARATOR), &QComboBox::activated, this, [this](int index) {
        StopPlanning();
        m_statement.SetSeparator(static_cast<char>(kSeparators[index].value), m_doc);
        ShowAll();
    });
    const auto column = [this](int id, int ColumnMap::*field) {
        connect(Combo(id), &QComboBox::activated, this, [this, id, field] {
            ColumnMap& columns = m_statement.Options().columns;
            columns.*field = Combo(id)->currentData().toInt();
            // One amount column, or a debit and a credit column.
            if (field == &ColumnMap::amount && columns.amount != kNoColumn) {
                columns.debit = columns.credit = kNoColumn;
            } else if ((field == &ColumnMap::debit || field == &ColumnMap::credit) &&
                       columns.*field != kNoColumn) {
                columns.amount = kNoColumn;
            }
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
        m_statement.Options().dateFormat = kDateFormats[static_cast<std::size_t>(index)];
        ShowOptions();
        Replan();
    });
    connect(Combo(IDC_COSTS), &QComboBox::activated, this, [this](int index) {
        ImportOptions& o = m_statement.Options();
        const bool wasNegative = o.costs == CostSign::Negative;
        o.costs = static_cast<CostSign>(kCostSigns[index].value);
        if (m_reading || SignFromFile(o) || o.tripCsv) {
            Replan();
            return;
        }
        // The sign alone changed: the rows need no reading again.
        if (wasNegative != (o.costs == CostSign::Negative)) {
            FlipCostSign(m_plan, m_doc);
        }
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
        const int place = Combo(IDC_PROJECT)->currentData().toInt();
        m_statement.Options().project =
            place < 0 ? kBlank : std::string(1, static_cast<char>('1' + place));
    });
    connect(Combo(IDC_CATEGORY), &QComboBox::activated, this, [this] { OnCategoryChoice(); });
    connect(GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE), &QLineEdit::editingFinished, this,
            [this] { OnFirstLineEdited(); });
}

void CImportDlg::ShowAll() {
    ShowOptions();
    ShowColumnChoices();
    ShowPreview();
    Replan();
}

void CImportDlg::ShowOptions() {
    m_filling = true;
    const ImportOptions& o = m_statement.Options();
    Combo(IDC_ENCODING)
        ->setCurrentIndex(static_cast<int>(
            std::find(std::begin(kEncodings), std::end(kEncodings), m_statement.Encoding()) -
            std::begin(kEncodings)));
    for (std::size_t i = 0; i < std::size(kSeparators); ++i) {
        if (kSeparators[i].value == o.separator) {
            Combo(IDC_SEPARATOR)->setCurrentIndex(static_cast<int>(i));
        }
    }
    const std::vector<CsvRow>& rows = m_statement.Rows();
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
    Combo(IDC_COSTS)->setCurrentIndex(
        SignFromFile(o) || o.costs == CostSign::Unknown ? -1 : static_cast<int>(o.costs) - 1);
    Combo(IDC_DECIMAL)->setCurrentIndex(o.decimal == DecimalSeparator::Point ? 0 : 1);
    auto* currency = Combo(IDC_CURRENCY);
    currency->setCurrentIndex(currency->findText(Utf8(o.currency)));
    currency->setEnabled(o.columns.currency == kNoColumn);
    Select(Combo(IDC_PROJECT), o.project.size() == 1 && o.project[0] >= '1' && o.project[0] <= '5'
                                   ? o.project[0] - '1'
                                   : -1);
    GetDlgItemAs<QRadioButton>(o.category ? IDC_ONE_CATEGORY : IDC_BY_WORDS)->setChecked(true);
    Combo(IDC_CATEGORY)
        ->setCurrentIndex(static_cast<int>(Index(o.category.value_or(Category::Other))));
    Combo(IDC_CATEGORY)->setEnabled(o.category.has_value());
    GetDlgItem(IDC_WORDS)->setEnabled(!o.category.has_value());
    m_filling = false;
}

void CImportDlg::ShowColumnChoices() {
    const ImportOptions& o = m_statement.Options();
    const std::vector<CsvRow>& rows = m_statement.Rows();
    std::size_t width = 0;
    for (std::size_t r = o.firstRow; r < rows.size() && r < o.firstRow + kPreviewRows; ++r) {
        width = std::max(width, rows[r].cells.size());
    }
    // Each column is shown by its name, or by what its first row holds.
    const CsvRow* sample = o.firstRow < rows.size() ? &rows[o.firstRow] : nullptr;
    const QFontMetrics metrics(font());
    QStringList names;
    for (std::size_t c = 0; c < width; ++c) {
        QString text = sample != nullptr && c < sample->cells.size()
                           ? QString::fromStdString(sample->cells[c]).simplified()
                           : QString();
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
        Select(combo, chosen);
    }
    m_filling = false;
}

void CImportDlg::ShowPreview() {
    const ImportOptions& o = m_statement.Options();
    const std::vector<CsvRow>& rows = m_statement.Rows();
    const std::size_t shown = std::min(rows.size(), std::max(kPreviewRows, o.firstRow + 8));
    std::size_t width = 0;
    for (std::size_t r = 0; r < shown; ++r) {
        width = std::max(width, rows[r].cells.size());
    }
    QTableWidget* table = Table(IDC_PREVIEW);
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

void CImportDlg::StopPlanning() {
    if (m_worker.joinable()) {
        m_stop = true;
        m_worker.join();
    }
    ++m_generation; // a plan still on its way is shown no more
    m_reading = false;
    m_progress->hide();
    GetDlgItem(IDC_SUMMARY)->show();
}

void CImportDlg::Replan() {
    StopPlanning();
    const ImportOptions options = m_statement.Options();
    // A statement of a few thousand rows reads at once; a longer one on a
    // worker, with the dialog free to be used and left meanwhile.
    constexpr std::size_t kReadAtOnce = std::size_t{1} << 20;
    if (m_statement.Text().size() <= kReadAtOnce) {
        m_plan = *m_statement.Plan(options, m_doc);
        ShowPlan();
        return;
    }
    m_reading = true;
    m_stop = false;
    auto* summary = GetDlgItem(IDC_SUMMARY);
    m_progress->setGeometry(summary->geometry().adjusted(0, 0, 0, -summary->height() / 2));
    m_progress->setValue(0);
    m_progress->show();
    summary->hide();
    GetDlgItem(IDOK)->setEnabled(false);
    const unsigned generation = m_generation;
    m_worker = std::thread([this, options, generation] {
        int shown = -1;
        std::optional<ImportPlan> plan =
            m_statement.Plan(options, m_doc, [&](std::size_t done, std::size_t total) {
                const int percent = static_cast<int>(done * 100 / std::max<std::size_t>(total, 1));
                if (percent != shown) {
                    shown = percent;
                    QMetaObject::invokeMethod(
                        this,
                        [this, percent, generation] {
                            if (generation == m_generation) {
                                m_progress->setValue(percent);
                            }
                        },
                        Qt::QueuedConnection);
                }
                return !m_stop;
            });
        if (!plan) {
            return;
        }
        auto result = std::make_shared<ImportPlan>(std::move(*plan));
        QMetaObject::invokeMethod(
            this,
            [this, result, generation] {
                if (generation == m_generation) {
                    m_plan = std::move(*result);
                    m_reading = false;
                    m_progress->hide();
                    GetDlgItem(IDC_SUMMARY)->show();
                    ShowPlan();
                }
            },
            Qt::QueuedConnection);
    });
}

void CImportDlg::ShowPlan() {
    for (PlannedRecord& record : m_plan.records) {
        if (const auto ticked = m_included.find(record.line); ticked != m_included.end()) {
            record.include = ticked->second;
        }
        if (const auto chosen = m_categories.find(record.line); chosen != m_categories.end()) {
            record.category = chosen->second;
        }
    }
    ShowRecords();
    ShowSkipped();
    ShowSummary();
}

void CImportDlg::ShowRecords() {
    m_anchor = -1;
    m_records->SetRecords(&m_plan.records);
}

void CImportDlg::ShowSkipped() {
    // A file of nothing but bad rows lists its first ones; the summary counts them all.
    constexpr std::size_t kListed = 1000;
    QTableWidget* table = Table(IDC_SKIPPED);
    const std::size_t listed = std::min(m_plan.skipped.size(), kListed);
    table->setRowCount(static_cast<int>(listed));
    for (std::size_t r = 0; r < listed; ++r) {
        const SkippedRow& skipped = m_plan.skipped[r];
        const int row = static_cast<int>(r);
        table->setItem(row, 0, Cell(QString::number(skipped.line)));
        QString reason = QString::fromStdString(skipped.reason);
        reason[0] = reason[0].toUpper();
        table->setItem(row, 1, Cell(reason + "."));
    }
}

void CImportDlg::ShowSummary() {
    std::string problem = OptionsProblem(m_statement.Options());
    if (problem.empty()) {
        problem = AddProblem(m_plan, m_doc);
    }
    const std::size_t added = m_plan.IncludedCount();
    QStringList text;
    if (!problem.empty()) {
        text << QString::fromStdString(problem);
    } else {
        text << (added == 0
                     ? QString("No transaction will be added.")
                     : Count(added, "transaction", "transactions") + " will be added to the trip.");
        const auto leftOut = static_cast<std::size_t>(
            std::count_if(m_plan.records.begin(), m_plan.records.end(),
                          [](const PlannedRecord& r) { return r.inTrip && !r.include; }));
        if (leftOut > 0) {
            text << Count(leftOut, "row is", "rows are") + " already in the trip and left out.";
        }
        const auto credits = static_cast<std::size_t>(
            std::count_if(m_plan.records.begin(), m_plan.records.end(),
                          [](const PlannedRecord& r) { return r.credit && !r.include; }));
        if (credits > 0) {
            text << Count(credits, "credit is", "credits are") + " listed unticked.";
        }
        const auto outside = static_cast<std::size_t>(
            std::count_if(m_plan.records.begin(), m_plan.records.end(),
                          [](const PlannedRecord& r) { return r.outsideTrip && !r.include; }));
        if (outside > 0) {
            text << Count(outside, "row lies", "rows lie") + " outside the trip's dates, unticked.";
        }
        if (!m_plan.skipped.empty()) {
            text << Count(m_plan.skipped.size(), "row cannot", "rows cannot") + " be read.";
        }
        if (m_statement.InvalidBytes() > 0) {
            text << Count(m_statement.InvalidBytes(), "byte", "bytes") +
                        " of the file are not UTF-8 and read as \"\uFFFD\".";
        }
        if (m_plan.ReplacedCount() > 0) {
            text << Count(m_plan.ReplacedCount(), "character", "characters") +
                        " that a trip cannot hold became the nearest letter or \"?\".";
        }
        QStringList unlisted;
        for (const std::string& name : UnlistedCurrencies(m_plan, m_doc)) {
            unlisted << Utf8(name);
        }
        if (!unlisted.isEmpty()) {
            text << "Enter the rate of " + unlisted.join(", ") + " with Data > Names/Rates.";
        }
    }
    if (const QString totals = SignTotalsText(); !totals.isEmpty()) {
        text << totals;
    }
    GetDlgItemAs<QLabel>(IDC_SUMMARY)->setText(text.join(' '));
    auto* ok = GetDlgItemAs<QPushButton>(IDOK);
    ok->setEnabled(problem.empty() && added > 0 && !m_reading);
    ok->setText(problem.empty() && added > 0 ? QString("Add %1").arg(added) : QString("Add"));
}

QString CImportDlg::SignTotalsText() const {
    const ImportOptions& o = m_statement.Options();
    QString text;
    if (!SignFromFile(o) && !o.tripCsv && o.costs == CostSign::Unknown) {
        // Unchosen, the amounts read as the file writes them.
        const SignTotals t = TotalsBySign(m_plan);
        text = QString("Positive amounts: %1, %2 in all; negative: %3, %4.")
                   .arg(Count(t.positive, "row", "rows"), QString::fromStdString(t.positiveSum),
                        Count(t.negative, "row", "rows"), QString::fromStdString(t.negativeSum));
    }
    return text;
}

void CImportDlg::TickRows(int first, int last, bool include) {
    m_ranging = true;
    m_records->SetIncluded(first, last, include);
    m_ranging = false;
    ShowSummary();
}

void CImportDlg::OnRecordChanged(const PlannedRecord& record, int column) {
    if (column == kAddColumn) {
        m_included[record.line] = record.include;
        if (m_ranging) {
            return;
        }
        const auto row = static_cast<int>(&record - m_plan.records.data());
        // A click on a row's box makes it the current row, as a click on its text does.
        GetDlgItemAs<QTableView>(IDC_RECORDS)->setCurrentIndex(m_records->index(row, kAddColumn));
        // Shift+click ticks or unticks every row from the last one clicked.
        if ((QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && m_anchor >= 0 &&
            m_anchor != row) {
            TickRows(std::min(m_anchor, row), std::max(m_anchor, row), record.include);
        }
        m_anchor = row;
    } else if (column == kCategoryColumn) {
        m_categories[record.line] = record.category;
    }
    ShowSummary();
}

bool CImportDlg::OnFirstLineEdited() {
    const std::size_t line = GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE)->text().toULongLong();
    if (m_statement.SetFirstLine(line, m_doc)) {
        ShowAll();
        return true;
    }
    ShowOptions();
    return false;
}

void CImportDlg::OnCategoryChoice() {
    if (m_filling) {
        return;
    }
    ImportOptions& o = m_statement.Options();
    if (GetDlgItemAs<QRadioButton>(IDC_ONE_CATEGORY)->isChecked()) {
        o.category = kAllCategories[static_cast<std::size_t>(
            std::max(0, Combo(IDC_CATEGORY)->currentIndex()))];
    } else {
        o.category.reset();
    }
    // A category for all rows replaces what was chosen row by row.
    m_categories.clear();
    ShowOptions();
    Replan();
}

void CImportDlg::OnWords() {
    CCategoryWordsDlg dlg(m_statement.Options().rules, this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    SaveCategoryWords(dlg.m_rules);
    m_statement.Options().rules = dlg.m_rules;
    Replan();
}

void CImportDlg::OnOK() {
    // Enter in the line box comes here first: the new table is shown, and
    // added only when the user has seen it.
    if (OnFirstLineEdited()) {
        return;
    }
    if (!OptionsProblem(m_statement.Options()).empty() || !AddProblem(m_plan, m_doc).empty() ||
        m_plan.IncludedCount() == 0) {
        return;
    }
    EndDialog(IDOK);
}
