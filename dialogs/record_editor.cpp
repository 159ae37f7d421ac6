#include "dialogs/record_editor.h"

#include "dialogs/currency_list.h"
#include "dialogs/currency_names.h"
#include "dialogs/number_check.h"
#include "dialogs/receipt_number_change.h"
#include "model/text/cp1252.h"
#include "model/trip/convert.h"
#include "model/trip/kelvora_doc.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/message_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cmath>
#include <stdexcept>

CRecordEditorDlg::CRecordEditorDlg(CKelvoraDoc& doc, Category category, DlgTemplate tpl,
                                   int dateBoxId, QWidget* parent)
    : CDialog(std::move(tpl), parent), m_doc(doc), m_category(category), m_dateBoxId(dateBoxId) {
    OnCommand(IDC_EDITOR_SAVE, [this] { OnSave(); });
    OnCommand(IDC_EDITOR_PREVIOUS, [this] { OnPrevious(); });
    OnCommand(IDC_EDITOR_NEXT, [this] { OnNext(); });
    OnCommand(IDC_EDITOR_NEW, [this] { OnNew(); });
    OnCommand(IDC_EDITOR_INSERT, [this] { OnInsert(); });
    OnCommand(IDC_EDITOR_DELETE, [this] { OnDelete(); });
}

bool CRecordEditorDlg::OnInitDialog() {
    // Currencies of the trip's own table that the list does not offer can
    // be chosen too.
    if (auto* list = GetDlgItemAs<QComboBox>(IDC_EDITOR_CURRENCY)) {
        OfferFirst(list, NamesOutsideTable(m_doc.m_currencyNames));
        MakeCurrencyList(list);
    }
    const bool focusFirst = CDialog::OnInitDialog();
    m_shown = BoxTexts();
    if (m_fill) {
        FillFromReceipt();
    }
    return focusFirst;
}

void CRecordEditorDlg::OpenOnFilledRecord(std::size_t index, ReceiptFill fill) {
    OpenAt(index);
    m_fill = std::move(fill);
}

void CRecordEditorDlg::FillFromReceipt() {
    for (int id : {IDC_EDITOR_PREVIOUS, IDC_EDITOR_NEXT, IDC_EDITOR_NEW, IDC_EDITOR_INSERT,
                   IDC_EDITOR_DELETE}) {
        if (QWidget* button = GetDlgItem(id)) {
            button->setEnabled(false);
        }
    }
    const ReceiptBoxes boxes = BoxesForReceipt();
    const std::pair<FillableBox, const FilledBox*> filled[] = {
        {boxes.date, &m_fill->date},         {boxes.amount, &m_fill->amount},
        {boxes.currency, &m_fill->currency}, {boxes.merchant, &m_fill->merchant},
        {boxes.receipt, &m_fill->receipt},
    };
    for (const auto& [box, fill] : filled) {
        QWidget* control = box.id != 0 ? GetDlgItem(box.id) : nullptr;
        if (control == nullptr || fill->text.empty()) {
            continue;
        }
        QString text = QString::fromStdString(fill->text).trimmed();
        // A name longer than the box takes is cut to fit, where typing it
        // would be refused on Save.
        if (box.maxChars != kAnyLength && text.size() > box.maxChars) {
            text = text.left(box.maxChars).trimmed();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(text);
            edit->setCursorPosition(0);
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
            multi->setPlainText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            int at = combo->findText(text, Qt::MatchExactly);
            if (at < 0) {
                // Shown as it stands and kept, as a record's value the list
                // does not offer.
                combo->insertItem(0, text);
                at = 0;
            }
            combo->setCurrentIndex(at);
        }
        if (!fill->source.empty()) {
            control->setToolTip(QString::fromStdString("Read from the receipt: " + fill->source));
        }
    }
}

void CRecordEditorDlg::OnOK() {
    if (MayLeaveRecord()) {
        EndDialog(IDOK);
    }
}

void CRecordEditorDlg::OnCancel() {
    if (MayLeaveRecord()) {
        EndDialog(IDCANCEL);
    }
}

