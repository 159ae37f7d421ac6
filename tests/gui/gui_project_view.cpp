// The project/client window on the screen: the header with the selected name,
// only the matching records, its own subtotals and total, the selection
// noticed on the next drawing, the screen font taken once, wide displays.
#include "model/trip/convert.h"
#include "tests/gui/support_dialogs.h"
#include "tests/gui/support_list_trips.h"
#include "views/project_view.h"

#include <QTest>
#include <map>

namespace {

// The view is given a plain pointer to the document, so the order of the members matters: they are
// destroyed in reverse, the view before the document. Moving the struct moves just the owning
// pointers, and the view's pointer stays good.
struct ProjectWindow {
    std::unique_ptr<CKelvoraDoc> doc;
    std::unique_ptr<FixedScreenView<CProjectView>> view;
};

ProjectWindow OpenProject(std::unique_ptr<CKelvoraDoc> doc, int horzRes = 1000,
                          QSize size = {900, 2000}) {
    // The document must be attached before OnInitialUpdate. A screen font has to be set in the
    // document before this call to be used, while a selection may be changed afterwards and is
    // noticed when the window is next painted.
    ProjectWindow w{std::move(doc), std::make_unique<FixedScreenView<CProjectView>>(horzRes)};
    w.view->AttachDocument(w.doc.get());
    w.view->resize(size);
    w.view->OnInitialUpdate();
    return w;
}

// A recalculated trip whose transportation, hotel and meals records belong
// to projects/clients 1 and 2, and whose other costs belong to neither.
std::unique_ptr<CKelvoraDoc> TwoProjectTrip(CRecordingHost& host) {
    auto doc = NewDialogTrip(host);
    SetUpCurrencies(*doc);
    doc->m_organization = "Sales";
    doc->m_projectNames = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    // One EUR counts as two USD at the rates set up here, so transportation comes to 12.50 + 30.00
    // + 7.5 = 50.00 and hotel to 400.00 + 99.99 = 499.99.
    AddRecord(*doc, Category::Transportation, "01/02/95", "USD", "12.50", "1");
    AddRecord(*doc, Category::Transportation, "01/03/95", "EUR", "15.00", "2");
    AddRecord(*doc, Category::Transportation, "01/04/95", "USD", "7.5", "1");
    AddRecord(*doc, Category::Hotel, "01/02/95", "EUR", "200.00", "2");
    AddRecord(*doc, Category::Hotel, "01/03/95", "USD", "99.99", "1");
    AddRecord(*doc, Category::Meals, "01/02/95", "USD", "20.01", "2");
    AddRecord(*doc, Category::Other, "01/05/95", "USD", "5.00", "3");
    // The records above are added without amounts in the base currency, which the listing sums.
    // Tests that do not recalculate pass that amount as AddRecord's last argument instead.
    doc->RecalcTotals();
    return doc;
}

// The result points into the recorder and is null when no text begins with the label, so the
// recorder must outlive it.
const CDCRecorder::Text* Subtotal(const RecordingDC& rec, const std::string& label) {
    return rec.FindStartingWith(label);
}

std::string SubtotalValue(const RecordingDC& rec, const std::string& label) {
    const auto* t = Subtotal(rec, label);
    // For "Meals Subtotal: USD 20.01" the label is 16 characters long and the value starts at 20,
    // which gives "20.01". A line that was not drawn gives "(none)", so the comparison fails with
    // a readable value.
    return t ? t->text.substr(label.size() + 4) : "(none)"; // after "USD "
}

} // namespace

