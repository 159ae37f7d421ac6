// The report window's scrolling: sizes, steps, keys, and every column within
// reach of the scroll bar on a display far wider than the window.
#include "model/trip/kelvora_doc.h"
#include "tests/gui/support_recording_dc.h"
#include "views/kelvora_view.h"

#include <QApplication>
#include <QtTest>

namespace {

// A report window on a display of a chosen width.
class DisplayView : public CKelvoraView {
public:
    explicit DisplayView(int horzRes) : m_horzRes(horzRes) {}
    // The width comes from the test and not from the machine's own display, so the report is laid
    // out the same wherever the test runs.
    DeviceInfo ScreenDevice() const override {
        DeviceInfo d;
        d.horzRes = m_horzRes;
        d.vertRes = 1080;
        return d;
    }

private:
    int m_horzRes;
};

// Replaces the records of each category and writes the totals by hand: 99.00 and 495.00 are fixed
// texts, five times 99, and do not follow from the amounts. Views are not told, so a test with an
// open view calls UpdateAllViews itself.
void AddRecords(CKelvoraDoc& doc, int perCategory) {
    doc.m_baseCurrency = "US $";
    for (Category c : kAllCategories) {
        CRecordList& list = doc.List(c);
        list.clear();
        for (int i = 0; i < perCategory; ++i) {
            auto r = NewRecord(c);
            // The remainder keeps the day to one digit behind the fixed 0: i = 8 gives 03/09/94
            // and i = 9 starts again at 03/01/94.
            r->m_date = "03/0" + std::to_string(1 + i % 9) + "/94";
            r->m_currency = "US $";
            r->m_amount = std::to_string(10 + i);
            r->m_baseAmount = std::to_string(10 + i) + ".00";
            list.push_back(std::move(r));
        }
        doc.Subtotal(c) = "99.00";
    }
    doc.m_grandTotal = "495.00";
}

// The bottom of the report's last text and the line height, in the view's screen font.
struct ReportEnd {
    int bottom = 0;
    int lineHeight = 0;
};

// Draws the whole report into a recording device context and measures what came out, so the
// expected end does not rest on the size the view worked out for itself. With no text drawn,
// bottom stays 0.
ReportEnd DrawnReportEnd(CKelvoraView& view) {
    auto t = MakeScreenDC(640, 200000, 96, false);
    view.OnPrepareDC(t->dc.get());
    view.OnDraw(t->dc.get());
    CFont font;
    font.CreateFontIndirect(view.ScreenLogFont());
    // GetTextMetrics describes the selected font, so the screen font has to be selected before the
    // line height is read.
    t->dc->SelectObject(&font);
    TEXTMETRIC tm;
    t->dc->GetTextMetrics(&tm);
    ReportEnd end;
    end.lineHeight = tm.tmHeight;
    for (const auto& text : t->recorder.texts) {
        // A recorded y is the top of its text. The maximum makes the result independent of the
        // order in which the texts were drawn.
        end.bottom = std::max(end.bottom, text.y + tm.tmHeight);
    }
    return end;
}

// Unlike DrawnReportEnd this selects no font, so it measures the context's default one; the
// expected width and steps are multiples of this value.
int DefaultAveCharWidth(CView& view) {
    TEXTMETRIC tm;
    view.GetDC()->GetTextMetrics(&tm);
    return tm.tmAveCharWidth;
}

} // namespace

class ReportScrollTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizesAndSteps();
    void keysScrollLikeTheBars_data();
    void keysScrollLikeTheBars();
    void scrollingFullyRightShowsTheTotalsOnAWideDisplay();
    void screenFontChangesOnlyTheHeight();
    void aShortTripScrollsDownToItsLastRate();

private:
    std::unique_ptr<CKelvoraDoc> m_doc;
    std::unique_ptr<DisplayView> m_view;
    // Fill the document before calling this: OnInitialUpdate sizes the report from the records it
    // finds. The view gets a plain pointer, and m_doc stays the owner.
    void Open(int horzRes, QSize window) {
        m_view = std::make_unique<DisplayView>(horzRes);
        m_view->resize(window);
        m_view->AttachDocument(m_doc.get());
        m_view->OnInitialUpdate();
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
};

void ReportScrollTest::init() {
    m_doc = std::make_unique<CKelvoraDoc>();
    m_doc->OnNewDocument();
}

