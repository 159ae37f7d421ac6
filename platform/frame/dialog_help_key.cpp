#include "platform/frame/dialog_help_key.h"

#include "platform/dialog/dialog.h"
#include "platform/help/help.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

CDialogHelpKey::CDialogHelpKey() {
    qApp->installEventFilter(this);
}

CDialogHelpKey::~CDialogHelpKey() {
    qApp->removeEventFilter(this);
}

QString CDialogHelpKey::TopicOf(const QWidget* window) {
    if (window == nullptr || !window->isModal()) {
        return QString();
    }
    if (const auto* dialog = dynamic_cast<const CDialog*>(window)) {
        return DialogHelpTopic(dialog->Template().id);
    }
    if (qobject_cast<const QFileDialog*>(window) != nullptr) {
        return "files";
    }
    if (qobject_cast<const QFontDialog*>(window) != nullptr) {
        return "fonts";
    }
    if (qobject_cast<const QPrintDialog*>(window) != nullptr ||
        qobject_cast<const QPageSetupDialog*>(window) != nullptr) {
        return "print";
    }
    if (qobject_cast<const QMessageBox*>(window) != nullptr) {
        return "messages";
    }
    return QString();
}

bool CDialogHelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || widget == nullptr) {
        return false;
    }
    const QString topic = TopicOf(widget->window());
    if (topic.isEmpty()) {
        return false;
    }
    ShowHelp(topic);
    return true;
}
