// Help opens the guide at a topic: every command of the menus and the toolbar
// (context help) and every kind of trip window (F1) has its anchor there, so
// the help window never opens at a place that does not exist.

#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "platform/help/help.h"
#include "resources/install_resources.h"
#include "resources/resource_ids.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadGuide() {
    std::ifstream in(KELVORA_SOURCE_DIR "/resources/help/kelvora.html");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

void CollectCommands(const std::vector<MenuItem>& items, std::set<unsigned>& into) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.id != 0) {
            into.insert(item.id);
        }
        CollectCommands(item.items, into);
    }
}

} // namespace

TEST(HelpTopics, EveryCommandAndWindowHasItsPlaceInTheGuide) {
    const std::string guide = ReadGuide();
    ASSERT_FALSE(guide.empty());
    const std::set<std::string> anchors = Matches(guide, std::regex(R"((?:name|id)="([^"]+)\")"));

    InstallMenus();
    std::set<unsigned> commands;
    for (unsigned menu : {IDR_MAINFRAME, IDR_KVRTYPE, IDR_ROWTYPE, IDR_PROJECTTYPE}) {
        const MenuResource* resource = FindMenu(menu);
        ASSERT_NE(resource, nullptr) << "menu " << menu;
        CollectCommands(*resource, commands);
    }
    // The toolbar's buttons that no menu has.
    for (unsigned id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_CONTEXT_HELP}) {
        commands.insert(id);
    }
    for (unsigned id : commands) {
        const std::string topic = CommandHelpTopic(id).toStdString();
        EXPECT_TRUE(anchors.count(topic)) << topic;
    }
    for (unsigned window : {IDR_KVRTYPE, IDR_ROWTYPE, IDR_PROJECTTYPE}) {
        const std::string topic = WindowHelpTopic(window).toStdString();
        EXPECT_TRUE(anchors.count(topic)) << topic;
    }
    EXPECT_TRUE(anchors.count("using-help"));
}

TEST(HelpTopics, EveryLinkInsideTheGuideLeadsSomewhere) {
    const std::string guide = ReadGuide();
    const std::set<std::string> anchors = Matches(guide, std::regex(R"((?:name|id)="([^"]+)\")"));
    for (const std::string& target : Matches(guide, std::regex(R"(href="#([^"]+)\")"))) {
        EXPECT_TRUE(anchors.count(target)) << "#" << target;
    }
}
