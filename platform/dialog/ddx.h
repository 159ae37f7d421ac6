#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QWidget;

// The controls an exchange reads and writes: a dialog's, found by their ids.
// The dialog is one; the exchange knows it only through this.
class CDlgControls {
public:
    // The control of that id, or null.
    virtual QWidget* GetDlgItem(int id) const = 0;
    // The group of radio buttons that starts with that id, or null.
    virtual QButtonGroup* RadioGroup(int id) const = 0;
    // Puts the focus on a control, as Tab would.
    virtual void GotoDlgCtrl(QWidget* control) = 0;

protected:
    ~CDlgControls() = default;
};

// One exchange of values and controls, in one direction. While reading, each
// value read is held back; the dialog commits them all only when every value
// has read and passed its check, so a failing check leaves every value as it was.
class CDataExchange {
public:
    CDataExchange(CDlgControls* dlg, bool saveAndValidate);

    const bool m_bSaveAndValidate;
    CDlgControls* const m_pDlgWnd;

    // The control of that id; checks that follow refer to it.
    QWidget* PrepareCtrl(int id);
    // As PrepareCtrl; a failing check also selects the box's whole text.
    QWidget* PrepareEditCtrl(int id);
    // Puts the focus on the prepared control and stops the exchange.
    [[noreturn]] void Fail();

    // The text the last DDX_Text or DDX_CBString read, for the check after it.
    const std::string& LastText() const { return m_lastText; }
    void SetLastText(std::string text) { m_lastText = std::move(text); }
    // Whether the box last read still holds what it was shown.
    bool LastUntouched() const { return m_lastUntouched; }
    void SetLastUntouched(bool untouched) { m_lastUntouched = untouched; }
    void Defer(std::function<void()> commit) { m_commits.push_back(std::move(commit)); }
    void Commit();

private:
    QWidget* m_lastControl = nullptr;
    bool m_lastIsEdit = false;
    std::string m_lastText;
    bool m_lastUntouched = false;
    std::vector<std::function<void()>> m_commits;
};

// Thrown by Fail; UpdateData catches it.
struct CUserException {};

// Text box (single or multi-line; a multi-line box's line breaks are CR LF in
// the value), or the text of an editable drop-down.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Counter box: an unsigned whole number from 0 to 65535, blanks and tabs
// around it allowed; otherwise "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int id, std::uint16_t& value);
// The text just read holds at most maxChars windows-1252 characters; otherwise
// "Please enter no more than %1 characters.". A longer text the box was shown
// (from the trip) and still holds passes: it is kept as it stands.
void DDV_MaxChars(CDataExchange* pDX, int maxChars);
// Drop-down list or editable drop-down. Showing selects the first item that
// begins with the value, ignoring case; when none does, a list keeps its
// selection and an editable drop-down shows the value. Reading takes the
// chosen item ("" when none is) or the editable box's text.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
// What a drop-down list does when it is shown a blank value (" " or "").
enum class BlankShown {
    KeepsChoice, // the list keeps the item it showed, and reading gives that item
    ChoosesNone, // nothing is selected, and reading gives the blank back
};
// Drop-down list that gives back what it was shown unless the user chooses
// another item. Showing selects the item equal to the value, letter for
// letter; a value no item equals is shown as it stands, as an extra item at
// the top of the list (replacing the one an earlier value put there). Reading
// takes the chosen item ("" when none is).
void DDX_CBStringExact(CDataExchange* pDX, int id, std::string& value, BlankShown blank);
// Stops the exchange at the control just read, as a failing check does: shows
// the message in an exclamation box and puts the focus on the control (a text
// box with its text selected). For checks of a dialog's own.
[[noreturn]] void DDV_Refuse(CDataExchange* pDX, const std::string& message);
// Check box: 0 clear, 1 checked.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// A group of radio buttons starting at firstId: the index of the selected one
// in template order, -1 for none.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
