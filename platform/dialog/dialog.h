#pragma once

#include "platform/base/cmd_target.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/dialog_template.h"
#include "platform/dialog/dialog_units.h"

#include <QDialog>
#include <map>
#include <vector>

class CDataExchange;
class QButtonGroup;

// A modal dialog built from a template in dialog units. Controls are known by
// their ids; the Tab key follows the template's order; Enter presses the
// focused push button, else the default button, else sends IDOK; Escape and
// the close box send IDCANCEL. An Alt key that no control takes only beeps,
// and a box holding the blank " " is selected however it is entered (see
// box_entry.h). Every push button, check box and radio button sends its id as
// a command when clicked: register handlers with OnCommand in the
// constructor. IDOK runs OnOK and IDCANCEL OnCancel unless replaced.
class CDialog : public QDialog, public CCmdTarget, public CDlgControls {
    Q_OBJECT
public:
    explicit CDialog(DlgTemplate tpl, QWidget* parent = nullptr);
    ~CDialog() override;

    // Creates the window's controls, runs OnInitDialog and runs the dialog
    // until EndDialog; returns what EndDialog was given (IDOK, IDCANCEL, ...).
    int DoModal();
    // Creates the controls, runs OnInitDialog and shows the dialog without
    // waiting, for pictures of it.
    void Create();
    void EndDialog(int result);

    // The control of that id, or null (also before the controls exist).
    QWidget* GetDlgItem(int id) const override;
    template <class W> W* GetDlgItemAs(int id) const { return dynamic_cast<W*>(GetDlgItem(id)); }
    // The group of radio buttons the button of that id belongs to, or null.
    QButtonGroup* RadioGroup(int id) const override;
    // Puts the keyboard focus on a control; a text box gets its whole text selected.
    void GotoDlgCtrl(QWidget* control) override;
    // Shows the values in the controls (false) or reads and checks them (true).
    // Reading commits nothing unless every value reads and passes its check;
    // returns false then, with the message shown and the failing control focused.
    bool UpdateData(bool saveAndValidate = true);

    const DlgTemplate& Template() const { return m_template; }
    const CDialogUnits& Units() const { return m_units; }

protected:
    // Shows the values; returning true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Reads and checks the values, then ends the dialog with IDOK.
    virtual void OnOK();
    // Ends the dialog with IDCANCEL.
    virtual void OnCancel();

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // A radio group that is one Tab stop, with the arrow keys inside.
    void MakeGroupOneStop(QButtonGroup* group);
    void UpdateGroupStop(QButtonGroup* group);
    QWidget* CreateControl(const DlgControl& c);
    // Keeps every label clear of the controls to its right.
    void FitLabels();
    void InitDialog();
    // What the dialog does with Enter and Escape; true when handled.
    bool DialogKey(QWidget* target, QKeyEvent* event);
    void PressDefault();

    DlgTemplate m_template;
    CDialogUnits m_units;
    std::map<int, QWidget*> m_items;
    std::map<int, QButtonGroup*> m_radioGroups;
    std::vector<QWidget*> m_tabStops;
    std::vector<QButtonGroup*> m_oneStopGroups;
    int m_defaultId = kNoId;
    bool m_created = false;
    bool m_ended = false;
    int m_result = 0;
};
