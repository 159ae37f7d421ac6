// The row window: its rows, the highlight, the row offset of line and page
// scrolling, resizing, and every column reachable on a wide display.
#include "tests/gui/support_list_trips.h"
#include "views/row_view.h"

#include <QAccessible>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Turns a palette colour into the COLORREF form in which RecordingDC notes its colours, so a test
// can compare the two directly; alpha has no place in a COLORREF and is dropped.
COLORREF PaletteColor(const QWidget& w, QPalette::ColorRole role) {
    const QColor c = w.palette().color(role);
    return RGB(c.red(), c.green(), c.blue());
}

// A trip of 16 dated transportation records and the four lone blank records
// of the other categories: 20 rows.
std::unique_ptr<CKelvoraDoc> TwentyRowTrip() {
    // The first record added fills the blank transportation record, so 16 additions give 16 rows,
    // not 17. Counting rows from 0, row r has the date 01/(11 + r)/95 and the amount r + 1: row 0
    // is 01/11/95 with 1.00, row 15 is 01/26/95 with 16.00. Rows 16 to 19 are the blank ones. Many
    // expected values below rest on this.
    auto doc = NewTrip();
    SetUpCurrencies(*doc);
    for (int i = 1; i <= 16; ++i) {
        AddRecord(*doc, Category::Transportation, "01/" + std::to_string(10 + i) + "/95", "USD",
                  std::to_string(i) + ".00");
    }
    return doc;
}

// Keeps a view together with the document it shows. The view is attached through a raw pointer, so
// the order of the members matters: they are destroyed in reverse, the view first, while its
// document still exists.
struct RowWindow {
    std::unique_ptr<CKelvoraDoc> doc;
    std::unique_ptr<FixedScreenView<CRowView>> view;
};

// Opens a row view on a trip. horzRes is the width of the pretended display, from which the
// columns take their places; size is that of the window itself, and the two are independent. The
// trip must have its records by now, since the scrolling sizes are taken from it at the opening
// and later additions do not change them.
RowWindow OpenRows(std::unique_ptr<CKelvoraDoc> doc, int horzRes = 1024, QSize size = {640, 400}) {
    RowWindow w{std::move(doc), std::make_unique<FixedScreenView<CRowView>>(horzRes)};
    w.view->AttachDocument(w.doc.get());
    w.view->resize(size);
    w.view->OnInitialUpdate();
    return w;
}

// The date of the highlighted row, empty when nothing is highlighted.
std::string HighlightedDate(const RecordingDC& rec, COLORREF highlightText) {
    // Dates are drawn at x 0, so a text there in the highlight's text colour belongs to the
    // highlighted row. A highlighted blank record gives " ", which keeps it apart from the empty
    // string for no highlight.
    for (const auto& t : rec.texts) {
        if (t.x == 0 && t.textColor == highlightText) {
            return t.text;
        }
    }
    return {};
}

} // namespace

// Qt Test runs each private slot as a test of its own, and each opens its own windows. Input comes
// in two ways: through the view's handlers, such as OnVScroll and OnLButtonDown, or as Qt events,
// which also test the path from the event to the handler. The results are read from the view's
// state and from the texts and fills that PaintWindow records.
class RowViewTest : public QObject {
    Q_OBJECT
private slots:
    void newTripListsOneLabelRowPerCategory() {
        RowWindow w = OpenRows(NewTrip());
        auto t = PaintWindow(*w.view);
        const int h = w.view->RowHeight();
        const char* labels[] = {"Trans", "Hotel", "Meals", "Other", "Business Ent"};
        for (int i = 0; i < 5; ++i) {
            const auto* label = t->recorder.Find(labels[i]);
            QVERIFY2(label != nullptr, t->recorder.Dump().c_str());
            QCOMPARE(label->x, 204); // 0.2 of a 1024-pixel display
            // The first record stands one row down, below an empty strip: "Trans" at h, "Business
            // Ent" at 5 * h. Every click position in this class counts with that strip.
            QCOMPARE(label->y, (i + 1) * h);
            QCOMPARE(label->font.lfHeight, std::int16_t{18});
            QCOMPARE(std::string(label->font.lfFaceName), std::string("Arial"));
        }
        // The blank records show their blanks and nothing else.
        for (const auto& text : t->recorder.texts) {
            QVERIFY(text.text == " " || text.x == 204);
        }
        // A window opens without a highlight, so no row has a filled background.
        QVERIFY(t->recorder.fills.empty());
        QCOMPARE(w.view->RecordCount(), 5);
    }

