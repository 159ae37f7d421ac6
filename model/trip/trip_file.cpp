/*
 * Converts trips to and from file bytes and turns the exceptions of that work into FileResult
 * values. Loading reads the file under a size limit and then parses it; saving encodes the whole
 * trip in memory and then writes it. The limit is computed from the file's layout, so a change to
 * what a trip or record stores must be carried into MaxTripFileBytes.
 */
#include "model/trip/trip_file.h"

#include "model/file/atomic_file.h"
#include "model/file/read_file.h"
#include "model/translatable.h"
#include "model/trip/archive.h"

#include <new>
#include <stdexcept>

namespace {

constexpr std::uint64_t kLongText = 3 + kMaxTextLength;
constexpr std::uint64_t kTag = 2;
// The widths of CUseFont's numbers: six 32-bit fields and seven single bytes, 24 + 7 = 31.
constexpr std::uint64_t kFontNumbers = 31;

// The new-class tag, the schema, the name's length and the name: it stands
// in place of the tag of the class's first object.
constexpr std::uint64_t ClassDescription(std::uint64_t nameLength) {
    return 6 + nameLength;
}

constexpr std::uint64_t MaxTripFileBytes() {
    constexpr std::uint64_t kRecords = kMaxTripRecords;
    // One record in each list but the hotel list, whose ten fields make its
    // records the longest.
    constexpr std::uint64_t kHotels = kRecords - 4;
    // The 15 texts are three header texts, the base currency, five subtotals, the grand total and
    // five project names; the other term is the names and the rates, each list with a 2-byte
    // count.
    std::uint64_t bytes = 15 * kLongText + 2 * (2 + kCurrencySlots * kLongText);
    bytes += kCategoryCount * 2 + ClassDescription(5) + 4 * ClassDescription(6);
    // Field counts of the one taxi, meals, other and entertainment record.
    bytes += (9 + 8 + 7 + 7) * kLongText;
    // One tag fewer than hotels, because the first hotel carries the class description instead.
    // The two fonts below follow the same pattern.
    bytes += kHotels * 10 * kLongText + (kHotels - 1) * kTag;
    bytes += 2 + ClassDescription(8) + 2 * (kFontNumbers + kLongText) + kTag;
    return bytes;
}

} // namespace

const std::uint64_t kMaxTripFileBytes = MaxTripFileBytes();

std::vector<std::uint8_t> WriteTripBytes(const CTrip& trip) {
    CArchiveWriter ar;
    trip.Write(ar);
    return ar.TakeBytes();
}

CTrip ReadTripBytes(std::span<const std::uint8_t> bytes) {
    CArchiveReader ar(bytes);
    CTrip trip;
    trip.Read(ar);
    return trip;
}

TripLoad LoadTripFile(const std::string& path) {
    TripLoad load;
    std::vector<std::uint8_t> bytes;
    load.result = ReadRegularFile(path, kMaxTripFileBytes, bytes);
    if (!load.result) {
        return load;
    }
    try {
        load.trip = ReadTripBytes(bytes);
    } catch (const CArchiveException& e) {
        load.result = {FileStatus::BadFormat, e.what(), e.GetOffset()};
        // Keeps the promise that the trip is empty unless the result is Ok.
        load.trip = CTrip();
    } catch (const std::bad_alloc&) {
        load.result = {FileStatus::TooLarge, KELVORA_TR_NOOP("FileResult", "too large"), 0};
        load.trip = CTrip();
    }
    return load;
}

FileResult EncodeTripFile(const CTrip& trip, std::vector<std::uint8_t>& bytes) {
    try {
        // When writing throws, the assignment is not reached and the caller's bytes keep their old
        // content.
        bytes = WriteTripBytes(trip);
    } catch (const CArchiveException& e) {
        return {FileStatus::Unwritable, e.what(), 0};
    } catch (const std::logic_error& e) {
        return {FileStatus::Unwritable, e.what(), 0};
    } catch (const std::bad_alloc&) {
        return {FileStatus::Unwritable,
                KELVORA_TR_NOOP("FileResult", "the trip is too large to be saved"), 0};
    }
    return {};
}

FileResult SaveTripFile(const std::string& path, const CTrip& trip) {
    std::vector<std::uint8_t> bytes;
    // Encoding comes first, so a trip that cannot be encoded never touches the file at path.
    if (const FileResult encoded = EncodeTripFile(trip, bytes); !encoded) {
        return encoded;
    }
    return WriteFileAtomically(path, bytes);
}
