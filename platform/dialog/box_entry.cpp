#include "platform/dialog/box_entry.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kBlankText = QStringLiteral(" ");

bool ByKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

bool IsStrayAltKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) {
        return false;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void SelectOnEntry(QObject* watched, const QEvent* event) {
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (!focusIn && event->type() != QEvent::MouseButtonRelease) {
        return;
    }
    const bool byKeyboard = focusIn && ByKeyboard(static_cast<const QFocusEvent*>(event)->reason());
    QObject* box = watched;
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        box = combo->lineEdit();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        if (edit->text() == kBlankText) {
            edit->selectAll();
        }
        return;
    }
    // A box of several lines selects its blank after a click itself
    // (CMultiLineEdit), since its clicks go to its viewport.
    auto* multi = qobject_cast<QPlainTextEdit*>(box);
    if (multi && focusIn && (byKeyboard || multi->toPlainText() == kBlankText)) {
        multi->selectAll();
    }
}
