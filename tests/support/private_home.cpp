// Every test program runs with a home and desktop folders of its own, made
// before main and removed when it ends, so that nothing a test does (the file
// dialog's history, font caches, the program's profile) reaches the files of
// the user who runs the tests. The programs a test starts inherit them.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace {

class PrivateHome {
public:
    PrivateHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                              "/kelvora-test-home.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_dir = pattern;
        ::setenv("HOME", m_dir.c_str(), 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const std::filesystem::path folder = m_dir / name;
            std::filesystem::create_directory(folder);
            ::chmod(folder.c_str(), 0700);
            ::setenv(name, folder.c_str(), 1);
        }
        // The profile folder a user may have chosen is not the tests' either.
        ::unsetenv("KELVORA_CONFIG_DIR");
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    std::filesystem::path m_dir;
};

const PrivateHome g_home;

} // namespace
