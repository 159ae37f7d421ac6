#pragma once

#include "model/trip/category.h"
#include "model/trip/records.h"
#include "platform/dialog/dialog.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CKelvoraDoc;

// Button ids shared by the five record editors.
enum : int {
    IDC_EDITOR_PREVIOUS = 1008,
    IDC_EDITOR_NEXT = 1009,
    IDC_EDITOR_DELETE = 1011,
    IDC_EDITOR_NEW = 1062,
    IDC_EDITOR_SAVE = 1063,
    IDC_EDITOR_COUNTER = 1067,
    IDC_EDITOR_INSERT = 1071,
    IDC_EDITOR_DONE = 2,
};

inline const std::string kEditorCaption = "Kelvora";
inline const std::string kFirstRecordMessage = "This is the first record!";
inline const std::string kLastRecordMessage = "This is the last record!";
inline const std::string kSaveRecordQuestion = "Save changes to this record?";

// How an editor's input control shows and reads its value.
enum class BoxKind {
    Text,    // text box
    Amount,  // text box whose text must read whole as a number
    List,    // drop-down list the user can only choose from
    Combo,   // drop-down the user can also type into
    Counter, // the "No. of Records:" box, which holds the record counter
};

inline constexpr int kAnyLength = 0;

// An input control as the exchange sees it.
struct BoxSpec {
    int id;
    BoxKind kind;
    int maxChars;
};

// A box filled from what a receipt says, as if the user had typed it: the
// text, and the line of the receipt it came from (both UTF-8). An empty text
// leaves the box empty.
struct FilledBox {
    std::string text;
    std::string source;
};

// The boxes of a new record filled from a receipt: the currency is a name of
// the editor's list (one it does not offer is shown as it stands), the
// receipt number the one its file is attached under.
struct ReceiptFill {
    FilledBox date, amount, currency, merchant, receipt;
};

// What the five record editors share: browsing one category list of the trip
// and changing it in place. Each editor adds its template and the table of its
// controls (CRecordEditorFor).
class CRecordEditorDlg : public CDialog {
    Q_OBJECT
public:
    // Opens the editor at a record: makes it current, copies its edited fields
    // into the values and sets the counter to the number of records.
    void OpenAt(std::size_t index);

    void SetCurrentPosition(std::size_t index) { m_current = index; }
    std::size_t GetCurrentPosition() const { return m_current; }
    void SetRecordCounter(std::uint16_t counter) { m_counter = counter; }
    std::uint16_t GetRecordCounter() const { return m_counter; }
    Category GetCategory() const { return m_category; }

    // Opens the editor on the blank record at index, just added, with its
    // boxes filled as if the user had typed them, so that closing asks to
    // save. The editor then keeps to that record: Previous, Next, New, Insert
    // and Delete are off.
    void OpenOnFilledRecord(std::size_t index, ReceiptFill fill);
    // Whether Save stored the boxes into the current record since it opened.
    bool Saved() const { return m_saved; }

    // Copies a record's edited fields (all but the base-currency amount) into
    // the values, or the values into a record's edited fields.
    virtual void LoadValues(const CRecord& record) = 0;
    virtual void StoreValues(CRecord& record) const = 0;

protected:
    CRecordEditorDlg(CKelvoraDoc& doc, Category category, DlgTemplate tpl, int dateBoxId,
                     QWidget* parent);

    bool OnInitDialog() override;
    // Enter in the Transport editor, which has no default button.
    void OnOK() override;
    // Done, Escape and the close box.
    void OnCancel() override;

    // Exchanges one control with its value (the counter for the counter box)
    // and checks it.
    void ExchangeBox(CDataExchange* pDX, const BoxSpec& box, std::string* value);
    // After every box has been read: refuses an amount that makes too much in
    // the base currency at the rate of the currency read.
    void CheckInBase(CDataExchange* pDX);
    // The input controls in exchange order.
    virtual std::vector<int> BoxIds() const = 0;
    // The boxes a receipt fills, with the longest text each takes; id 0 for
    // a box the editor does not have.
    struct FillableBox {
        int id = 0;
        int maxChars = kAnyLength;
    };
    struct ReceiptBoxes {
        FillableBox date, amount, currency, merchant, receipt;
    };
    virtual ReceiptBoxes BoxesForReceipt() const = 0;

    std::uint16_t m_counter = 0;

private:
    CRecordList& List();
    // Shows the values in the controls; what they show then is what the
    // current record holds.
    void ShowValues();
    void ShowCurrent();
    void Tell(const std::string& text);
    // Adds a blank record at index; verb names the undo step ("New").
    void AddRecordAt(std::size_t index, const char* verb);
    // "Delete Meals record 03/05/96": the undo step of a change to record.
    std::string StepName(const char* verb, const CRecord& record) const;
    std::vector<QString> BoxTexts() const;
    // Puts the receipt's texts into the boxes, after they showed the record.
    void FillFromReceipt();
    // Whether the editor may close or show another record: at once when the
    // boxes show what the current record holds, otherwise as the user answers
    // "Save changes to this record?" (Yes saves first, and a failed check
    // keeps the record shown).
    bool MayLeaveRecord();

    bool Save();
    void OnSave() { Save(); }
    void OnPrevious();
    void OnNext();
    void OnNew();
    void OnInsert();
    void OnDelete();

    CKelvoraDoc& m_doc;
    Category m_category;
    int m_dateBoxId;
    std::size_t m_current = 0;
    bool m_showingAdded = false;
    std::vector<QString> m_shown;             // the boxes' texts when they matched the record
    std::pair<int, std::string> m_readAmount; // the Amount box and its text, as last read
    std::string m_readCurrency;
    std::optional<ReceiptFill> m_fill;
    bool m_saved = false;
};

// Controls every record editor has, for the editors' templates.
DlgControl SaveButton(int x, int y);
DlgControl PreviousButton(int x, int y, int cx = 50);
DlgControl NextButton(int x, int y, int cx = 50);
DlgControl NewButton(int x, int y);
DlgControl DeleteButton(int x, int y);
DlgControl InsertButton(int x, int y, std::string text = "&Insert");
DlgControl DoneButton(int x, int y, bool isDefault = true);
DlgControl CounterLabel(int x, int y);
DlgControl CounterBox(int x, int y, int cx);
// The transaction currency list, 1007.
DlgControl CurrencyList(int x, int y, int cx, int cy);
// The project/client box, 1086: "1" to "5", or anything typed.
DlgControl ProjectBox(int x, int y, int cx, int cy);

enum : int { IDC_EDITOR_CURRENCY = 1007, IDC_EDITOR_PROJECT = 1086 };
