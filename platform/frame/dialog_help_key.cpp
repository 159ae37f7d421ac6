#include "platform/frame/dialog_help_key.h"

#include "platform/dialog/dialog.h"
#include "platform/help/help.h"
#include "platform/print/print_setup_dialog.h"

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
        qobject_cast<const QPageSetupDialog*>(window) != nullptr ||
        qobject_cast<const CPrintSetupDialog*>(window) != nullptr) {
        return "print";
    }
    if (qobject_cast<const QMessageBox*>(window) != nullptr) {
        return "messages";
    }
    // A dialog opened from another one (the print dialog's Properties) is
    // part of the dialog that opened it.
    const QWidget* owner = window->parentWidget();
    return owner != nullptr ? TopicOf(owner->window()) : QString();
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
