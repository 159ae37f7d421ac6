// Feeds arbitrary bytes to the trip file reader. A file that reads must write
// back to exactly the bytes it was read from, and the arithmetic run on its
// texts must give plain decimal totals.
#include "model/trip/archive.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "model/trip/trip_host.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

class QuietHost : public CTripHost {
public:
    bool HasActiveView() const override { return true; }
    void ShowWarning(const std::string&) override {}
    void InvalidateActiveView() override {}
    void ShowTitleDialog() override {}
};

bool IsTotal(const std::string& text) {
    if (text.empty() || text.find_first_not_of("-0123456789.", 0) != std::string::npos) {
        return false;
    }
    return text.find('-', 1) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CKelvoraDoc doc;
    try {
        static_cast<CTrip&>(doc) = ReadTripBytes({data, size});
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = WriteTripBytes(doc);
    if (written.size() > size || !std::equal(written.begin(), written.end(), data)) {
        std::abort();
    }
    QuietHost host;
    doc.SetHost(&host);
    doc.NormalizeRates();
    doc.RecalcTotals();
    doc.OnSortDate();
    for (Category c : kAllCategories) {
        if (!IsTotal(doc.Subtotal(c))) {
            std::abort();
        }
    }
    if (!IsTotal(doc.m_grandTotal)) {
        std::abort();
    }
    return 0;
}
