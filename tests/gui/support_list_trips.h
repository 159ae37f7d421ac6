#pragma once

#include "model/trip/kelvora_doc.h"
#include "platform/doc/view.h"
#include "tests/gui/support_recording_dc.h"

#include <memory>
#include <string>

// Trips and views for the tests of the row and project/client windows.

// A new trip with one blank record per category.
std::unique_ptr<CKelvoraDoc> NewTrip();
// The base currency USD with the rates USD 1.0000 and EUR 0.5000 in places 1
// and 2; the other places unused.
void SetUpCurrencies(CKelvoraDoc& doc);
// Fills the category's blank first record, or appends a record after the
// others. Returns the record.
CRecord& AddRecord(CKelvoraDoc& doc, Category c, const std::string& date,
                   const std::string& currency, const std::string& amount,
                   const std::string& project = " ", const std::string& baseAmount = " ");
// A trip of `count` transportation records with the given project numbers in
// turn, dated and numbered so that every record's texts are its own.
std::unique_ptr<CKelvoraDoc> LongTrip(int count);

// A view that believes the display is horzRes pixels wide, whatever screen
// the tests run on.
template <class View> class FixedScreenView : public View {
public:
    explicit FixedScreenView(int horzRes = 1024) : m_horzRes(horzRes) {}
    DeviceInfo ScreenDevice() const override {
        DeviceInfo info;
        info.horzRes = m_horzRes;
        info.vertRes = 1080;
        return info;
    }

private:
    int m_horzRes;
};

// Paints what the window shows at its current scroll position through a
// recording device context, as a repaint of the whole client area would.
std::unique_ptr<TestDC> PaintWindow(CScrollView& view, bool withImage = false);
