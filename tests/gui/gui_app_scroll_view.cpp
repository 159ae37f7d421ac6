#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"

#include <QApplication>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// A scroll view that writes down what each drawing was given.
class CProbeView : public CScrollView {
public:
    void OnDraw(CDC* pDC) override {
        origins.push_back(pDC->GetViewportOrg());
        clips.push_back(pDC->GetClipBox());
        horzRes = pDC->GetDeviceCaps(HORZRES);
        logPixelsY = pDC->GetDeviceCaps(LOGPIXELSY);
        mapMode = pDC->GetMapMode();
    }
    void OnKeyDown(int key) override { keys.push_back(key); }

    QScrollBar* Bar(Qt::Orientation o) const {
        for (QScrollBar* bar : findChildren<QScrollBar*>()) {
            if (bar->orientation() == o) {
                return bar;
            }
        }
        return nullptr;
    }

    std::vector<CPoint> origins;
    std::vector<CRect> clips;
    std::vector<int> keys;
    int horzRes = 0;
    int logPixelsY = 0;
    int mapMode = 0;
};

} // namespace

class ScrollViewTest : public QObject {
    Q_OBJECT
private slots:
    void barsOnlyWhenNeeded_data();
    void barsOnlyWhenNeeded();
    void scrollCodes_data();
    void scrollCodes();
    void paintsScrolledThroughTheDeviceContext();
    void keysAndWheel();
    void resizeParentToFit();
};

void ScrollViewTest::barsOnlyWhenNeeded_data() {
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<bool>("hbar");
    QTest::addColumn<bool>("vbar");
    QTest::newRow("fits") << 300 << 200 << false << false;
    QTest::newRow("wide") << 1000 << 200 << true << false;
    QTest::newRow("tall") << 300 << 1000 << false << true;
    // A report of the record limit is far beyond 16 bits.
    QTest::newRow("very tall") << 300 << 50'000'000 << false << true;
    QTest::newRow("both") << 1000 << 1000 << true << true;
    // The vertical bar takes room that the width then lacks.
    QTest::newRow("tall and just too wide") << 395 << 1000 << true << true;
}

void ScrollViewTest::barsOnlyWhenNeeded() {
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(bool, hbar);
    QFETCH(bool, vbar);
    CProbeView view;
    view.resize(400, 300);
    view.show();
    view.SetScrollSizes(MM_TEXT, CSize{cx, cy}, CSize{0, 250}, CSize{10, 20});
    QCOMPARE(view.Bar(Qt::Horizontal)->isVisible(), hbar);
    QCOMPARE(view.Bar(Qt::Vertical)->isVisible(), vbar);
    const QSize client = view.ClientSize();
    QCOMPARE(view.Bar(Qt::Vertical)->maximum(), vbar ? cy - client.height() : 0);
    QCOMPARE(view.Bar(Qt::Horizontal)->maximum(), hbar ? cx - client.width() : 0);
    view.ScrollToPosition(CPoint{cx, cy});
    QCOMPARE(view.GetScrollPosition(),
             (CPoint{hbar ? cx - client.width() : 0, vbar ? cy - client.height() : 0}));
}

void ScrollViewTest::scrollCodes_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("to");
    // Total 10000 in a window 300 high (no horizontal bar): the end is 9700.
    QTest::newRow("line down") << 0 << int(CScrollView::SB_LINEDOWN) << 20;
    QTest::newRow("line up at the top") << 0 << int(CScrollView::SB_LINEUP) << 0;
    QTest::newRow("page down") << 100 << int(CScrollView::SB_PAGEDOWN) << 350;
    QTest::newRow("page up") << 300 << int(CScrollView::SB_PAGEUP) << 50;
    QTest::newRow("page up near the top") << 100 << int(CScrollView::SB_PAGEUP) << 0;
    QTest::newRow("page down near the end") << 9600 << int(CScrollView::SB_PAGEDOWN) << 9700;
    QTest::newRow("line down at the end") << 9700 << int(CScrollView::SB_LINEDOWN) << 9700;
    QTest::newRow("top") << 5000 << int(CScrollView::SB_TOP) << 0;
    QTest::newRow("bottom") << 5000 << int(CScrollView::SB_BOTTOM) << 9700;
}

void ScrollViewTest::scrollCodes() {
    QFETCH(int, from);
    QFETCH(int, code);
    QFETCH(int, to);
    CProbeView view;
    view.resize(400, 300);
    view.show();
    view.SetScrollSizes(MM_TEXT, CSize{300, 10000}, CSize{300, 250}, CSize{10, 20});
    view.ScrollToPosition(CPoint{0, from});
    view.OnVScroll(code);
    QCOMPARE(view.GetScrollPosition().y, to);
}

void ScrollViewTest::paintsScrolledThroughTheDeviceContext() {
    CProbeView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetScrollSizes(MM_TEXT, CSize{2000, 40'000'000}, CSize{300, 250}, CSize{10, 20});
    view.ScrollToPosition(CPoint{100, 30'000'000});
    QApplication::processEvents();
    view.origins.clear();
    view.clips.clear();
    view.repaint(QRect(0, 50, 200, 40));
    QCOMPARE(view.origins.size(), std::size_t(1));
    QCOMPARE(view.origins.front(), (CPoint{-100, -30'000'000}));
    // Only the band being painted, in the report's own coordinates.
    QCOMPARE(view.clips.front(), (CRect{100, 30'000'050, 300, 30'000'090}));
    QCOMPARE(view.mapMode, int(MM_TEXT));
    QCOMPARE(view.horzRes, view.screen()->geometry().width());
    QCOMPARE(view.logPixelsY, int(view.screen()->logicalDotsPerInchY()));
    // The background is white wherever the view draws nothing.
    QCOMPARE(view.grab(QRect(10, 10, 1, 1)).toImage().pixelColor(0, 0), QColor(Qt::white));
}

void ScrollViewTest::keysAndWheel() {
    CProbeView view;
    view.resize(400, 300);
    view.show();
    view.SetScrollSizes(MM_TEXT, CSize{300, 10000}, CSize{300, 250}, CSize{10, 20});
    QTest::keyClick(&view, Qt::Key_PageDown);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.keys, (std::vector<int>{Qt::Key_PageDown, Qt::Key_Down}));

    // One notch of the wheel is three lines.
    QWheelEvent down(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &down);
    QCOMPARE(view.GetScrollPosition().y, 60);
    QWheelEvent up(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 240),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &up);
    QCOMPARE(view.GetScrollPosition().y, 0);
}

void ScrollViewTest::resizeParentToFit() {
    QMdiArea area;
    area.resize(1000, 800);
    auto* view = new CProbeView;
    auto* frame = new CMDIChildWnd(nullptr);
    frame->setWidget(view);
    area.addSubWindow(frame);
    area.show();
    frame->resize(600, 500);
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QSize border = frame->size() - view->size();

    view->SetScrollSizes(MM_TEXT, CSize{2000, 3000}, CSize{}, CSize{});
    view->ResizeParentToFit(true);
    QCOMPARE(frame->size(), QSize(600, 500));

    view->SetScrollSizes(MM_TEXT, CSize{300, 200}, CSize{}, CSize{});
    view->ResizeParentToFit(true);
    QCOMPARE(frame->size(), QSize(300, 200) + border);
    QCOMPARE(view->size(), QSize(300, 200));

    view->SetScrollSizes(MM_TEXT, CSize{700, 450}, CSize{}, CSize{});
    view->ResizeParentToFit(false);
    QCOMPARE(view->size(), QSize(700, 450));
}

QTEST_MAIN(ScrollViewTest)
#include "gui_app_scroll_view.moc"
