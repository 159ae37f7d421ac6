/*
 * Lets the user adjust how a statement is read and which of its rows are added. The options live
 * in the dialog's own statement: a control changes them, Replan turns them into a new plan, at
 * once or on a worker, and ShowPlan lays the user's ticks and categories over that plan before
 * showing it. Those choices are kept apart from the plan, by line in the file, so they outlast
 * each new reading. Edits in the table come back through OnRecordChanged, which stores them and
 * renews the summary and the Add button.
 */
#include "dialogs/statement/import_dlg.h"

#include "dialogs/category_words.h"
#include "dialogs/category_words_dlg.h"
#include "dialogs/statement/import_preview.h"
#include "dialogs/statement/import_records_view.h"
#include "dialogs/statement/import_summary.h"
#include "model/statement/statement_records.h"
#include "model/text/cp1252.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

namespace {

// Project and currency names are held as Windows-1252 bytes, which Qt would misread beyond ASCII.
QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

} // namespace

// The statement is moved in and belongs to the dialog, but doc is only referred to and must
// outlive it.
CImportDlg::CImportDlg(const CKelvoraDoc& doc, CStatement statement, const std::string& fileName,
                       QWidget* parent)
    : CDialog(ImportTemplate(), parent), m_doc(doc), m_statement(std::move(statement)),
      m_fileName(fileName), m_reading(this) {
    OnCommand(IDC_HEADER, [this] {
        m_statement.Options().header = GetDlgItemAs<QCheckBox>(IDC_HEADER)->isChecked();
        ShowColumnChoices();
        ShowFirstRows(Table(IDC_PREVIEW), m_statement);
        Replan();
    });
    OnCommand(IDC_ONE_CATEGORY, [this] { OnCategoryChoice(); });
    OnCommand(IDC_BY_WORDS, [this] { OnCategoryChoice(); });
    OnCommand(IDC_WORDS, [this] { OnWords(); });
    OnCommand(IDC_SELECT_ALL, [this] { TickRows(0, m_records->rowCount() - 1, true); });
    OnCommand(IDC_SELECT_NONE, [this] { TickRows(0, m_records->rowCount() - 1, false); });
}

CImportDlg::~CImportDlg() = default;

QComboBox* CImportDlg::Combo(int id) const {
    return GetDlgItemAs<QComboBox>(id);
}

QTableWidget* CImportDlg::Table(int id) const {
    return GetDlgItemAs<QTableWidget>(id);
}

// The order matters: ShowAll comes after the record model and the progress bar are made, because
// Replan hides the bar and fills the model.
bool CImportDlg::OnInitDialog() {
    GetDlgItemAs<QLabel>(IDC_FILE)->setText(QString::fromStdString(m_fileName));
    auto* summary = GetDlgItemAs<QLabel>(IDC_SUMMARY);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE)->setValidator(new QIntValidator(1, 1 << 30, this));

    auto* project = Combo(IDC_PROJECT);
    project->addItem("(none)", -1);
    // The label counts from 1 and the item's data from 0: the third project shows as "3" and its
    // name, with data 2. "(none)" carries -1.
    for (std::size_t i = 0; i < kProjectCount; ++i) {
        const QString name = Utf8(m_doc.m_projectNames[i]).trimmed();
        project->addItem(QString("%1 %2").arg(i + 1).arg(name), static_cast<int>(i));
    }
    // The trip's own currencies come first in the list of currencies.
    auto* currency = Combo(IDC_CURRENCY);
    // Walked backwards because each name goes in at the top: for A, B the loop inserts B, then A
    // above it, giving A, B. A name already listed is taken out first, so it moves up instead of
    // appearing twice.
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

    m_records = new CImportRecordsModel(this);
    m_records->OnChanged([this](int row, int column) { OnRecordChanged(row, column); });
    SetUpRecordsView(GetDlgItemAs<QTableView>(IDC_RECORDS), m_records, font());
    // Room for a line number of five digits, plus 16 pixels.
    const QFontMetrics metrics(font());
    Table(IDC_SKIPPED)->setColumnWidth(0, metrics.horizontalAdvance("99999") + 16);

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName("Reading the statement");
    m_progress->hide();
    ConnectControls();
    ShowAll();
    return CDialog::OnInitDialog();
}

void CImportDlg::ShowAll() {
    ShowOptions();
    ShowColumnChoices();
    ShowFirstRows(Table(IDC_PREVIEW), m_statement);
    Replan();
}

void CImportDlg::StopPlanning() {
    m_reading.Stop();
    m_progress->hide();
    GetDlgItem(IDC_SUMMARY)->show();
}