    void rowsStandAtTheirColumns() {
        auto doc = NewTrip();
        AddRecord(*doc, Category::Hotel, "02/03/95", "EUR", "120.50");
        // A display 1000 pixels wide makes the column fractions easy to read: currency at 0.4
        // gives 400, amounts at 0.75 give 750.
        RowWindow w = OpenRows(std::move(doc), 1000);
        auto t = PaintWindow(*w.view);
        const int h = w.view->RowHeight();
        const auto* date = t->recorder.Find("02/03/95");
        const auto* currency = t->recorder.Find("EUR");
        const auto* amount = t->recorder.Find("120.50");
        // Find gives null for a text that was not drawn, and QVERIFY leaves the test on failure,
        // so the lines below can use the pointers.
        QVERIFY(date && currency && amount);
        QCOMPARE(date->x, 0);
        // The blank transportation record comes first and takes the row at h, which puts the hotel
        // record at 2 * h.
        QCOMPARE(date->y, 2 * h);
        QCOMPARE(currency->x, 400);
        QCOMPARE(amount->x, 750);
        // With right alignment, x is the right edge of the amount and not its left one. The mask
        // leaves out other alignment flags that may be set.
        QCOMPARE(amount->align & TA_RIGHT, unsigned{TA_RIGHT});
    }

    void clickHighlightsTheRowUnderThePointer() {
        RowWindow w = OpenRows(TwentyRowTrip());
        const int h = w.view->RowHeight();
        const int h0 = w.view->BaseLineHeight();
        const COLORREF hi = PaletteColor(*w.view, QPalette::Highlight);
        const COLORREF hiText = PaletteColor(*w.view, QPalette::HighlightedText);

        // A height of 3 * h + 2 is just inside row 3 as the window counts, with the strip as row
        // 0. That is the third record, 01/13/95.
        QTest::mouseClick(w.view.get(), Qt::LeftButton, {}, QPoint(30, 3 * h + 2));
        QVERIFY(w.view->IsSelected());
        auto t = PaintWindow(*w.view);
        QCOMPARE(t->recorder.fills.size(), std::size_t{1});
        // The fill runs over the full 1024 pixels of the display, not the 640 of the window, so
        // the highlight still reaches the edge after scrolling sideways. Its height is the base
        // line height.
        QCOMPARE(t->recorder.fills[0].rect, (CRect{0, 3 * h, 1024, 3 * h + h0}));
        QCOMPARE(t->recorder.fills[0].color, hi);
        QCOMPARE(HighlightedDate(t->recorder, hiText), std::string("01/13/95"));
        const auto* next = t->recorder.Find("01/14/95");
        QVERIFY(next != nullptr);
        // The row after the highlighted one must be back to black: the highlight's text colour may
        // not carry over to later rows.
        QCOMPARE(next->textColor, RGB(0, 0, 0));

        // The strip above the first row is row 0, which no record has.
        QTest::mouseClick(w.view.get(), Qt::LeftButton, {}, QPoint(30, h / 2));
        // IsSelected tells that a click has set the highlight's place, not that a record stands
        // there. Here it is true while nothing is drawn highlighted.
        QVERIFY(w.view->IsSelected());
        t = PaintWindow(*w.view);
        QVERIFY(t->recorder.fills.empty());
        QVERIFY(HighlightedDate(t->recorder, hiText).empty());
    }