bool CRecordEditorDlg::MayLeaveRecord() {
    if (BoxTexts() == m_shown) {
        return true;
    }
    switch (MessageBox(this, kSaveRecordQuestion, kEditorCaption, MsgIcon::Question,
                       MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        return Save();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

std::vector<QString> CRecordEditorDlg::BoxTexts() const {
    std::vector<QString> texts;
    for (int id : BoxIds()) {
        QWidget* box = GetDlgItem(id);
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            texts.push_back(edit->text());
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) {
            // Raw: the plain text would take a no-break space for a blank.
            texts.push_back(multi->document()->toRawText());
        } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
            texts.push_back(combo->currentText());
        }
    }
    return texts;
}

void CRecordEditorDlg::OpenAt(std::size_t index) {
    SetCurrentPosition(index);
    LoadValues(*List().at(index));
    SetRecordCounter(static_cast<std::uint16_t>(List().size()));
}

CRecordList& CRecordEditorDlg::List() {
    return m_doc.List(m_category);
}

void CRecordEditorDlg::ShowValues() {
    UpdateData(false);
    m_shown = BoxTexts();
}

void CRecordEditorDlg::ShowCurrent() {
    LoadValues(*List().at(m_current));
    ShowValues();
}

std::string CRecordEditorDlg::StepName(const char* verb, const CRecord& record) const {
    std::string name = std::string(verb) + ' ' + windowTitle().toStdString() + " record";
    const QString date = QString::fromStdString(Cp1252ToUtf8(record.m_date)).trimmed();
    if (!date.isEmpty()) {
        name += ' ' + date.toStdString();
    }
    return name;
}

void CRecordEditorDlg::Tell(const std::string& text) {
    MessageBox(this, text, kEditorCaption, MsgIcon::None);
}

void CRecordEditorDlg::ExchangeBox(CDataExchange* pDX, const BoxSpec& box, std::string* value) {
    if (box.kind != BoxKind::Counter && !value) {
        throw std::logic_error("an editor box without a record field");
    }
    switch (box.kind) {
    case BoxKind::Counter:
        DDX_Text(pDX, box.id, m_counter);
        break;
    case BoxKind::Text:
    case BoxKind::Amount:
        DDX_Text(pDX, box.id, *value);
        break;
    case BoxKind::List:
        // A blank list of a record just added keeps showing the choice of
        // the record before, which Save then stores.
        DDX_CBStringExact(pDX, box.id, *value,
                          m_showingAdded ? BlankShown::KeepsChoice : BlankShown::ChoosesNone);
        break;
    case BoxKind::Combo:
        DDX_CBString(pDX, box.id, *value);
        break;
    }
    // A text longer than the box takes that the user left as it was (an
    // imported or older record's) passes: only what is typed must fit.
    if (box.maxChars != kAnyLength) {
        DDV_MaxChars(pDX, box.maxChars);
    }
    if (box.kind == BoxKind::Amount) {
        DDV_Number(pDX, "The Amount box", "1250.50");
        DDV_AmountInRange(pDX, "The Amount box");
        m_readAmount = {box.id, pDX->LastText()};
    } else if (box.id == IDC_EDITOR_CURRENCY) {
        m_readCurrency = pDX->LastText();
    }
}

void CRecordEditorDlg::CheckInBase(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate || m_readAmount.first == 0) {
        return;
    }
    const std::optional<std::size_t> slot = m_doc.FindCurrencySlot(m_readCurrency);
    if (!slot) {
        return;
    }
    const double rate = ReadNumber(m_doc.m_rates[*slot]);
    if (rate > 0.0 && std::fabs(ReadNumber(m_readAmount.second) / rate) >= kAmountLimit) {
        pDX->PrepareEditCtrl(m_readAmount.first);
        pDX->SetLastText(m_readAmount.second);
        DDV_Refuse(pDX, "The Amount box holds \"" + Cp1252ToUtf8(m_readAmount.second) +
                            "\", which makes more than the report can print in the base "
                            "currency. An amount must stay below " +
                            kAmountLimitText + " there too.");
    }
}