void CImportDlg::Replan() {
    StopPlanning();
    // A statement of a few thousand rows reads at once; a longer one on a
    // worker, with the dialog free to be used and left meanwhile.
    constexpr std::size_t kReadAtOnce = std::size_t{1} << 20;
    // Up to and including 1,048,576 the text is read here, and m_plan is new when Replan returns.
    // Above that, Replan returns with the previous plan still in m_plan, and the last callback
    // below replaces it.
    if (m_statement.Text().size() <= kReadAtOnce) {
        m_plan = *m_statement.Plan(m_statement.Options(), m_doc);
        ShowPlan();
        return;
    }
    auto* summary = GetDlgItem(IDC_SUMMARY);
    // The bar takes the upper half of the summary's place: a summary 40 pixels high gives a bar of
    // 20.
    m_progress->setGeometry(summary->geometry().adjusted(0, 0, 0, -summary->height() / 2));
    m_progress->setValue(0);
    m_progress->show();
    summary->hide();
    GetDlgItem(IDOK)->setEnabled(false);
    m_reading.Start(
        m_statement, m_statement.Options(), m_doc,
        [this](int percent) { m_progress->setValue(percent); },
        [this](ImportPlan plan) {
            m_plan = std::move(plan);
            m_progress->hide();
            GetDlgItem(IDC_SUMMARY)->show();
            ShowPlan();
        });
}

// Choices must go into the plan before the table and the summary are made from it. A choice whose
// line is not in this plan stays stored, and applies again if a later reading brings the line
// back.
void CImportDlg::ShowPlan() {
    for (std::size_t i = 0; i < m_plan.records.size(); ++i) {
        PlannedRow& record = m_plan.records.Row(i);
        if (const auto ticked = m_included.find(record.line); ticked != m_included.end()) {
            record.include = ticked->second;
        }
        if (const auto chosen = m_categories.find(record.line); chosen != m_categories.end()) {
            record.category = chosen->second;
        }
    }
    ShowRecords();
    ShowSkippedRows(Table(IDC_SKIPPED), m_plan.skipped);
    ShowSummary();
}

void CImportDlg::ShowRecords() {
    // The anchor is a row number of the old table and means nothing in the new one.
    m_anchor = -1;
    m_records->SetRecords(&m_plan.records);
}

void CImportDlg::ShowSummary() {
    const ImportSummary summary = SummarizeImport(m_plan, m_statement, m_doc);
    GetDlgItemAs<QLabel>(IDC_SUMMARY)->setText(summary.text);
    auto* ok = GetDlgItemAs<QPushButton>(IDOK);
    // Ticking a row while the worker reads also comes through here, so the reading is checked too;
    // otherwise a tick would enable Add for the outdated plan.
    ok->setEnabled(summary.canAdd && !m_reading.Reading());
    ok->setText(summary.canAdd ? QString("Add %1").arg(summary.added) : QString("Add"));
}

void CImportDlg::TickRows(int first, int last, bool include) {
    // While this is set, OnRecordChanged stores a row's tick and returns, so the summary is made
    // once for the whole range and a held Shift key does not start another range from within this
    // one.
    m_ranging = true;
    m_records->SetIncluded(first, last, include);
    m_ranging = false;
    ShowSummary();
}

// Stores the edit by line, since row numbers can change with the next plan.
void CImportDlg::OnRecordChanged(int row, int column) {
    const PlannedRow& record = m_plan.records.Row(static_cast<std::size_t>(row));
    if (column == kAddColumn) {
        m_included[record.line] = record.include;
        if (m_ranging) {
            return;
        }
        // A click on a row's box makes it the current row, as a click on its text does.
        GetDlgItemAs<QTableView>(IDC_RECORDS)->setCurrentIndex(m_records->index(row, kAddColumn));
        // Shift+click ticks or unticks every row from the last one clicked.
        if ((QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && m_anchor >= 0 &&
            m_anchor != row) {
            // With the anchor at row 7, a Shift+click on row 3 gives rows 3 to 7 the new state of
            // row 3. Without an anchor (-1) only the clicked row changes.
            TickRows(std::min(m_anchor, row), std::max(m_anchor, row), record.include);
        }
        m_anchor = row;
    } else if (column == kCategoryColumn) {
        m_categories[record.line] = record.category;
    }
    ShowSummary();
}

// Text that is no number, the empty box included, is converted to 0.
bool CImportDlg::OnFirstLineEdited() {
    const std::size_t line = GetDlgItemAs<QLineEdit>(IDC_FIRST_LINE)->text().toULongLong();
    if (m_statement.SetFirstLine(line, m_doc)) {
        ShowAll();
        return true;
    }
    // The table did not move, so the box goes back to the line in use.
    ShowOptions();
    return false;
}

// Serves both radio buttons and the category list. An empty category in the options means that the
// words decide.
void CImportDlg::OnCategoryChoice() {
    if (m_filling) {
        return;
    }
    ImportOptions& o = m_statement.Options();
    if (GetDlgItemAs<QRadioButton>(IDC_ONE_CATEGORY)->isChecked()) {
        // A list with nothing selected has index -1, which is raised to 0, the first category.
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
    // Categories chosen for single rows are not cleared here, so ShowPlan puts them back over what
    // the new words give.
    m_statement.Options().rules = dlg.m_rules;
    Replan();
}

void CImportDlg::OnOK() {
    // Enter in the line box comes here first: the new table is shown, and
    // added only when the user has seen it.
    if (OnFirstLineEdited()) {
        return;
    }
    // The dialog stays open when either check reports a problem or no row is ticked.
    if (!OptionsProblem(m_statement.Options()).empty() || !AddProblem(m_plan, m_doc).empty() ||
        m_plan.IncludedCount() == 0) {
        return;
    }
    EndDialog(IDOK);
}
