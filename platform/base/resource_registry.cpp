#include "platform/base/resource_registry.h"

#include <QCoreApplication>
#include <map>

namespace {

struct Registry {
    std::map<unsigned, std::string> strings;
    std::map<unsigned, MenuResource> menus;
    std::map<unsigned, AcceleratorTable> accelerators;
    std::map<unsigned, QPixmap> bitmaps;
    std::map<unsigned, QIcon> icons;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

} // namespace

void RegisterString(unsigned id, std::string text) {
    Get().strings[id] = std::move(text);
}

std::string LoadResourceString(unsigned id) {
    auto it = Get().strings.find(id);
    if (it == Get().strings.end()) {
        return {};
    }
    return QCoreApplication::translate("Strings", it->second.c_str()).toStdString();
}

std::string CommandPrompt(unsigned id) {
    const std::string s = LoadResourceString(id);
    return s.substr(0, s.find('\n'));
}

std::string CommandTip(unsigned id) {
    const std::string s = LoadResourceString(id);
    const auto nl = s.find('\n');
    return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

QString MenuText(const std::string& text) {
    return QCoreApplication::translate("Menus", text.c_str());
}

void RegisterMenu(unsigned id, MenuResource menu) {
    Get().menus[id] = std::move(menu);
}

const MenuResource* FindMenu(unsigned id) {
    auto it = Get().menus.find(id);
    return it == Get().menus.end() ? nullptr : &it->second;
}

std::vector<unsigned> MenuIds() {
    std::vector<unsigned> ids;
    for (const auto& [id, menu] : Get().menus) {
        ids.push_back(id);
    }
    return ids;
}

void RegisterAccelerators(unsigned id, AcceleratorTable table) {
    Get().accelerators[id] = std::move(table);
}

const AcceleratorTable* FindAccelerators(unsigned id) {
    auto it = Get().accelerators.find(id);
    return it == Get().accelerators.end() ? nullptr : &it->second;
}

void RegisterBitmap(unsigned id, QPixmap bitmap) {
    Get().bitmaps[id] = std::move(bitmap);
}

QPixmap LoadResourceBitmap(unsigned id) {
    auto it = Get().bitmaps.find(id);
    return it == Get().bitmaps.end() ? QPixmap() : it->second;
}

void RegisterIcon(unsigned id, QIcon icon) {
    Get().icons[id] = std::move(icon);
}

QIcon LoadResourceIcon(unsigned id) {
    auto it = Get().icons.find(id);
    return it == Get().icons.end() ? QIcon() : it->second;
}
