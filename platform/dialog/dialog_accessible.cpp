#include "platform/dialog/dialog_accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

bool IsInput(const DlgControl& c) {
    switch (c.kind) {
    case DlgKind::Edit:
    case DlgKind::ComboList:
    case DlgKind::ComboEdit:
    case DlgKind::TreeList:
    case DlgKind::Table:
    case DlgKind::TableView:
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
// (its name, or its buddy label); the item it shows is its value and its text,
// which is where screen readers look for what a combo box shows.
class CComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Shown();
        }
        return QAccessibleWidget::text(t);
    }

    // The text interface: the item shown, read-only.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString shown = Shown();
        if (endOffset < 0 || endOffset > shown.size()) {
            endOffset = static_cast<int>(shown.size());
        }
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    // No attributes anywhere: one plain run over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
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
    QString Shown() const {
        return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
    }
};

// A reader hears a new choice as the combo box's text changing.
void TellTextChanges(QComboBox* combo) {
    auto shown = std::make_shared<QString>(combo->currentText());
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo, shown](const QString& now) {
                         if (QAccessible::isActive()) {
                             QAccessibleTextUpdateEvent changed(combo, 0, *shown, now);
                             QAccessible::updateAccessibility(&changed);
                         }
                         *shown = now;
                     });
}

QAccessibleInterface* DialogControlFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox")) {
        return nullptr;
    }
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo == nullptr || combo->parentWidget() == nullptr ||
        !combo->parentWidget()->inherits("CDialog")) {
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
                // Readers take a buddy label before the name; a control named
                // in the template keeps its labels as a description only.
                if (c.name.empty()) {
                    label->setBuddy(w);
                }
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
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // The text box of a combo box one types into is part of it and
                // tells its own changes.
                if (combo->lineEdit() != nullptr) {
                    combo->lineEdit()->setAccessibleName(w->accessibleName());
                } else {
                    TellTextChanges(combo);
                }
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
