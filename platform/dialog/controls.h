#pragma once

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <string>
#include <vector>

class QComboBox;

// A text box of several lines that wraps words. Typed and pasted text keeps to
// characters windows-1252 can hold, by their nearest letters. Enter starts a new line only when the
// box wants it; otherwise it goes on to the dialog.
class CMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMultiLineEdit(bool wantReturn, QWidget* parent = nullptr);

    bool WantsReturn() const { return m_wantReturn; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click into a box that holds only the blank standing for "empty"
    // selects it, so that typing replaces it.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void InsertNearest(const QString& text);

    bool m_wantReturn;
};

// A radio button or check box takes a click anywhere in the box its template
// gives it, not only on its mark and text: the box grows with the desktop's
// font, the mark and a short text less so.
class CRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
class CCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Fills an empty list with its items at once, sorted without regard to case
// (items that compare equal in their order) when sorted is true, and with no
// item chosen. One by one, each item would move the choice along and tell a
// screen reader so: hundreds of events for one currency list.
void FillList(QComboBox* combo, const std::vector<std::string>& items, bool sorted);
// The first item that begins with prefix, ignoring case; -1 for an empty prefix
// or when no item does.
int FindItemStartingWith(const QComboBox* combo, const QString& prefix);
