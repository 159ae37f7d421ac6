#include "dialogs/currency_list.h"

#include "model/trip/currency_table.h"
#include "platform/gdi/cp1252_qt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

QString CodeOf(const QString& name) {
    const CurrencyEntry* entry = FindCurrencyByName(Cp1252FromQString(name));
    return entry ? QString::fromLatin1(entry->isoCode.data(),
                                       static_cast<qsizetype>(entry->isoCode.size()))
                 : QString();
}

QString WithCode(const QString& name) {
    const QString code = CodeOf(name);
    return code.isEmpty() ? name : name + QStringLiteral(" (") + code + QStringLiteral(")");
}

class CCodeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = WithCode(option->text);
    }
};

bool IsUpperCode(const QString& typed) {
    if (typed.size() != 3) {
        return false;
    }
    for (QChar c : typed) {
        if (c < QChar('A') || c > QChar('Z')) {
            return false;
        }
    }
    return true;
}

// The item typed text chooses: a code in capitals first ("MAD" is the
// Morocco dirham, though "Madagascar ariary" begins with it), then the first
// name that begins with it, then the first code that does; -1 for none.
int ItemTyped(const QComboBox* list, const QString& typed) {
    if (IsUpperCode(typed)) {
        for (int i = 0; i < list->count(); ++i) {
            if (CodeOf(list->itemText(i)) == typed) {
                return i;
            }
        }
    }
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            return i;
        }
    }
    for (int i = 0; i < list->count(); ++i) {
        const QString code = CodeOf(list->itemText(i));
        if (!code.isEmpty() && code.startsWith(typed, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}

// Typing into the closed list: the keys typed in quick succession make one
// search, as in any list.
class CCurrencyTyping : public QObject {
public:
    explicit CCurrencyTyping(QComboBox* list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_list || event->type() != QEvent::KeyPress || m_list->view()->isVisible()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier ||
            text.size() != 1 || !text.at(0).isPrint()) {
            return false;
        }
        if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval()) {
            m_typed.clear();
        }
        // A blank drops the list open, unless it is part of a name being typed.
        if (text == QStringLiteral(" ") && m_typed.isEmpty()) {
            return false;
        }
        m_typing.start();
        m_typed += text;
        int found = ItemTyped(m_list, m_typed);
        if (found < 0 && m_typed.size() > 1) {
            m_typed = text;
            found = ItemTyped(m_list, m_typed);
        }
        if (found >= 0 && found != m_list->currentIndex()) {
            m_list->setCurrentIndex(found);
            emit m_list->activated(found);
        }
        return true;
    }

private:
    QComboBox* m_list;
    QString m_typed;
    QElapsedTimer m_typing;
};

} // namespace

void MakeCurrencyList(QComboBox* list) {
    list->view()->setItemDelegate(new CCodeDelegate(list->view()));
    list->installEventFilter(new CCurrencyTyping(list));
    // The dropped list is as wide as its longest name with its code.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        widest =
            std::max(widest, list->fontMetrics().horizontalAdvance(WithCode(list->itemText(i))));
    }
    const int margins = 4 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    list->view()->setMinimumWidth(widest + margins);
}
