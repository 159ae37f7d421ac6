#pragma once

#include "dialogs/statement/import_reading.h"
#include "dialogs/statement/import_records_model.h"
#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"
#include "platform/dialog/dialog.h"

#include <map>
#include <string>

class CKelvoraDoc;
class QComboBox;
class QProgressBar;
class QTableWidget;

// Import Transactions: shows a statement file's first rows and the
// transactions they give, and lets the user choose how the file is read, the
// category of each row and which rows to add. It only shows and chooses; the
// model reads the file, and the command adds what the dialog ends with.
class CImportDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 160,
        IDC_FILE = 1201,
        IDC_ENCODING = 1202,
        IDC_SEPARATOR = 1203,
        IDC_FIRST_LINE = 1204,
        IDC_HEADER = 1205,
        IDC_PREVIEW = 1206,
        IDC_DATE_COLUMN = 1207,
        IDC_DATE_FORMAT = 1208,
        IDC_COSTS = 1209,
        IDC_AMOUNT_COLUMN = 1210,
        IDC_DECIMAL = 1211,
        IDC_DESCRIPTION_COLUMN = 1212,
        IDC_PROJECT = 1213,
        IDC_CURRENCY_COLUMN = 1214,
        IDC_CURRENCY = 1215,
        IDC_ONE_CATEGORY = 1216,
        IDC_BY_WORDS = 1217,
        IDC_CATEGORY = 1218,
        IDC_WORDS = 1219,
        IDC_RECORDS = 1220,
        IDC_SKIPPED = 1221,
        IDC_SUMMARY = 1222,
        IDC_DEBIT_COLUMN = 1223,
        IDC_CREDIT_COLUMN = 1224,
        IDC_DATE_READING = 1225,
        IDC_SELECT_ALL = 1227,
        IDC_SELECT_NONE = 1228,
    };
    // The columns of the table of transactions.
    enum RecordColumn : int {
        kAddColumn = CImportRecordsModel::kAddColumn,
        kLineColumn = CImportRecordsModel::kLineColumn,
        kDateColumn = CImportRecordsModel::kDateColumn,
        kDescriptionColumn = CImportRecordsModel::kDescriptionColumn,
        kAmountColumn = CImportRecordsModel::kAmountColumn,
        kCurrencyColumn = CImportRecordsModel::kCurrencyColumn,
        kCategoryColumn = CImportRecordsModel::kCategoryColumn,
        kNoteColumn = CImportRecordsModel::kNoteColumn,
    };

    // The statement as the model first read it; fileName is what the dialog
    // says it imports.
    CImportDlg(const CKelvoraDoc& doc, CStatement statement, const std::string& fileName,
               QWidget* parent = nullptr);
    ~CImportDlg() override;

    // What the dialog ended with: the records to add are those included.
    const ImportPlan& Plan() const { return m_plan; }
    const ImportOptions& Options() const { return m_statement.Options(); }
    const CStatement& Statement() const { return m_statement; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QComboBox* Combo(int id) const;
    QTableWidget* Table(int id) const;

    // Shows the statement's options in the controls, and what they give.
    void ShowAll();
    // The options panel (import_dlg_options.cpp): the controls that say
    // how the file is read.
    void ConnectControls();
    void ShowOptions();
    void ShowColumnChoices();
    // Reads the file's rows again with the options, keeping the user's ticks
    // and categories, and shows the result.
    void Replan();
    // Shows the plan read last, with the user's ticks and categories.
    void ShowPlan();
    // Stops a reading on the worker and waits for it.
    void StopPlanning();
    void ShowRecords();
    void ShowSummary();

    void OnRecordChanged(int row, int column);
    // Ticks or unticks the rows from first to last, both included, at once.
    void TickRows(int first, int last, bool include);
    // Shows the table from the line the user typed; true when it moved.
    bool OnFirstLineEdited();
    void OnCategoryChoice();
    void OnWords();

    const CKelvoraDoc& m_doc;
    CStatement m_statement;
    std::string m_fileName;
    ImportPlan m_plan;
    // What the user chose for single rows, by the row's line in the file.
    std::map<std::size_t, bool> m_included;
    std::map<std::size_t, Category> m_categories;
    // While the dialog fills its controls, their signals change nothing.
    bool m_filling = false;
    CImportRecordsModel* m_records = nullptr;
    // The row last ticked or unticked, where a Shift+click range starts.
    int m_anchor = -1;
    bool m_ranging = false;
    // Long statements are read on a worker.
    CStatementReading m_reading;
    QProgressBar* m_progress = nullptr;
};

// The controls of Import Transactions, in dialog units and in Tab order
// (import_dlg_template.cpp).
DlgTemplate ImportTemplate();
