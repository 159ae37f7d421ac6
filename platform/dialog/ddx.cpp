#include "platform/dialog/ddx.h"

#include "platform/base/translations.h"
#include "platform/dialog/controls.h"
#include "platform/dialog/dialog_text.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/cp1252_qt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <stdexcept>

namespace {

QString LineBreaksForShowing(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string LineBreaksForStoring(QString text) {
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return Cp1252FromQString(text);
}

// The text a box holds; a box of several lines gives it raw, with its
// no-break spaces, and with paragraph separators for its line breaks.
QString BoxText(const QWidget* w) {
    if (auto* edit = dynamic_cast<const QLineEdit*>(w)) {
        return edit->text();
    }
    if (auto* multi = dynamic_cast<const QPlainTextEdit*>(w)) {
        return multi->document()->toRawText();
    }
    if (auto* combo = dynamic_cast<const QComboBox*>(w)) {
        return combo->currentText();
    }
    throw std::logic_error("DDX_Text on a control that holds no text");
}

// What a text box was last shown: the value, byte for byte, and the box's
// text right after. A box can show some values only one way (a line break
// written as CR or LF alone looks like CR LF), so reading a box whose text is
// still what it was shown gives back the value itself.
const char* const kShownValue = "kelvoraShownValue";
const char* const kShownText = "kelvoraShownText";

bool StillAsShown(const QWidget* w) {
    const QVariant shown = w->property(kShownText);
    return shown.isValid() && shown.toString() == BoxText(w);
}

std::string ReadText(const QWidget* w) {
    const QString text = BoxText(w);
    if (StillAsShown(w)) {
        return w->property(kShownValue).toByteArray().toStdString();
    }
    if (dynamic_cast<const QPlainTextEdit*>(w)) {
        // The raw text: the plain one would turn no-break spaces into blanks.
        return LineBreaksForStoring(text);
    }
    return Cp1252FromQString(text);
}

void ShowText(QWidget* w, const std::string& value) {
    const QString text = QStringFromCp1252(value);
    if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(w)) {
        multi->setPlainText(LineBreaksForShowing(text));
    } else if (auto* combo = dynamic_cast<QComboBox*>(w)) {
        combo->setEditText(text);
    } else {
        throw std::logic_error("DDX_Text on a control that holds no text");
    }
    w->setProperty(kShownValue, QByteArray::fromStdString(value));
    w->setProperty(kShownText, BoxText(w));
}

template <class W> W* Control(CDataExchange* pDX, int id, const char* what) {
    auto* w = dynamic_cast<W*>(pDX->PrepareCtrl(id));
    if (!w) {
        throw std::logic_error(what);
    }
    return w;
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

// An unsigned whole number from 0 to 65535 with blanks and tabs around it.
bool ParseCounter(const std::string& text, std::uint16_t& out) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlankOrTab(text[b])) {
        ++b;
    }
    while (e > b && IsBlankOrTab(text[e - 1])) {
        --e;
    }
    if (b == e) {
        return false;
    }
    unsigned long n = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        n = n * 10 + static_cast<unsigned long>(text[i] - '0');
        if (n > 65535) {
            return false;
        }
    }
    out = static_cast<std::uint16_t>(n);
    return true;
}

// Marks the item a value outside the list put at the top of it.
constexpr int kExtraItemRole = Qt::UserRole + 1;

int ExtraItem(const QComboBox* combo) {
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, kExtraItemRole).toBool()) {
            return i;
        }
    }
    return -1;
}

void ShowExactItem(QComboBox* combo, const QString& text) {
    const int extra = ExtraItem(combo);
    for (int i = 0; i < combo->count(); ++i) {
        if (i != extra && combo->itemText(i) == text) {
            combo->setCurrentIndex(i);
            if (extra >= 0) {
                combo->removeItem(extra);
            }
            return;
        }
    }
    if (extra >= 0) {
        combo->setItemText(extra, text);
    } else {
        combo->insertItem(0, text);
        combo->setItemData(0, true, kExtraItemRole);
    }
    combo->setCurrentIndex(extra >= 0 ? extra : 0);
}

void ChooseNone(QComboBox* combo) {
    combo->setCurrentIndex(-1);
    if (const int extra = ExtraItem(combo); extra >= 0) {
        combo->removeItem(extra);
    }
}

} // namespace

CDataExchange::CDataExchange(CDlgControls* dlg, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}

QWidget* CDataExchange::PrepareCtrl(int id) {
    QWidget* w = m_pDlgWnd->GetDlgItem(id);
    if (!w) {
        throw std::logic_error("data exchange with a control the dialog does not have");
    }
    m_lastControl = w;
    m_lastIsEdit = false;
    m_lastUntouched = false;
    return w;
}

QWidget* CDataExchange::PrepareEditCtrl(int id) {
    QWidget* w = PrepareCtrl(id);
    m_lastIsEdit = true;
    return w;
}