void ReportScrollTest::cleanup() {
    // The view goes first, while the document it is attached to still exists.
    m_view.reset();
    m_doc.reset();
}

// The scroll bar ends where the report does, a line or two past its last
// text, however many records it has.
void ReportScrollTest::sizesAndSteps() {
    AddRecords(*m_doc, 4);
    Open(640, QSize(400, 300));
    // With an average character 7 pixels wide, w is 560: the total width is then the minimum of
    // 660, while the steps still come from w, 112 for a page and 28 for a line.
    const int w = 80 * DefaultAveCharWidth(*m_view);
    const auto reachesTheEnd = [this] {
        const ReportEnd end = DrawnReportEnd(*m_view);
        const int height = m_view->GetTotalSize().cy;
        return end.bottom < height && height <= end.bottom + 2 * end.lineHeight;
    };
    QVERIFY(reachesTheEnd());
    QCOMPARE(m_view->GetTotalSize().cx, std::max(w, 660));
    QCOMPARE(m_view->GetPageSize(), (CSize{w / 5, 400}));
    QCOMPARE(m_view->GetLineSize(), (CSize{w / 20, 25}));

    // Every update takes the 500-pixel page and the report's new height.
    const int before = m_view->GetTotalSize().cy;
    AddRecords(*m_doc, 40);
    m_doc->UpdateAllViews(nullptr);
    QVERIFY(m_view->GetTotalSize().cy > before);
    QVERIFY(reachesTheEnd());
    QCOMPARE(m_view->GetPageSize(), (CSize{w / 5, 500}));
    QCOMPARE(m_view->GetLineSize(), (CSize{w / 20, 25}));
    // Meals shrinks to a single new record while the other categories keep 40, so the height also
    // has to follow categories of unequal length.
    m_doc->List(Category::Meals).resize(1);
    m_doc->List(Category::Meals).front() = NewRecord(Category::Meals);
    m_doc->UpdateAllViews(nullptr);
    QVERIFY(reachesTheEnd());
}

// dx counts line steps, since their width depends on the font, while dy is in pixels. The 400 is
// the page set by the initial update. Home and End are expected to leave the position alone.
void ReportScrollTest::keysScrollLikeTheBars_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 400;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << -400;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 25;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << -25;
    QTest::newRow("right") << int(Qt::Key_Right) << 1 << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << -1 << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << 0;
}

void ReportScrollTest::keysScrollLikeTheBars() {
    QFETCH(int, key);
    QFETCH(int, dx);
    QFETCH(int, dy);
    AddRecords(*m_doc, 20);
    // A display wide enough that the report scrolls across in a small window.
    Open(1920, QSize(300, 300));
    const CPoint start{300, 1000};
    m_view->ScrollToPosition(start);
    // A start cut back to the scroll range would make the result meaningless, so it is checked
    // before the key is pressed. From y = 1000, Page Up must land on 600 and Page Down on 1400.
    QCOMPARE(m_view->GetScrollPosition(), start);
    QTest::keyClick(m_view.get(), static_cast<Qt::Key>(key));
    const CPoint want{start.x + dx * m_view->GetLineSize().cx, start.y + dy};
    QCOMPARE(m_view->GetScrollPosition(), want);
}

