#include "platform/dialog/dialog_accessible.h"

#include "platform/dialog/dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

bool IsInput(const DlgControl& c) {
    switch (c.kind) {
    case DlgKind::Edit:
    case DlgKind::ComboList:
    case DlgKind::ComboEdit:
    case DlgKind::Table:
        return true;
    case DlgKind::CheckBox:
    case DlgKind::RadioButton:
        // A button with a text of its own is named by it.
        return QString::fromStdString(c.text).trimmed().isEmpty();
    default:
        return false;
    }
}

// Qt names a combo box after the item it shows on this desktop and leaves the
// label to a relation, so a list with nothing chosen has no name at all and one
// without a label can never be named. This one is named like any other control
// (its name, or its buddy label) and shows its item as its value.
class CComboAccessible : public QAccessibleWidget {
public:
    explicit CComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool open = Combo()->view()->isVisible();
        s.expandable = true;
        s.expanded = open;
        s.collapsed = !open;
        s.editable = Combo()->isEditable();
        return s;
    }

    // The list, then the text box of a combo box one can type into.
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Combo()->view());
        }
        if (index == 1 && Combo()->isEditable()) {
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == Combo()->view()) {
            return 0;
        }
        if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) {
            return 1;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (QLineEdit* edit = Combo()->lineEdit();
            edit != nullptr && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y)))) {
            return child(1);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (Combo()->view()->isVisible()) {
            Combo()->hidePopup();
        } else {
            Combo()->showPopup();
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == showMenuAction()) {
            return {QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText)};
        }
        return {};
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* DialogControlFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox")) {
        return nullptr;
    }
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo == nullptr || qobject_cast<CDialog*>(combo->parentWidget()) == nullptr) {
        return nullptr;
    }
    return new CComboAccessible(combo);
}

} // namespace

QString WithoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

void TieLabels(const std::vector<DlgControl>& controls, const std::vector<QWidget*>& widgets) {
    std::vector<QLabel*> labels; // those since the last control that is not a label
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        const DlgControl& c = controls[i];
        QWidget* w = widgets[i];
        if (c.kind == DlgKind::Label) {
            labels.push_back(static_cast<QLabel*>(w));
            continue;
        }
        if (IsInput(c)) {
            QStringList described;
            for (QLabel* label : labels) {
                label->setBuddy(w);
                described << WithoutMnemonic(label->text()).trimmed();
            }
            if (!c.name.empty()) {
                w->setAccessibleName(QString::fromStdString(c.name));
            } else if (!described.isEmpty()) {
                w->setAccessibleName(described.takeFirst());
            }
            described.removeAll(QString());
            if (!described.isEmpty()) {
                w->setAccessibleDescription(described.join(QLatin1Char(' ')));
            }
            // The text box of a combo box one types into is part of it.
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
                combo->lineEdit()->setAccessibleName(w->accessibleName());
            }
        }
        labels.clear();
    }
}

void InstallDialogAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&DialogControlFactory);
        return true;
    }();
    (void)installed;
}
