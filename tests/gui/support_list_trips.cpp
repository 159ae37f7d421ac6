/*
 * Builds trips with known contents and paints a scroll view so that its drawing can be examined.
 * LongTrip goes through NewTrip, SetUpCurrencies and then AddRecord for each row. PaintWindow
 * reads screen size, client size and scroll position from the view itself, so a test sizes and
 * scrolls the view before calling it.
 */
#include "tests/gui/support_list_trips.h"

#include <cstdio>

std::unique_ptr<CKelvoraDoc> NewTrip() {
    auto doc = std::make_unique<CKelvoraDoc>();
    doc->OnNewDocument();
    return doc;
}

void SetUpCurrencies(CKelvoraDoc& doc) {
    doc.m_currencyNames[0] = "USD";
    doc.m_rates[0] = "1.0000";
    doc.m_currencyNames[1] = "EUR";
    doc.m_rates[1] = "0.5000";
    doc.m_baseCurrency = "USD";
}

CRecord& AddRecord(CKelvoraDoc& doc, Category c, const std::string& date,
                   const std::string& currency, const std::string& amount,
                   const std::string& project, const std::string& baseAmount) {
    CRecordList& list = doc.List(c);
    // A lone record with amount and date both kBlank is filled in place. If the first call leaves
    // both blank, the second overwrites that record instead of appending.
    if (!(list.size() == 1 && list.front()->m_amount == kBlank && list.front()->m_date == kBlank)) {
        list.push_back(NewRecord(c));
    }
    CRecord& r = *list.back();
    r.m_date = date;
    r.m_currency = currency;
    r.m_amount = amount;
    r.m_project = project;
    r.m_baseAmount = baseAmount;
    return r;
}

std::unique_ptr<CKelvoraDoc> LongTrip(int count) {
    auto doc = NewTrip();
    SetUpCurrencies(*doc);
    for (int i = 0; i < count; ++i) {
        char date[16];
        // Month and day cycle separately, so a date repeats only after 84 records: i = 12 gives
        // 01/13/95.
        std::snprintf(date, sizeof date, "%02d/%02d/95", i % 12 + 1, i % 28 + 1);
        const std::string amount = std::to_string(i + 1) + ".00";
        CRecord& r = AddRecord(*doc, Category::Transportation, date, "USD", amount,
                               std::to_string(i % 3 + 1), amount);
        r.m_receipt = std::to_string(i + 1);
    }
    return doc;
}

std::unique_ptr<TestDC> PaintWindow(CScrollView& view, bool withImage) {
    const DeviceInfo screen = view.ScreenDevice();
    auto t = MakeScreenDC(screen.horzRes, screen.vertRes, screen.logPixelsY, withImage);
    const QSize client = view.ClientSize();
    const CPoint pos = view.GetScrollPosition();
    t->dc->SetMapMode(MM_TEXT);
    // Scrolled to y = 300, logical y 300 lands on the client's top pixel row.
    t->dc->SetViewportOrg(-pos.x, -pos.y);
    t->dc->SetClipDevice(CRect{0, 0, client.width(), client.height()});
    view.OnPrepareDC(t->dc.get(), nullptr);
    view.OnDraw(t->dc.get());
    return t;
}