// The views are built directly, without the application, and PaintWindow records what they draw.
// Where a CRecordingHost is used it is declared before the window, so it is destroyed after the
// document that was made with it.
class ProjectViewTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnySelectionNothingMatches() {
        CRecordingHost host;
        ProjectWindow w = OpenProject(TwoProjectTrip(host));
        auto t = PaintWindow(*w.view);
        const auto& rec = t->recorder;
        // The header is the organization, five blanks and the selected name; with nothing selected
        // the name is empty and the blanks remain.
        QVERIFY2(rec.Find("Sales     ") != nullptr, rec.Dump().c_str());
        QVERIFY(rec.Find("01/02/95") == nullptr);
        QCOMPARE(SubtotalValue(rec, "Transportation Subtotal: "), std::string("0.0"));
        QCOMPARE(SubtotalValue(rec, "Other Subtotal: "), std::string("0.0"));
        // Amounts are compared as text, and the two zeros differ: a subtotal with nothing added
        // reads "0.0", the total "0".
        QVERIFY(rec.Find("TOTAL TRAVEL EXPENSES: USD 0") != nullptr);
        // Lone blank categories are left out as in the report.
        QVERIFY(rec.Find("BUSINESS ENTERTAINMENT") == nullptr);
        QVERIFY(rec.Find("OTHER") != nullptr);
    }

    void listsOnlyTheSelectionsRecordsWithItsOwnSums() {
        auto doc = NewTrip();
        SetUpCurrencies(*doc);
        // Names are stored from index 0 and selections count from "1", so selection "2" shows the
        // name at index 1.
        doc->m_projectNames[1] = "Beta";
        doc->m_selectedProject = "2";
        AddRecord(*doc, Category::Transportation, "01/02/95", "USD", "12.50", "2", "12.50");
        AddRecord(*doc, Category::Transportation, "01/03/95", "USD", "7.5", "2", "7.5");
        // The project is compared as it stands: " 2" with its leading blank is not "2". Were it
        // trimmed, the subtotal would be 23.00 instead of 20.00.
        AddRecord(*doc, Category::Transportation, "01/04/95", "USD", "3.00", " 2", "3.00");
        AddRecord(*doc, Category::Hotel, "01/05/95", "USD", "50.00", "1", "50.00");
        // A lone record without an amount is left out even when it matches.
        doc->List(Category::Meals).front()->m_project = "2";
        ProjectWindow w = OpenProject(std::move(doc));
        auto t = PaintWindow(*w.view);
        const auto& rec = t->recorder;
        QVERIFY(rec.Find("     Beta") != nullptr);
        QVERIFY(rec.Find("01/02/95") != nullptr);
        QVERIFY(rec.Find("01/03/95") != nullptr);
        QVERIFY(rec.Find("01/04/95") == nullptr);
        QVERIFY(rec.Find("01/05/95") == nullptr);
        QCOMPARE(SubtotalValue(rec, "Transportation Subtotal: "), std::string("20.00"));
        QCOMPARE(SubtotalValue(rec, "Hotel Subtotal: "), std::string("0.0"));
        // Hotel has a record with an amount, though for project 1, so its heading and a zero
        // subtotal are still drawn. Meals holds just a blank record and loses its heading too.
        QVERIFY(rec.Find("HOTEL") != nullptr);
        QVERIFY(rec.Find("MEALS") == nullptr);
        QVERIFY(rec.Find("TOTAL TRAVEL EXPENSES: USD 20.00") != nullptr);
        QCOMPARE(w.view->Sums().total, std::string("20.00"));
    }

    void layoutFollowsTheReportsLines() {
        auto doc = NewTrip();
        SetUpCurrencies(*doc);
        doc->m_selectedProject = "1";
        // Transportation is left out: the hotel section still starts three
        // lines below the header's end.
        AddRecord(*doc, Category::Hotel, "01/05/95", "EUR", "50.00", "1", "100.00");
        ProjectWindow w = OpenProject(std::move(doc));
        auto t = PaintWindow(*w.view);
        const auto& rec = t->recorder;
        const int h = rec.Find("HOTEL")->y / 9;
        QVERIFY(h > 0);
        QCOMPARE(rec.Find("HOTEL")->x, 5);
        QCOMPARE(rec.Find("     ")->y, h);
        QCOMPARE(rec.Find("     ")->x, 20);
        QCOMPARE(rec.Find("Kelvora     ")->y, 2 * h);
        QCOMPARE(rec.Find("Date")->y, 11 * h);
        QCOMPARE(rec.Find("01/05/95")->y, 14 * h);
        // The 50.00 EUR of the record appear in the base currency as 100.00, at nine tenths of the
        // 1000-unit display width.
        const auto* base = rec.Find("100.00");
        QCOMPARE(base->x, 900);
        QCOMPARE(Subtotal(rec, "Hotel Subtotal: ")->y, 19 * h);
        QCOMPARE(Subtotal(rec, "Hotel Subtotal: ")->x, 750);
        QCOMPARE(rec.Find("TOTAL TRAVEL EXPENSES: USD 100.00")->y, 24 * h);
        QCOMPARE(rec.Find("Exchange rates used are:")->y, 28 * h);
        QCOMPARE(rec.Find("USD:")->y, 30 * h);
        QCOMPARE(rec.Find("0.5000")->x, 300);
    }

    void sumsOfTwoSelectionsAddUpToTheReportsTotals() {
        CRecordingHost host;
        ProjectWindow w = OpenProject(TwoProjectTrip(host));
        const CKelvoraDoc& doc = *w.doc;
        const std::string labels[] = {
            "Transportation Subtotal: ", "Hotel Subtotal: ", "Meals Subtotal: "};
        std::map<std::string, std::string> sums[2];
        std::string totals[2];
        for (int p = 0; p < 2; ++p) {
            // Changing the document is enough: painting sums the records of the new selection, so
            // Sums() must be read after PaintWindow, not before.
            w.doc->m_selectedProject = std::to_string(p + 1);
            auto t = PaintWindow(*w.view);
            for (const auto& label : labels) {
                sums[p][label] = SubtotalValue(t->recorder, label);
            }
            totals[p] = w.view->Sums().total;
        }
        QCOMPARE(sums[0]["Transportation Subtotal: "], std::string("20.00"));
        QCOMPARE(sums[1]["Transportation Subtotal: "], std::string("30.00"));
        QCOMPARE(sums[1]["Meals Subtotal: "], std::string("20.01"));
        QCOMPARE(sums[0]["Meals Subtotal: "], std::string("0.0"));
        CConvert convert;
        const Category cats[] = {Category::Transportation, Category::Hotel, Category::Meals};
        for (int i = 0; i < 3; ++i) {
            // Both sides are decimal text and must agree to the last character: transportation
            // 20.00 + 30.00 = 50.00, hotel 99.99 + 400.00 = 499.99, meals 0.0 + 20.01 = 20.01.
            QCOMPARE(convert.Add(sums[0][labels[i]], sums[1][labels[i]]), doc.Subtotal(cats[i]));
        }
        // The other costs belong to project 3: the two totals miss just them.
        QCOMPARE(convert.Add(convert.Add(totals[0], totals[1]), doc.Subtotal(Category::Other)),
                 doc.m_grandTotal);
        // The trip's stored totals are untouched by the listing.
        QCOMPARE(doc.Subtotal(Category::Transportation), std::string("50.00"));
    }

    void noticesANewSelectionOnTheNextDrawing() {
        CRecordingHost host;
        ProjectWindow w = OpenProject(TwoProjectTrip(host));
        // Attaching the document and the first update have been done by now; the next check shows
        // that it is painting that takes over the selection.
        QCOMPARE(w.view->LastSeenSelection(), std::string());
        w.doc->m_selectedProject = "2";
        auto t = PaintWindow(*w.view);
        QCOMPARE(w.view->LastSeenSelection(), std::string("2"));
        QVERIFY(t->recorder.Find("Sales     Beta") != nullptr);
        // There are five names, so "7" has none: the header is drawn with an empty name, and the
        // selection still counts as seen.
        w.doc->m_selectedProject = "7";
        t = PaintWindow(*w.view);
        QVERIFY(t->recorder.Find("Sales     ") != nullptr);
        QCOMPARE(w.view->LastSeenSelection(), std::string("7"));
    }

    void screenFontIsTakenOnce() {
        CRecordingHost host;
        ProjectWindow w = OpenProject(TwoProjectTrip(host));
        // This window has had its first update, so the change comes too late and it keeps Arial.
        // The second window below opens on a document that already has the new font and uses it.
        w.doc->ScreenFont().m_faceName = "Courier New";
        w.doc->ScreenFont().m_height = -30;
        auto t = PaintWindow(*w.view);
        QCOMPARE(std::string(t->recorder.Find("TRANSPORTATION")->font.lfFaceName),
                 std::string("Arial"));
        QCOMPARE(t->recorder.Find("TRANSPORTATION")->font.lfHeight, std::int16_t{-17});
        auto later = TwoProjectTrip(host);
        later->ScreenFont().m_faceName = "Courier New";
        ProjectWindow again = OpenProject(std::move(later));
        t = PaintWindow(*again.view);
        QCOMPARE(std::string(t->recorder.Find("TRANSPORTATION")->font.lfFaceName),
                 std::string("Courier New"));
    }

    void scrollingSizesCountEveryRecord() {
        CRecordingHost host;
        // Nothing is selected, so no record is listed, yet the height counts all eight: 8 * 150 =
        // 1200. In a window 300 high that leaves at least 900 to scroll, so the 25 of a line plus
        // the 400 of a page are not cut short at 425.
        ProjectWindow w = OpenProject(TwoProjectTrip(host), 1000, QSize(600, 300));
        // 3 + 2 + 1 + 1 records and the lone blank business entertainment one.
        QCOMPARE(w.view->GetTotalSize().cy, 150 * 8);
        QCOMPARE(w.view->GetLineSize().cy, 25);
        QCOMPARE(w.view->GetPageSize().cy, 400);
        QTest::keyClick(w.view.get(), Qt::Key_End);
        QTest::keyClick(w.view.get(), Qt::Key_Home);
        QCOMPARE(w.view->GetScrollPosition().y, 0);
        QTest::keyClick(w.view.get(), Qt::Key_Down);
        QCOMPARE(w.view->GetScrollPosition().y, 25);
        QTest::keyClick(w.view.get(), Qt::Key_PageDown);
        QCOMPARE(w.view->GetScrollPosition().y, 425);
    }

    void totalIsReachableOnAWideDisplay() {
        CRecordingHost host;
        auto doc = TwoProjectTrip(host);
        doc->m_selectedProject = "1";
        ProjectWindow w = OpenProject(std::move(doc), 1920, QSize(800, 2000));
        // Scrolls to the far right. With a client area at most 800 wide, the left edge must reach
        // at least 928 for position 1728 to come into view.
        w.view->OnHScroll(CScrollView::SB_BOTTOM);
        const int left = w.view->GetScrollPosition().x;
        const int right = left + w.view->ClientSize().width();
        auto t = PaintWindow(*w.view);
        const auto* total = t->recorder.FindStartingWith("TOTAL TRAVEL EXPENSES: ");
        QVERIFY(total != nullptr);
        // The same nine tenths of the width as on the 1000-unit display: 1920 * 0.9 = 1728. This
        // is the right edge of the text, so its left edge, which must be visible as well, is found
        // by subtracting the width.
        QCOMPARE(total->x, 1728);
        const int width = t->dc->GetTextExtent(total->text).cx;
        QVERIFY2(total->x - width >= left && total->x <= right,
                 qPrintable(QString("visible %1..%2").arg(left).arg(right)));
        const auto* base = t->recorder.Find("12.50");
        QVERIFY(base != nullptr && base->x <= right);
    }

    void repaintsOnlyWhatTheWindowShows() {
        auto doc = LongTrip(3000);
        doc->m_selectedProject = "1";
        ProjectWindow w = OpenProject(std::move(doc), 1000, QSize(800, 600));
        w.view->ScrollToPosition(CPoint{0, 30000});
        auto t = PaintWindow(*w.view);
        // Without this check the loop below would pass on an empty drawing.
        QVERIFY(!t->recorder.texts.empty());
        // A limit far below the 3000 records: the number of texts drawn must follow the height of
        // the window, not the length of the trip.
        QVERIFY(t->recorder.texts.size() < 200);
        for (const auto& text : t->recorder.texts) {
            // Positions are those in the whole listing, not in the window. The window shows 30000
            // to 30600, and a text may start up to 100 outside it on either side, as a line cut by
            // the edge does.
            QVERIFY(text.y > 30000 - 100 && text.y < 30000 + 700);
        }
    }
};

QTEST_MAIN(ProjectViewTest)
#include "gui_project_view.moc"
