#include "platform/dialog/message_box.h"

#include "platform/base/resource_registry.h"
#include "platform/base/string_ids.h"
#include "platform/dialog/dialog_owner.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

std::string AppName() {
    std::string name = LoadResourceString(IDS_APP_NAME);
    // A tool that registered no strings still names itself.
    return name.empty() ? QGuiApplication::applicationDisplayName().toStdString() : name;
}

// Window managers draw a title in bold and put the window's buttons beside
// it: the box is made at least that wide, so its caption is never cut short.
void FitCaption(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + buttons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

MsgResult MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                     MsgIcon icon, MsgButtons buttons) {
    if (owner == nullptr) {
        owner = DialogOwner();
    }
    QMessageBox box(ToQt(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoNoDefault) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    FitCaption(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        switch (buttons) {
        case MsgButtons::YesNoCancel:
            return MsgResult::Cancel;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoNoDefault:
            return MsgResult::No;
        case MsgButtons::Ok:
            break;
        }
        return MsgResult::Ok;
    }
}

MsgResult AfxMessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons) {
    return MessageBox(DialogOwner(), text, AppName(), icon, buttons);
}

int AfxChoiceBox(const std::string& text, MsgIcon icon, const std::vector<std::string>& buttons,
                 int defaultButton, int escapeButton) {
    QMessageBox box(ToQt(icon), QString::fromStdString(AppName()), QString::fromStdString(text),
                    QMessageBox::NoButton, DialogOwner());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> pushButtons;
    for (const std::string& label : buttons) {
        pushButtons.push_back(
            box.addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
    }
    const auto at = [&](int index) -> QPushButton* {
        return index >= 0 && static_cast<std::size_t>(index) < pushButtons.size()
                   ? pushButtons[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    box.setDefaultButton(at(defaultButton));
    box.setEscapeButton(at(escapeButton));
    FitCaption(box);
    box.exec();
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) {
            return static_cast<int>(i);
        }
    }
    return escapeButton;
}