    void scrollingMovesTheRowOffsetAsTheTableSays() {
        // 20 rows: line down stops at an offset of -(20 - 5); page down is
        // taken while -offset + 5 < 19.
        struct Case {
            const char* name;
            // Line steps made before the step under test, to bring the window to a starting offset
            // of minus this number.
            int linesDownFirst;
            int code;
            int offset;
            // Whether the selection outlives the step. Line steps and the codes that do nothing
            // keep it; page steps clear it, even when the offset cannot move any further.
            bool selected;
        };
        // Two cases sit on the limits. From -10, page down finds 10 + 5 = 15 < 19 and goes to -15;
        // from -15 it finds 15 + 5 = 20 and stays. Page up from -3 would pass the top, so it stops
        // at 0 instead of reaching 2.
        const Case cases[] = {
            {"line up at the top", 0, CScrollView::SB_LINEUP, 0, true},
            {"line up", 3, CScrollView::SB_LINEUP, -2, true},
            {"line down", 0, CScrollView::SB_LINEDOWN, -1, true},
            {"line down at the last five rows", 15, CScrollView::SB_LINEDOWN, -15, true},
            {"page up to the top", 3, CScrollView::SB_PAGEUP, 0, false},
            {"page up", 10, CScrollView::SB_PAGEUP, -5, false},
            {"page down", 0, CScrollView::SB_PAGEDOWN, -5, false},
            {"page down near the end", 10, CScrollView::SB_PAGEDOWN, -15, false},
            {"page down at the end", 15, CScrollView::SB_PAGEDOWN, -15, false},
            {"scroll box", 2, 5, -2, true},
            {"top", 2, CScrollView::SB_TOP, -2, true},
            {"bottom", 2, CScrollView::SB_BOTTOM, -2, true},
            {"end of scroll", 2, 8, -2, true},
        };
        for (const Case& c : cases) {
            // A new window for each case, so that neither offset nor selection comes over from the
            // case before.
            RowWindow w = OpenRows(TwentyRowTrip());
            for (int i = 0; i < c.linesDownFirst; ++i) {
                w.view->OnVScroll(CScrollView::SB_LINEDOWN);
            }
            // The click comes after the preparing steps, so that the selection checked below has
            // met just the one step under test.
            w.view->OnLButtonDown(0, CPoint{5, 40});
            w.view->OnVScroll(c.code);
            // QVERIFY2 with the case's name, as a plain comparison would not tell which row of the
            // table failed.
            QVERIFY2(w.view->RowOffset() == c.offset, c.name);
            QVERIFY2(w.view->IsSelected() == c.selected, c.name);
        }
    }

    void pageKeysScrollLikeTheScrollBar() {
        struct Case {
            Qt::Key key;
            int offset;
            bool selected;
        };
        // Page Down does what SB_PAGEDOWN does: five rows on, selection cleared. Home and End
        // match the SB_TOP and SB_BOTTOM cases above, which change neither the offset nor the
        // selection.
        const Case cases[] = {
            {Qt::Key_PageDown, -5, false}, {Qt::Key_Home, 0, true}, {Qt::Key_End, 0, true}};
        for (const Case& c : cases) {
            RowWindow w = OpenRows(TwentyRowTrip());
            w.view->OnLButtonDown(0, CPoint{5, 40});
            QTest::keyClick(w.view.get(), c.key);
            QCOMPARE(w.view->RowOffset(), c.offset);
            QCOMPARE(w.view->IsSelected(), c.selected);
        }
        // A window lower than the list, so the keys really scroll it.
        RowWindow w = OpenRows(TwentyRowTrip(), 1024, QSize(640, 150));
        QTest::keyClick(w.view.get(), Qt::Key_PageDown);
        // A page is five base lines, so the pixels move by the same five rows as the row offset.
        // Page Up must bring both back to 0 together.
        QCOMPARE(w.view->GetScrollPosition().y, 5 * w.view->BaseLineHeight());
        QTest::keyClick(w.view.get(), Qt::Key_PageUp);
        QCOMPARE(w.view->RowOffset(), 0);
        QCOMPARE(w.view->GetScrollPosition().y, 0);
    }