bool CRecordEditorDlg::Save() {
    if (!UpdateData(true)) {
        return false;
    }
    CRecordUndoStep step(m_doc, m_category, m_current, 1);
    CRecord& record = *List().at(m_current);
    const std::string receipt = record.m_receipt;
    StoreValues(record);
    step.Done(StepName("Save", record), 1);
    m_doc.SetModifiedFlag();
    m_shown = BoxTexts();
    m_saved = true;
    if (record.m_receipt != receipt) {
        OnReceiptNumberChanged(this, m_doc, record, receipt);
    }
    return true;
}

void CRecordEditorDlg::OnPrevious() {
    if (m_current == 0) {
        Tell(kFirstRecordMessage);
        return;
    }
    if (!MayLeaveRecord()) {
        return;
    }
    --m_current;
    ShowCurrent();
}

void CRecordEditorDlg::OnNext() {
    if (m_current + 1 >= List().size()) {
        Tell(kLastRecordMessage);
        return;
    }
    if (!MayLeaveRecord()) {
        return;
    }
    ++m_current;
    ShowCurrent();
}

void CRecordEditorDlg::AddRecordAt(std::size_t index, const char* verb) {
    CRecordList& list = List();
    CRecordUndoStep step(m_doc, m_category, index, 0);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), NewRecord(m_category));
    step.Done(StepName(verb, *list[index]), 1);
    m_current = index;
    LoadValues(*list[index]);
    ++m_counter;
    m_showingAdded = true;
    ShowValues();
    m_showingAdded = false;
    m_doc.SetModifiedFlag();
    GotoDlgCtrl(GetDlgItem(m_dateBoxId));
}

void CRecordEditorDlg::OnNew() {
    if (MayLeaveRecord()) {
        AddRecordAt(List().size(), "New");
    }
}

void CRecordEditorDlg::OnInsert() {
    if (MayLeaveRecord()) {
        AddRecordAt(m_current + 1, "Insert");
    }
}

void CRecordEditorDlg::OnDelete() {
    CRecordList& list = List();
    m_doc.SetModifiedFlag();
    const std::string name = StepName("Delete", *list.at(m_current));
    CRecordUndoStep step(m_doc, m_category, m_current, 1);
    if (m_current == 0) {
        // The first record always stays: it is blanked instead.
        LoadValues(*NewRecord(m_category));
        StoreValues(*list.front());
        step.Done(name, 1);
        ShowValues();
        OnNext();
        return;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(m_current));
    step.Done(name, 0);
    --m_current;
    --m_counter;
    ShowCurrent();
}

DlgControl SaveButton(int x, int y) {
    return Button(IDC_EDITOR_SAVE, "&Save", x, y);
}

DlgControl PreviousButton(int x, int y, int cx) {
    return Button(IDC_EDITOR_PREVIOUS, "&Previous", x, y, cx);
}

DlgControl NextButton(int x, int y, int cx) {
    return Button(IDC_EDITOR_NEXT, "Ne&xt", x, y, cx);
}

DlgControl NewButton(int x, int y) {
    return Button(IDC_EDITOR_NEW, "&New", x, y);
}

DlgControl DeleteButton(int x, int y) {
    return Button(IDC_EDITOR_DELETE, "&Delete", x, y);
}

DlgControl InsertButton(int x, int y, std::string text) {
    return Button(IDC_EDITOR_INSERT, std::move(text), x, y);
}

DlgControl DoneButton(int x, int y, bool isDefault) {
    return Button(IDC_EDITOR_DONE, "D&one", x, y, 50, 14, kTabStop | (isDefault ? kDefault : 0u));
}

DlgControl CounterLabel(int x, int y) {
    return Label("No. of Records:", x, y, 56, kAlignRight);
}

DlgControl CounterBox(int x, int y, int cx) {
    return EditBox(IDC_EDITOR_COUNTER, x, y, cx, 13, kStyleNone);
}

DlgControl CurrencyList(int x, int y, int cx, int cy) {
    return ComboList(IDC_EDITOR_CURRENCY, x, y, cx, cy, CurrencyListItems(), kTabStop | kSorted);
}

DlgControl ProjectBox(int x, int y, int cx, int cy) {
    return ComboEdit(IDC_EDITOR_PROJECT, x, y, cx, cy, {"1", "2", "3", "4", "5"},
                     kTabStop | kSorted);
}