void ReportScrollTest::scrollingFullyRightShowsTheTotalsOnAWideDisplay() {
    AddRecords(*m_doc, 2);
    Open(1920, QSize(800, 600));
    // Pages right until a step no longer moves the view. No scroll position equals -1, -1, so the
    // loop runs at least once.
    for (CPoint before{-1, -1}; before != m_view->GetScrollPosition();) {
        before = m_view->GetScrollPosition();
        m_view->OnHScroll(CScrollView::SB_PAGERIGHT);
    }
    const CPoint pos = m_view->GetScrollPosition();
    const QSize client = m_view->ClientSize();
    // At 0 the report would fit the window and the rest would prove nothing about scrolling.
    QVERIFY(pos.x > 0);

    // What the window shows at that position, tall enough for the whole report.
    auto t = MakeScreenDC(1920, 20000, 96, false);
    // Shifts the drawing left as the scrolled window does, but leaves y at 0 so that the report is
    // recorded from its top.
    t->dc->SetViewportOrg(-pos.x, 0);
    t->dc->SetClipDevice(CRect{0, 0, client.width(), 20000});
    m_view->OnPrepareDC(t->dc.get());
    m_view->OnDraw(t->dc.get());
    CFont font;
    font.CreateFontIndirect(m_view->ScreenLogFont());
    t->dc->SelectObject(&font);

    std::vector<std::string> wanted = {"10.00", "11.00", "TOTAL TRAVEL EXPENSES: US $ 495.00",
                                       "Base Currency: US $"};
    for (const char* label :
         {"Transportation", "Hotel", "Meals", "Other", "Business Entertainment"}) {
        wanted.push_back(std::string(label) + " Subtotal: US $ 99.00");
    }
    for (const std::string& text : wanted) {
        for (const auto* drawn : t->recorder.FindAll(text)) {
            QCOMPARE(drawn->align, unsigned{TA_RIGHT | TA_TOP});
            // Recorded positions are those of the report, so the scroll offset comes off. The text
            // is right-aligned, which makes x its right edge: x = 1250 scrolled by 500 with a text
            // 90 wide spans 660 to 750.
            const int right = drawn->x - pos.x;
            const int left = right - t->dc->GetTextExtent(text).cx;
            QVERIFY2(left >= 0 && right <= client.width(),
                     (text + " spans " + std::to_string(left) + ".." + std::to_string(right) +
                      " of " + std::to_string(client.width()))
                         .c_str());
        }
        // The loop above passes when nothing was found, so presence needs its own check.
        QVERIFY2(t->recorder.Find(text) != nullptr, text.c_str());
    }
}

// A taller screen font makes a taller report: the width and the steps stay.
void ReportScrollTest::screenFontChangesOnlyTheHeight() {
    AddRecords(*m_doc, 60);
    m_doc->ScreenFont().m_height = -40;
    Open(1280, QSize(400, 300));
    const CSize total = m_view->GetTotalSize();
    // The open view is not told of the change and keeps its font of -40; only the view created
    // next picks up -12. The height comparison depends on that.
    m_doc->ScreenFont().m_height = -12;
    auto other = std::make_unique<DisplayView>(1280);
    other->AttachDocument(m_doc.get());
    other->OnInitialUpdate();
    QCOMPARE(other->GetTotalSize().cx, total.cx);
    QVERIFY(other->GetTotalSize().cy < total.cy);
    QCOMPARE(other->GetPageSize(), m_view->GetPageSize());
    QCOMPARE(other->GetLineSize(), m_view->GetLineSize());
    // Makes sure that the two views really differ in font, without which equal widths and steps
    // would say nothing.
    QVERIFY(other->ScreenLogFont().lfHeight != m_view->ScreenLogFont().lfHeight);
    QVERIFY(other->GetTotalSize().cy >= DrawnReportEnd(*other).bottom);
    QVERIFY(total.cy >= DrawnReportEnd(*m_view).bottom);
}

void ReportScrollTest::aShortTripScrollsDownToItsLastRate() {
    // One record per category and every rate in use.
    AddRecords(*m_doc, 1);
    for (std::size_t i = 0; i < kCurrencySlots; ++i) {
        m_doc->m_currencyNames[i] = "Currency " + std::to_string(i);
        m_doc->m_rates[i] = "1.5";
    }
    m_doc->UpdateAllViews(nullptr);
    Open(640, QSize(400, 300));

    auto t = MakeScreenDC(640, 20000, 96, false);
    m_view->OnPrepareDC(t->dc.get());
    m_view->OnDraw(t->dc.get());
    const auto* lastRate = t->recorder.Find("Currency 9:");
    QVERIFY(lastRate != nullptr);
    TEXTMETRIC tm;
    CFont font;
    font.CreateFontIndirect(m_view->ScreenLogFont());
    t->dc->SelectObject(&font);
    t->dc->GetTextMetrics(&tm);
    // The last rate must end below 750 pixels, or the report would be too short to put the next
    // check to the test.
    QVERIFY(5 * 150 < lastRate->y + tm.tmHeight);
    QVERIFY(m_view->GetTotalSize().cy >= lastRate->y + tm.tmHeight);
}

QTEST_MAIN(ReportScrollTest)
#include "gui_report_scroll.moc"
