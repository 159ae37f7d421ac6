#pragma once

#include <string>
#include <vector>

// The most recently used trip files, newest first, kept in the profile under
// "Recent File List" as File1 to File4. Paths are UTF-8.
class CRecentFileList {
public:
    static constexpr std::size_t kSize = 4;

    void Load();
    // Puts path first, dropping an older entry for the same file and the oldest
    // entry beyond the fourth; writes the profile.
    void Add(const std::string& path);
    void Remove(std::size_t index);
    const std::vector<std::string>& Files() const { return m_files; }
    // The menu text of entry index: "&1 " followed by the path.
    static std::string MenuText(std::size_t index, const std::string& path);

private:
    void Save() const;

    std::vector<std::string> m_files;
};
