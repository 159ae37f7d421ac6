/*
 * Fits the text of dialog boxes to the cp1252 character set and tells the user once per box when
 * characters had to be replaced. The validator rewrites the input on each check and marks its
 * parent widget if anything was lost. When focus later leaves a marked box, a queued call shows
 * the message with the text the box then holds. The mark is a property on the widget that only
 * moves from 0 to 1 to 2, so a box that has told stays silent.
 */
#include "platform/dialog/dialog_text.h"

#include "model/text/cp1252.h"
#include "model/text/cp1252_nearest.h"
#include "platform/base/translations.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/cp1252_qt.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace {

// 1 once a box's characters were replaced, 2 once it said so.
const char* const kReplaced = "kelvoraReplaced";

// The box that holds the text: an editable list's line.
QWidget* TextBox(QObject* watched) {
    // A list that is not editable has no line, so this gives null and the callers stop there.
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        return combo->lineEdit();
    }
    return qobject_cast<QWidget*>(watched);
}

bool Representable(char32_t cp) {
    return CodePointToCp1252(cp).has_value();
}

QString OneLine(QString text) {
    // The pair goes first, so "a\r\nb" becomes "a b" with one space, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar breaking : {QChar('\r'), QChar('\n'), QChar(QChar::LineSeparator),
                           QChar(QChar::ParagraphSeparator)}) {
        text.replace(breaking, QChar(' '));
    }
    return text;
}

QString BoxText(const QWidget* box) {
    if (auto* edit = qobject_cast<const QLineEdit*>(box)) {
        return edit->text();
    }
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(box)) {
        return multi->toPlainText();
    }
    return {};
}

} // namespace

// Adds to replaced without resetting it, so one counter can span several calls; line breaks turned
// into spaces are not counted.
QString NearestCp1252(const QString& text, bool oneLine, qsizetype& replaced) {
    const QString lines = oneLine ? OneLine(text) : text;
    if (IsCp1252(lines)) {
        return lines;
    }
    std::size_t count = 0;
    const std::string bytes = Utf8ToCp1252Nearest(lines.toStdString(), count);
    replaced += static_cast<qsizetype>(count);
    return QStringFromCp1252(bytes);
}

bool IsCp1252(const QString& text) {
    for (char32_t cp : text.toUcs4()) {
        if (!Representable(cp)) {
            return false;
        }
    }
    return true;
}

void MarkReplaced(QWidget* box) {
    if (box && box->property(kReplaced).toInt() == 0) {
        box->setProperty(kReplaced, 1);
    }
}

void TellReplaced(QWidget* box) {
    box = TextBox(box);
    if (!box || box->property(kReplaced).toInt() != 1) {
        return;
    }
    // Set before the message opens, so a focus change meanwhile, or a second queued call, finds 2
    // and shows nothing.
    box->setProperty(kReplaced, 2);
    AfxMessageBox(Translate("CDialog", "This box now holds \"%1\": characters that a trip cannot "
                                       "hold became their nearest letters, or \"?\" where no "
                                       "letter is near.")
                      .arg(BoxText(box))
                      .toStdString(),
                  MsgIcon::Information);
}

void TellOnLeaving(QObject* watched, const QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return;
    }
    QWidget* box = TextBox(watched);
    if (!box || box->property(kReplaced).toInt() != 1) {
        return;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason) {
        // The mark stays at 1, so a later departure by key or mouse still tells.
        return;
    }
    // After the focus has moved on, so that the message gives it back there.
    QTimer::singleShot(0, box, [guarded = QPointer<QWidget>(box)] {
        if (guarded) {
            TellReplaced(guarded);
        }
    });
}

// Repairs the input instead of refusing it, hence always Acceptable. Converting each side of the
// cursor separately gives its new place: "a\r\nb" with pos 3 becomes "a b" with pos 2.
QValidator::State CCp1252Validator::validate(QString& input, int& pos) const {
    qsizetype replaced = 0;
    // The cursor keeps its place among the characters as they became.
    const QString before = NearestCp1252(input.left(pos), true, replaced);
    const QString after = NearestCp1252(input.mid(pos), true, replaced);
    input = before + after;
    pos = static_cast<int>(before.size());
    if (replaced > 0) {
        // The parent must be the text box itself, for an editable list its line, since that is
        // where the mark is read.
        MarkReplaced(qobject_cast<QWidget*>(parent()));
    }
    return Acceptable;
}
