/*
 * Checks where the program looks for its help file and which place wins. HelpFileCandidates is
 * tested on paths alone, while FindHelpFile runs against small folder trees that FakeTree creates
 * on disk. The expected order is beside the executable first, then share/doc/kelvora under the
 * parent of the executable's folder.
 */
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

TEST(HelpFile, CandidatesAreBesideTheExecutableThenInTheInstalledDocs) {
    struct Case {
        std::string exe;
        std::vector<std::string> candidates;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/kelvora", {"/usr/bin/kelvora.html", "/usr/share/doc/kelvora/kelvora.html"}},
        {"/home/me/build/app/kelvora",
         {"/home/me/build/app/kelvora.html", "/home/me/build/share/doc/kelvora/kelvora.html"}},
        // The extension, if the executable has one, gives way to ".html".
        {"/opt/k/bin/kelvora.exe",
         {"/opt/k/bin/kelvora.html", "/opt/k/share/doc/kelvora/kelvora.html"}},
        // A path through "." and ".." names the same places, written plainly.
        {"/usr/./lib/../bin/kelvora",
         {"/usr/bin/kelvora.html", "/usr/share/doc/kelvora/kelvora.html"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpFileCandidates(c.exe), c.candidates) << c.exe;
    }
}

TEST(HelpFile, BuildTreeCopyBesideTheExecutableWins) {
    FakeTree tree;
    const std::string beside = tree.Add("bin/kelvora.html");
    tree.Add("share/doc/kelvora/kelvora.html");
    EXPECT_EQ(FindHelpFile(tree.Path("bin/kelvora")), beside);
}

TEST(HelpFile, InstalledCopyIsFoundFromTheInstalledExecutable) {
    FakeTree tree;
    const std::string installed = tree.Add("share/doc/kelvora/kelvora.html");
    EXPECT_EQ(FindHelpFile(tree.Path("bin/kelvora")), installed);
}

// With neither candidate present the result is still a path, the first candidate, rather than an
// empty string.
TEST(HelpFile, MissingGuideNamesThePlaceBesideTheExecutable) {
    FakeTree tree;
    EXPECT_EQ(FindHelpFile(tree.Path("bin/kelvora")), tree.Path("bin/kelvora.html"));
}

TEST(HelpFile, FolderWithTheGuidesNameIsNotTheGuide) {
    FakeTree tree;
    // A check for mere existence would stop at this folder, so the search has to require a file.
    fs::create_directories(tree.Path("bin/kelvora.html"));
    const std::string installed = tree.Add("share/doc/kelvora/kelvora.html");
    EXPECT_EQ(FindHelpFile(tree.Path("bin/kelvora")), installed);
}

TEST(HelpFile, RunningProgramLooksBesideItsOwnExecutable) {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const std::vector<std::string> candidates = HelpFileCandidates(exe.string());
    const std::string found = FindHelpFile();
    // Either candidate passes, because whether a guide lies near the test executable depends on
    // the build. With none there, the first is returned.
    EXPECT_TRUE(found == candidates[0] || found == candidates[1]) << found;
}
