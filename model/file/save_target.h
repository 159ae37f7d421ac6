#pragma once

#include "model/file/file_result.h"

#include <string>
#include <sys/types.h>

// The file that saving to a path replaces or creates.
struct SaveTarget {
    FileResult result;
    std::string path;   // the path with its symbolic links followed
    std::string folder; // the folder that holds it
    std::string name;   // its name in that folder
    bool exists = false;
    mode_t mode = 0; // permission bits of the existing file
    uid_t owner = 0;
    gid_t group = 0;
};

// Follows the links of path to the file that saving replaces: an existing
// regular file, or the name at the end of a chain of links that dangles. A
// folder, FIFO, device or socket is refused with NotRegularFile.
SaveTarget ResolveSaveTarget(const std::string& path);

// The temporary file beside a target: ".<name>.<pid>.<n>.tmp", the name
// shortened as far as the longest name a folder holds needs.
std::string TemporaryName(const std::string& folder, const std::string& name, long pid, unsigned n);
// The name of a target's copy while it is written in place: its name,
// shortened alike, without the folder.
std::string SavingCopyStem(const std::string& target);
// The lock file beside a target: ".<name>.lock", the name shortened alike.
std::string LockFileName(const std::string& folder, const std::string& name);

// Removes the temporary files of name in folder that a save left behind when
// its process ended before it finished: their process is gone and no save
// holds them. (A name too long to stand whole in them shares their names
// with others that begin alike; what is left of any of them goes.)
void RemoveStaleTemporaries(const std::string& folder, const std::string& name);
