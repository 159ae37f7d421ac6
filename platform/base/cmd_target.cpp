#include "platform/base/cmd_target.h"

bool CCmdTarget::OnCmdMsg(unsigned id, CCmdUI* pUI) {
    auto cmd = m_commands.find(id);
    if (cmd == m_commands.end()) {
        return false;
    }
    if (pUI == nullptr) {
        // A handler may destroy its own target (File > Close deletes the
        // document and its commands), so it runs from a copy.
        const auto handler = cmd->second;
        handler();
        return true;
    }
    pUI->Enable(true);
    if (auto upd = m_updates.find(id); upd != m_updates.end()) {
        upd->second(pUI);
    }
    return true;
}

void CCmdTarget::OnCommand(unsigned id, std::function<void()> handler) {
    m_commands[id] = std::move(handler);
}

void CCmdTarget::OnUpdateCommand(unsigned id, std::function<void(CCmdUI*)> update) {
    m_updates[id] = std::move(update);
}
