#include "model/trip_file.h"

#include "model/archive.h"

std::vector<std::uint8_t> WriteTripBytes(const CKelvoraDoc& doc) {
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    // Storing only reads the trip; Serialize serves both directions.
    const_cast<CKelvoraDoc&>(doc).Serialize(ar);
    return bytes;
}

void ReadTripBytes(std::span<const std::uint8_t> bytes, CKelvoraDoc& doc) {
    doc.DeleteContents();
    CArchive ar(bytes);
    try {
        doc.Serialize(ar);
    } catch (...) {
        doc.DeleteContents();
        throw;
    }
}
