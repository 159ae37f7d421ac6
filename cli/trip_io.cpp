#include "cli/trip_io.h"

#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "cli/pending_outputs.h"
#include "model/file/file_result.h"
#include "model/trip/trip_file.h"
#include "platform/base/translations.h"

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

bool g_ignoreLocks = false;

// Long enough for any other command's whole run on a large trip.
constexpr auto kLockWait = std::chrono::seconds(60);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

[[noreturn]] void FailOn(const std::string& path, const FileResult& result) {
    throw CliError(CliText("kelvora-cli", "%1: %2").Arg(path).Arg(TranslatedFailure(result)));
}

} // namespace

InputFile OpenInputFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        FailOn(path, ReadFailure(EISDIR));
    }
    InputFile file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (file == nullptr) {
        FailOn(path, ReadFailure(errno));
    }
    return file;
}

std::vector<std::uint8_t> ReadInputFile(const std::string& path, std::size_t maxBytes) {
    const InputFile file = OpenInputFile(path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        if (bytes.size() + n > maxBytes) {
            throw CliError(CliText("kelvora-cli", "%1: larger than %2 MiB")
                               .Arg(path)
                               .Arg(std::to_string(maxBytes >> 20)));
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (n < sizeof buffer) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        FailOn(path, ReadFailure(errno));
    }
    return bytes;
}

void LoadTrip(const std::string& path, CKelvoraDoc& doc) {
    if (const FileResult result = doc.ReadFile(path); !result) {
        FailOn(path, result);
    }
}

void SaveTrip(const std::string& path, const CTrip& trip) {
    std::vector<std::uint8_t> bytes;
    if (const FileResult encoded = EncodeTripFile(trip, bytes); !encoded) {
        FailOn(path, encoded);
    }
    PendingOutputs().Add(path, bytes);
}

void SetIgnoreLocks(bool ignore) {
    g_ignoreLocks = ignore;
}

namespace {

// The locks of the running command's trips.
std::vector<CTripLock>& HeldLocks() {
    static std::vector<CTripLock> locks;
    return locks;
}

} // namespace

void ReleaseTripLocks() {
    HeldLocks().clear();
}

void LockTripForWriting(const std::string& path) {
    CTripLock lock;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (lock.Acquire(path, "kelvora-cli") == CTripLock::State::Held) {
        const LockOwner& owner = lock.Owner();
        if (owner.program != "kelvora-cli") {
            if (g_ignoreLocks) {
                break;
            }
            throw CliError(CliText("kelvora-cli",
                                   "%1: open in Kelvora by %2; close it there first, or give "
                                   "--ignore-lock to write it all the same")
                               .Arg(path)
                               .Arg(DescribeOwner(owner)));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // A lock of another host is never taken for stale: its owner may run there still.
            throw CliError(CliText("kelvora-cli",
                                   "%1: still being written by %2; try again once it is done, "
                                   "or remove %3 if that command runs no more")
                               .Arg(path)
                               .Arg(DescribeOwner(owner))
                               .Arg(lock.Path()));
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    HeldLocks().push_back(std::move(lock));
}
