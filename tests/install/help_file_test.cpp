#include "platform/help/help_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A throwaway folder holding the files a test names, removed afterwards.
class FakeTree {
public:
    FakeTree() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests running in parallel out of each other's folders.
        m_root = fs::temp_directory_path() /
                 (std::string("kelvora_help_") + info->name() + "_" + std::to_string(::getpid()));
        // A crashed run with the same process id may have left files that would change which
        // candidate is found.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    ~FakeTree() {
        std::error_code error;
        // The error_code overload reports failure without throwing a filesystem error, which would
        // end the program if it escaped a destructor.
        fs::remove_all(m_root, error);
    }
    std::string Add(const std::string& relative) const {
        const fs::path file = m_root / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a lookup.
        std::ofstream(file) << "<html></html>";
        return file.string();
    }
    // Creates nothing, so a test can name an executable or guide that does not exist.
    std::string Path(const std::string& relative) const { return (m_root / relative).string(); }

private:
    fs::path m_root;
};

} // namespace

TEST(HelpFile, CandidatesAreBesideTheExecutableThenInTheDataFolderThenInTheDocs) {
    struct Case {
        std::string exe;
        std::vector<std::string> candidates;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/kelvora",
         {"/usr/bin/kelvora.html", "/usr/share/kelvora/help/kelvora.html",
          "/usr/share/doc/kelvora/kelvora.html"}},
        {"/home/me/build/app/kelvora",
         {"/home/me/build/app/kelvora.html", "/home/me/build/share/kelvora/help/kelvora.html",
          "/home/me/build/share/doc/kelvora/kelvora.html"}},
        // The extension, if the executable has one, gives way to ".html".
        {"/opt/k/bin/kelvora.exe",
         {"/opt/k/bin/kelvora.html", "/opt/k/share/kelvora/help/kelvora.html",
          "/opt/k/share/doc/kelvora/kelvora.html"}},
        // A path through "." and ".." names the same places, written plainly.
        {"/usr/./lib/../bin/kelvora",
         {"/usr/bin/kelvora.html", "/usr/share/kelvora/help/kelvora.html",
          "/usr/share/doc/kelvora/kelvora.html"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpFileCandidates(c.exe), c.candidates) << c.exe;
    }
}

// Which copy the program at bin/kelvora opens, given the copies the tree holds.
TEST(HelpFile, FirstCopyThatIsAFileWins) {
    struct Case {
        std::vector<std::string> files;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"bin/kelvora.html", "share/kelvora/help/kelvora.html"}, "bin/kelvora.html"},
        {{"share/kelvora/help/kelvora.html", "share/doc/kelvora/kelvora.html"},
         "share/kelvora/help/kelvora.html"},
        // A system that leaves documentation out still has the data folder's copy,
        // and an older installation only the documentation's.
        {{"share/kelvora/help/kelvora.html"}, "share/kelvora/help/kelvora.html"},
        {{"share/doc/kelvora/kelvora.html"}, "share/doc/kelvora/kelvora.html"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        FakeTree tree;
        for (const std::string& file : c.files) {
            tree.Add(file);
        }
        const std::string expected = c.expected.empty() ? "" : tree.Path(c.expected);
        EXPECT_EQ(FindHelpFile(tree.Path("bin/kelvora")), expected)
            << ::testing::PrintToString(c.files);
    }
}

TEST(HelpFile, FolderWithTheGuidesNameIsNotTheGuide) {
    FakeTree tree;
    fs::create_directories(tree.Path("bin/kelvora.html"));
    const std::string installed = tree.Add("share/kelvora/help/kelvora.html");
    EXPECT_EQ(FindHelpFile(tree.Path("bin/kelvora")), installed);
}

TEST(HelpFile, MessageOfAMissingGuideNamesEveryPlaceLookedIn) {
    EXPECT_EQ(MissingHelpFileMessage("/usr/bin/kelvora"),
              "Cannot find the help file kelvora.html. Kelvora looked for it in:\n"
              "/usr/bin/kelvora.html\n"
              "/usr/share/kelvora/help/kelvora.html\n"
              "/usr/share/doc/kelvora/kelvora.html");
}

TEST(HelpFile, RunningProgramIsItsOwnExecutable) {
    EXPECT_EQ(RunningExecutable(), fs::read_symlink("/proc/self/exe").string());
}

// Help opens the guide of the user's language where it describes the topic,
// and the English one for what is not translated yet.
TEST(HelpFile, TheGuideOfTheUsersLanguageWhereItHoldsTheTopic) {
    FakeTree tree;
    const std::string english = tree.Add("share/kelvora/help/kelvora.html");
    const std::string german = tree.Path("share/kelvora/help/kelvora.de.html");
    std::ofstream(german) << "<h2 id=\"start\"><a name=\"window-3\"></a></h2>";
    const std::string exe = tree.Path("bin/kelvora");
    struct Case {
        std::vector<std::string> languages;
        std::string topic;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"de", "en"}, "", german},
        {{"de"}, "start", german},
        {{"de"}, "window-3", german},
        {{"de"}, "dialog-130", english},
        {{"fr", "de"}, "start", german},
        {{"en", "de"}, "start", english},
        {{}, "start", english},
        // A language that is no code names no file.
        {{"../de"}, "", english},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindGuide(exe, c.languages, c.topic), c.expected) << c.topic;
    }
}
