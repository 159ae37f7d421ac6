#include "platform/frame/command_actions.h"

#include <QAction>
#include <QWidget>

namespace {

constexpr const char* kGrayed = "kelvoraGrayed";
constexpr const char* kOwnText = "kelvoraOwnText";
constexpr const char* kOwnTip = "kelvoraOwnTip";

// A menu text as a tip shows it: without the mark of its mnemonic.
QString WithoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

void SetOwnText(QAction* action, const QString& text) {
    action->setText(text);
    action->setProperty(kOwnText, text);
}

// A menu item's text: what the menu shows, then the key after the tab.
struct ItemText {
    QString label;
    QKeySequence key;
};

ItemText SplitItemText(const std::string& text) {
    const QString all = MenuText(text);
    const qsizetype tab = all.indexOf('\t');
    if (tab < 0) {
        return ItemText{all, QKeySequence()};
    }
    return ItemText{all.left(tab), QKeySequence(all.mid(tab + 1), QKeySequence::PortableText)};
}

template <class Visit> void ForEachCommandItem(const std::vector<MenuItem>& items, Visit&& visit) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Popup) {
            ForEachCommandItem(item.items, visit);
        } else if (item.kind == MenuItem::Kind::Command && item.id != 0) {
            visit(item);
        }
    }
}

} // namespace

CCommandActions::CCommandActions(QWidget* window) : QObject(window), m_window(window) {}

void CCommandActions::Build(unsigned tableId) {
    for (unsigned menuId : MenuIds()) {
        ForEachCommandItem(*FindMenu(menuId), [this](const MenuItem& item) {
            const ItemText text = SplitItemText(item.text);
            auto found = m_commands.find(item.id);
            QAction* action = found != m_commands.end() ? found->second : nullptr;
            if (action == nullptr) {
                action = MakeAction(item.id, text.label);
                action->setProperty(kGrayed, item.grayed);
                m_commands[item.id] = action;
            }
            // The first item that names a key words the command.
            if (!text.key.isEmpty() && m_keys[item.id].isEmpty()) {
                SetOwnText(action, text.label);
                m_keys[item.id].append(text.key);
            }
        });
    }
    if (const AcceleratorTable* table = FindAccelerators(tableId)) {
        for (const Accelerator& accel : *table) {
            CommandAction(accel.id);
            if (!m_keys[accel.id].contains(accel.key)) {
                m_keys[accel.id].append(accel.key);
            }
        }
    }
    for (const auto& [id, action] : m_commands) {
        ApplyKeys(id);
    }
}

QAction* CCommandActions::Action(unsigned id) const {
    auto found = m_commands.find(id);
    return found != m_commands.end() ? found->second : nullptr;
}

QAction* CCommandActions::ForMenuItem(const MenuItem& item) {
    QAction* own = CommandAction(item.id);
    const ItemText text = SplitItemText(item.text);
    const QList<QKeySequence>& keys = m_keys[item.id];
    const QKeySequence ownKey = keys.isEmpty() ? QKeySequence() : keys.front();
    if (text.label == own->text() && text.key == ownKey && item.grayed == IsGrayed(own)) {
        return own;
    }
    QAction*& itemAction = m_itemActions[{item.id, item.text}];
    if (itemAction == nullptr) {
        itemAction = MakeAction(item.id, text.label);
        itemAction->setProperty(kGrayed, item.grayed);
    }
    return itemAction;
}

void CCommandActions::SetWindowAccelerators(unsigned tableId) {
    if (tableId == m_windowTable) {
        return;
    }
    m_windowTable = tableId;
    std::map<unsigned, QList<QKeySequence>> old;
    std::swap(old, m_windowKeys);
    if (const AcceleratorTable* table = tableId != 0 ? FindAccelerators(tableId) : nullptr) {
        for (const Accelerator& accel : *table) {
            CommandAction(accel.id);
            m_windowKeys[accel.id].append(accel.key);
        }
    }
    for (const auto& [id, keys] : old) {
        ApplyKeys(id);
    }
    for (const auto& [id, keys] : m_windowKeys) {
        ApplyKeys(id);
    }
}

bool CCommandActions::IsGrayed(const QAction* action) {
    return action->property(kGrayed).toBool();
}

unsigned CCommandActions::CommandOf(const QAction* action) {
    bool ok = false;
    const unsigned id = action->data().toUInt(&ok);
    return ok ? id : 0;
}

void CCommandActions::ShowText(QAction* action, const std::string& text) {
    const QString shown =
        text.empty() ? action->property(kOwnText).toString() : QString::fromStdString(text);
    if (action->text() != shown) {
        action->setText(shown);
        // The toolbar's button names what it does as the menu does.
        action->setToolTip(text.empty() ? action->property(kOwnTip).toString()
                                        : WithoutMnemonic(shown));
    }
}

QAction* CCommandActions::MakeAction(unsigned id, const QString& text) {
    auto* action = new QAction(this);
    SetOwnText(action, text);
    action->setData(id);
    action->setStatusTip(QString::fromStdString(CommandPrompt(id)));
    if (const std::string tip = CommandTip(id); !tip.empty()) {
        action->setToolTip(QString::fromStdString(tip));
        action->setProperty(kOwnTip, action->toolTip());
    }
    // Pictures belong to the toolbar's buttons; the menus show words.
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    m_all.push_back(action);
    return action;
}

QAction* CCommandActions::CommandAction(unsigned id) {
    QAction*& action = m_commands[id];
    if (action == nullptr) {
        const std::string tip = CommandTip(id);
        action = MakeAction(id, QString::fromStdString(tip.empty() ? CommandPrompt(id) : tip));
        // Its keys reach it even while no menu shows it.
        m_window->addAction(action);
    }
    return action;
}

void CCommandActions::ApplyKeys(unsigned id) {
    QAction* action = Action(id);
    if (action == nullptr) {
        return;
    }
    QList<QKeySequence> keys = m_keys[id];
    for (const QKeySequence& key : m_windowKeys[id]) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    action->setShortcuts(keys);
    if (!m_window->actions().contains(action)) {
        m_window->addAction(action);
    }
}