    void arrowKeysMoveTheHighlightAndKeepItInView() {
        RowWindow w = OpenRows(TwentyRowTrip(), 1024, QSize(640, 150));
        const int h = w.view->RowHeight();
        const COLORREF hiText = PaletteColor(*w.view, QPalette::HighlightedText);
        // Paints anew at each call, so it reports the highlight as it stands then. The date comes
        // back as a string of its own and outlives the painting, which ends with the expression.
        auto highlighted = [&] { return HighlightedDate(PaintWindow(*w.view)->recorder, hiText); };
        // Nothing is highlighted: Up and Down both start at the first row in view.
        QTest::keyClick(w.view.get(), Qt::Key_Down);
        QCOMPARE(highlighted(), std::string("01/11/95"));
        QTest::keyClick(w.view.get(), Qt::Key_Up);
        QCOMPARE(highlighted(), std::string("01/11/95"));
        QCOMPARE(w.view->GetScrollPosition().y, 0);
        // Down to the last row wholly in view, then one more: the view steps
        // one line and the highlight keeps its place in the window.
        const int rowsInView = w.view->ClientSize().height() / h - 1;
        // The window height in rows, less one for the strip, gives the records wholly in view. The
        // first is highlighted already, so the loop starts at 1: with six in view, five keys lead
        // to record 5, the last of them.
        for (int i = 1; i < rowsInView; ++i) {
            QTest::keyClick(w.view.get(), Qt::Key_Down);
        }
        QCOMPARE(w.view->GetScrollPosition().y, 0);
        // RowRect counts from the window's top, not from the list's. That is why the same
        // rectangle is expected for the next record once the view has moved by one line.
        const QRect before = w.view->RowRect(w.view->HighlightedRow());
        QTest::keyClick(w.view.get(), Qt::Key_Down);
        QCOMPARE(w.view->HighlightedRow(), static_cast<long long>(rowsInView));
        QCOMPARE(w.view->GetScrollPosition().y, h);
        QCOMPARE(w.view->RowOffset(), -1);
        QCOMPARE(w.view->RowRect(w.view->HighlightedRow()), before);
        // Record k has the day 11 + k, so the record numbered rowsInView has the day 11 +
        // rowsInView.
        QCOMPARE(highlighted(), "01/" + std::to_string(11 + rowsInView) + "/95");
        // Up back to the first record, which now stands at the window's top;
        // one more Up leaves it there.
        for (int i = 0; i < rowsInView; ++i) {
            QTest::keyClick(w.view.get(), Qt::Key_Up);
        }
        QCOMPARE(w.view->HighlightedRow(), 0LL);
        // The view is still one line down, with the strip scrolled out, so record 0 touches the
        // top edge. It is wholly in view there, and the highlight has no reason to scroll back.
        QCOMPARE(w.view->RowRect(0).top(), 0);
        QTest::keyClick(w.view.get(), Qt::Key_Up);
        QCOMPARE(w.view->HighlightedRow(), 0LL);
        // Down stops at the last record.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(w.view.get(), Qt::Key_Down);
        }
        // Thirty keys are more than the 19 steps needed, so the surplus must leave the highlight
        // on record 19.
        QCOMPARE(w.view->HighlightedRow(), 19LL);
        const QRect last = w.view->RowRect(19);
        // QRect's bottom is the last pixel inside the rectangle, so less than the height means
        // that the row is wholly visible.
        QVERIFY(last.top() >= 0 && last.bottom() < w.view->ClientSize().height());
        // The last record is the blank one of the last category. Its date is drawn as " ", which
        // shows that it is highlighted; an empty string would mean no highlight.
        QCOMPARE(highlighted(), std::string(" "));
        for (int i = 0; i < 19; ++i) {
            QTest::keyClick(w.view.get(), Qt::Key_Up);
        }
        QCOMPARE(w.view->HighlightedRow(), 0LL);
        QVERIFY(w.view->RowRect(0).top() >= 0);
    }

    void screenReadersSeeATableWithTheHighlightSelected() {
        RowWindow w = OpenRows(TwentyRowTrip());
        // Asks as a screen reader would, through QAccessible and not through the view's class, so
        // this also proves that an interface is provided for the view.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.view.get());
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Table);
        QAccessibleTableInterface* table = iface->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->columnDescription(3), QString("Amount"));
        // Reads a cell by the name that a screen reader would speak.
        auto cell = [&](int row, int column) {
            return table->cellAt(row, column)->text(QAccessible::Name);
        };
        // The rows as drawn: the blank records show only their category.
        const QStringList first{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3)};
        QCOMPARE(first, (QStringList{"01/11/95", "Trans", "USD", "1.00"}));
        QCOMPARE(cell(15, 3), QString("16.00"));
        QCOMPARE(cell(19, 1), QString("Business Ent"));
        // The window draws a blank field as " ", but the table gives an empty string for it.
        QCOMPARE(cell(19, 0), QString());
        // 20 rows of 4 columns, with no header cells among the children. They are numbered row by
        // row, row * 4 + column, so row 2, column 1 is child 9, and indexOfChild must give the
        // same number back.
        QCOMPARE(iface->childCount(), 80);
        QCOMPARE(iface->child(4 * 2 + 1), table->cellAt(2, 1));
        QCOMPARE(iface->indexOfChild(table->cellAt(2, 1)), 9);

        // The highlight is the selection, whichever way it moves.
        QVERIFY(table->selectedRows().isEmpty());
        QTest::keyClick(w.view.get(), Qt::Key_Down);
        QTest::keyClick(w.view.get(), Qt::Key_Down);
        // The first Down only sets the highlight on row 0; the second moves it to row 1.
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QVERIFY(table->cellAt(1, 0)->state().selected);
        QVERIFY(!table->cellAt(2, 0)->state().selected);
        // The other direction: a row selected through the table interface becomes the highlight of
        // the view, with its four cells selected.
        QVERIFY(table->selectRow(5));
        QCOMPARE(w.view->HighlightedRow(), 5LL);
        QCOMPARE(table->selectedCellCount(), 4);
        // Half a row down is in the strip, where no record stands, so the selection becomes empty.
        w.view->OnLButtonDown(0, CPoint{30, w.view->RowHeight() / 2});
        QVERIFY(table->selectedRows().isEmpty());

        // Records added since the window opened are rows too.
        AddRecord(*w.doc, Category::Meals, "03/01/95", "USD", "9.00");
        AddRecord(*w.doc, Category::Meals, "03/02/95", "USD", "8.00");
        // Only one row more for two records: the first fills the blank meals record, the second is
        // added behind it. The meals then take rows 17 and 18, after 16 transportation rows and
        // the blank hotel row.
        QCOMPARE(table->rowCount(), 21);
        QCOMPARE(cell(18, 0), QString("03/02/95"));
    }

    void aLineScrollRedrawsTheHighlightAtItsRow() {
        // What the screen shows, not what a fresh drawing would: the window's
        // pixels move with a line step, and the highlight must not move with them.
        RowWindow w = OpenRows(TwentyRowTrip(), 1024, QSize(640, 150));
        w.view->show();
        // The pixels are read from the screen, so the window has to be up before the first grab.
        QVERIFY(QTest::qWaitForWindowExposed(w.view.get()));
        const int h = w.view->RowHeight();
        const QColor hi = w.view->palette().color(QPalette::Highlight);
        // Gives the window rows whose background has the highlight colour. It tests one pixel at
        // half the height of each row; y / h turns that height back into the row's number, the
        // strip being 0.
        auto highlightedRows = [&] {
            // Lets the event loop run, so that pending repaints reach the screen before it is
            // read.
            QTest::qWait(20);
            const QImage shot = w.view->screen()->grabWindow(w.view->winId()).toImage();
            QList<int> rows;
            for (int y = h / 2; y < w.view->ClientSize().height(); y += h) {
                // On the 1024-pixel display this point lies between the currency, which starts
                // near 409, and the amounts, which end at 768. It therefore meets the background
                // and not a letter.
                if (shot.pixelColor(w.view->ClientSize().width() - 30, y) == hi) {
                    rows << y / h;
                }
            }
            return rows;
        };
        w.view->OnLButtonDown(0, CPoint{30, 3 * h + 2});
        QCOMPARE(highlightedRows(), QList<int>{3});
        w.view->OnVScroll(CScrollView::SB_LINEDOWN);
        // The records have moved up by one, but the highlight is still at window row 3. A 2 here
        // would mean that it was carried along with the scrolled pixels.
        QCOMPARE(highlightedRows(), QList<int>{3});
        QTest::keyClick(w.view.get(), Qt::Key_Down);
        // The Down key does move the highlight within the window, from row 3 to row 4, and the
        // line step up after it must leave it there.
        QCOMPARE(highlightedRows(), QList<int>{4});
        w.view->OnVScroll(CScrollView::SB_LINEUP);
        QCOMPARE(highlightedRows(), QList<int>{4});
    }

    void scrollBarAndWheelStepThroughTheRowOffset() {
        RowWindow w = OpenRows(TwentyRowTrip(), 1024, QSize(640, 150));
        w.view->show();
        const int h0 = w.view->BaseLineHeight();
        QScrollBar* bar = nullptr;
        // A scroll area has a horizontal bar too, so the vertical one is picked by its
        // orientation.
        for (QScrollBar* b : w.view->findChildren<QScrollBar*>()) {
            if (b->orientation() == Qt::Vertical) {
                bar = b;
            }
        }
        QVERIFY(bar != nullptr);
        // Sets a selection, so that the steps below can show the difference: the line step keeps
        // it, the page step clears it.
        w.view->OnLButtonDown(0, CPoint{5, 40});
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.view->RowOffset(), -1);
        QCOMPARE(bar->value(), h0);
        QVERIFY(w.view->IsSelected());
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // One line and then one page: -1 - 5 = -6, and the bar stands at six base lines to match.
        QCOMPARE(w.view->RowOffset(), -6);
        QCOMPARE(bar->value(), 6 * h0);
        QVERIFY(!w.view->IsSelected());
        // Dragging the scroll box leaves the row offset alone.
        bar->setSliderPosition(2 * h0);
        QCOMPARE(w.view->RowOffset(), -6);

        // An angle of 120 is one notch of the wheel, away from the user and so upwards.
        QWheelEvent wheel(QPointF(10, 10), w.view->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.view.get(), &wheel);
        // The notch makes three line steps up: -6 becomes -3. The bar was dragged to two lines
        // from the top, so it reaches 0 and stops there; the two no longer agree after a drag.
        QCOMPARE(w.view->RowOffset(), -3);
        QCOMPARE(bar->value(), 0);
    }

    void lineScrollingPassesTheHighlightToTheNextRecord() {
        RowWindow w = OpenRows(TwentyRowTrip());
        const int h = w.view->RowHeight();
        const COLORREF hiText = PaletteColor(*w.view, QPalette::HighlightedText);
        w.view->OnLButtonDown(0, CPoint{30, 3 * h + 2});
        QCOMPARE(HighlightedDate(PaintWindow(*w.view)->recorder, hiText), std::string("01/13/95"));

        w.view->OnVScroll(CScrollView::SB_LINEDOWN);
        auto t = PaintWindow(*w.view);
        QCOMPARE(HighlightedDate(t->recorder, hiText), std::string("01/14/95"));
        QCOMPARE(t->recorder.fills.size(), std::size_t{1});
        // Fills are recorded in list coordinates: the highlight is still at 3 * h in the window,
        // and the view has moved by one row, which gives 4 * h.
        QCOMPARE(t->recorder.fills[0].rect.top, 4 * h);

        w.view->OnVScroll(CScrollView::SB_PAGEDOWN);
        t = PaintWindow(*w.view);
        // A page step clears the selection, so no record takes the highlight over.
        QVERIFY(t->recorder.fills.empty());
        QVERIFY(HighlightedDate(t->recorder, hiText).empty());
    }

    void highlightStaysUnderThePointerWhileScrolling() {
        // The line step is one row, so the row offset and the scroll position
        // agree after any line and page steps away from the list's end.
        RowWindow w = OpenRows(TwentyRowTrip(), 1024, QSize(640, 150));
        const int h = w.view->RowHeight();
        // The row offset counts rows and the scroll position counts base lines, so the checks
        // below hold only while both heights are equal.
        QCOMPARE(w.view->BaseLineHeight(), h);
        const COLORREF hiText = PaletteColor(*w.view, QPalette::HighlightedText);
        QTest::keyClick(w.view.get(), Qt::Key_PageDown);
        w.view->OnVScroll(CScrollView::SB_LINEDOWN);
        w.view->OnVScroll(CScrollView::SB_LINEDOWN);
        w.view->OnVScroll(CScrollView::SB_LINEUP);
        // One page, two lines down and one up: -5 - 2 + 1 = -6.
        QCOMPARE(w.view->RowOffset(), -6);
        w.view->OnLButtonDown(0, CPoint{30, 2 * h + 3});
        auto t = PaintWindow(*w.view);
        const std::string date = HighlightedDate(t->recorder, hiText);
        const auto* row = t->recorder.Find(date);
        QVERIFY(row != nullptr);
        // Texts are recorded in list coordinates; less the scroll position, the height must be
        // that of the row clicked in the window.
        QCOMPARE(row->y - w.view->GetScrollPosition().y, 2 * h);
        // Window row 2 with six rows scrolled away is list row 8. Less the strip, that is record
        // 7, with the day 11 + 7 = 18.
        QCOMPARE(date, std::string("01/18/95"));
    }

    void resizingReturnsTheRowOffsetToZero() {
        RowWindow w = OpenRows(TwentyRowTrip(), 1024, QSize(640, 150));
        // Qt holds back the resize event of a hidden widget until it is shown, so without this the
        // resize below would not reach the view.
        w.view->show();
        w.view->OnVScroll(CScrollView::SB_LINEDOWN);
        w.view->OnVScroll(CScrollView::SB_LINEDOWN);
        QCOMPARE(w.view->RowOffset(), -2);
        w.view->resize(600, 300);
        QCOMPARE(w.view->RowOffset(), 0);
    }

    void scrollingSizesAreThoseOfTheOpening() {
        RowWindow w = OpenRows(TwentyRowTrip());
        const int h0 = w.view->BaseLineHeight();
        // 20 rows give a height of 25 base lines; a line step is one of them and a page step five.
        QCOMPARE(w.view->GetTotalSize().cy, 25 * h0);
        QCOMPARE(w.view->GetLineSize().cy, h0);
        QCOMPARE(w.view->GetPageSize().cy, 5 * h0);
        AddRecord(*w.doc, Category::Meals, "03/01/95", "USD", "9.00");
        AddRecord(*w.doc, Category::Meals, "03/02/95", "USD", "8.00");
        w.view->OnUpdate(nullptr, 0);
        // Two records later and after an update the height is still 25 lines, yet the new record
        // is drawn: painting reads the document afresh, while the sizes stay.
        QCOMPARE(w.view->GetTotalSize().cy, 25 * h0);
        QVERIFY(PaintWindow(*w.view)->recorder.Find("03/02/95") != nullptr);
    }

    void amountColumnIsReachableOnAWideDisplay() {
        // A display 1920 pixels wide puts the amounts' right edge at 1440,
        // far beyond an 800-pixel window.
        auto doc = TwentyRowTrip();
        RowWindow w = OpenRows(std::move(doc), 1920, QSize(800, 400));
        // Goes to the far right end of the horizontal range, where the amounts have to be in view.
        w.view->OnHScroll(CScrollView::SB_BOTTOM);
        const int left = w.view->GetScrollPosition().x;
        const int right = left + w.view->ClientSize().width();
        auto t = PaintWindow(*w.view);
        const auto* amount = t->recorder.Find("16.00");
        QVERIFY(amount != nullptr);
        QCOMPARE(amount->x, 1440);
        const int width = t->dc->GetTextExtent("16.00").cx;
        // x is the right edge of the amount, so its left edge is x less the text's width. Both
        // must lie inside the visible part for the amount to be readable.
        QVERIFY2(amount->x - width >= left && amount->x <= right,
                 qPrintable(QString("visible %1..%2").arg(left).arg(right)));
        // The steps stay those of eighty characters of the window's font.
        QCOMPARE(w.view->GetLineSize().cx * 20 <= w.view->GetTotalSize().cx, true);
    }
};

// Supplies main with a QApplication. The moc include below it is needed because the Q_OBJECT class
// is defined in this .cpp and not in a header.
QTEST_MAIN(RowViewTest)
#include "gui_rows_view.moc"
