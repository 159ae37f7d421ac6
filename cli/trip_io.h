#pragma once

#include "model/file/trip_lock.h"
#include "model/input_limits.h"
#include "model/trip/kelvora_doc.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Reading and writing for the subcommands; every failure is a CliError that
// names the file and the cause.

// A file the user gives as input (JSON, CSV): a regular file, or a stream
// such as a pipe, a FIFO or /dev/stdin. A folder is refused.
using InputFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
InputFile OpenInputFile(const std::string& path);
// The whole of such a file, refused when it passes maxBytes.
std::vector<std::uint8_t> ReadInputFile(const std::string& path,
                                        std::size_t maxBytes = kMaxInputFileBytes);

// The trip in the regular file at path; the trip has no host.
void LoadTrip(const std::string& path, CKelvoraDoc& doc);
// Writes the whole trip or nothing: a failed write leaves no partial file,
// and the file takes its place only when the command succeeds (see
// cli/pending_outputs.h).
void SaveTrip(const std::string& path, const CTrip& trip);

// --ignore-lock: a trip open in Kelvora is written all the same.
void SetIgnoreLocks(bool ignore);
// Takes the lock of the trip a command writes, before it reads anything, so
// that a command that writes IN back to IN reads what the last writer left;
// the lock is held until ReleaseTripLocks, once the command's files have
// taken their places. Another kelvora-cli writing the trip is waited for; a
// trip open in Kelvora is refused with a CliError naming who has it open,
// unless locks are ignored. Where no lock can be made (a read-only folder)
// the command goes on without one, and the save says what is wrong.
void LockTripForWriting(const std::string& path);
void ReleaseTripLocks();