void CDataExchange::Fail() {
    if (m_lastControl) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (m_lastIsEdit) {
            m_pDlgWnd->GotoDlgCtrl(m_lastControl);
        }
    }
    throw CUserException{};
}

void CDataExchange::Commit() {
    for (auto& commit : m_commits) {
        commit();
    }
    m_commits.clear();
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    QWidget* w = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        ShowText(w, value);
        return;
    }
    TellReplaced(w);
    std::string text = ReadText(w);
    pDX->SetLastText(text);
    pDX->SetLastUntouched(StillAsShown(w));
    pDX->Defer([&value, text = std::move(text)] { value = text; });
}

void DDX_Text(CDataExchange* pDX, int id, std::uint16_t& value) {
    auto* edit = dynamic_cast<QLineEdit*>(pDX->PrepareEditCtrl(id));
    if (!edit) {
        throw std::logic_error("counter exchange with a control that is no text box");
    }
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    std::uint16_t n = 0;
    const std::string text = Cp1252FromQString(edit->text());
    if (!ParseCounter(text, n)) {
        AfxMessageBox(TranslateUtf8("CDataExchange", "Please enter an integer."), MsgIcon::None);
        pDX->Fail();
    }
    pDX->SetLastText(text);
    pDX->Defer([&value, n] { value = n; });
}

void DDV_MaxChars(CDataExchange* pDX, int maxChars) {
    if (!pDX->m_bSaveAndValidate) {
        return;
    }
    if (pDX->LastUntouched() || pDX->LastText().size() <= static_cast<std::size_t>(maxChars)) {
        return;
    }
    const QString message =
        Translate("CDataExchange", "Please enter no more than %1 characters.").arg(maxChars);
    AfxMessageBox(message.toStdString(), MsgIcon::Exclamation);
    pDX->Fail();
}

void DDV_Refuse(CDataExchange* pDX, const std::string& message) {
    AfxMessageBox(message, MsgIcon::Exclamation);
    pDX->Fail();
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value) {
    auto* combo = Control<QComboBox>(pDX, id, "DDX_CBString on a control that is no combo box");
    if (!pDX->m_bSaveAndValidate) {
        const int found = FindItemStartingWith(combo, QStringFromCp1252(value));
        if (found >= 0) {
            combo->setCurrentIndex(found);
        } else if (combo->isEditable()) {
            combo->setEditText(QStringFromCp1252(value));
        }
        combo->setProperty(kShownText, combo->currentText());
        return;
    }
    std::string text;
    if (combo->isEditable()) {
        TellReplaced(combo);
        text = Cp1252FromQString(combo->currentText());
    } else if (combo->currentIndex() >= 0) {
        text = Cp1252FromQString(combo->itemText(combo->currentIndex()));
    }
    pDX->SetLastText(text);
    pDX->SetLastUntouched(StillAsShown(combo));
    pDX->Defer([&value, text = std::move(text)] { value = text; });
}

void DDX_CBStringExact(CDataExchange* pDX, int id, std::string& value, BlankShown blank) {
    auto* combo =
        Control<QComboBox>(pDX, id, "DDX_CBStringExact on a control that is no combo box");
    const char* const shownBlank = "kelvoraShownBlank";
    if (pDX->m_bSaveAndValidate) {
        std::string text;
        if (combo->currentIndex() >= 0) {
            text = Cp1252FromQString(combo->itemText(combo->currentIndex()));
        } else {
            text = combo->property(shownBlank).toString().toStdString();
        }
        pDX->SetLastText(text);
        pDX->Defer([&value, text = std::move(text)] { value = text; });
        return;
    }
    combo->setProperty(shownBlank, QVariant());
    if (!value.empty() && value != " ") {
        ShowExactItem(combo, QStringFromCp1252(value));
    } else if (blank == BlankShown::ChoosesNone) {
        ChooseNone(combo);
        combo->setProperty(shownBlank, QString::fromStdString(value));
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* box = Control<QCheckBox>(pDX, id, "DDX_Check on a control that is no check box");
    if (!pDX->m_bSaveAndValidate) {
        box->setChecked(value != 0);
        return;
    }
    const int checked = box->isChecked() ? 1 : 0;
    pDX->Defer([&value, checked] { value = checked; });
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    Control<QRadioButton>(pDX, firstId, "DDX_Radio on a control that is no radio button");
    QButtonGroup* group = pDX->m_pDlgWnd->RadioGroup(firstId);
    const QList<QAbstractButton*> buttons = group->buttons();
    if (!pDX->m_bSaveAndValidate) {
        // An exclusive group cannot be cleared button by button.
        group->setExclusive(false);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            buttons[i]->setChecked(i == value);
        }
        group->setExclusive(true);
        return;
    }
    int selected = -1;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            selected = static_cast<int>(i);
        }
    }
    pDX->Defer([&value, selected] { value = selected; });
}
