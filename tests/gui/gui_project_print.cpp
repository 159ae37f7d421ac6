// The project/client window's printout: header blocks and the header band,
// pagination of the matching records with their own subtotals and total, the
// listing-finished flag, a trip without a base currency, and the printer font
// made at the start of every job.
#include "platform/print/print_pages.h"
#include "tests/gui/support_list_trips.h"
#include "views/project_view.h"

#include <QTest>
#include <vector>

namespace {

// What each page of one print job drew, page after page until the view ends
// the job (or maxPages), as the print loop runs it.
std::vector<RecordingDC> PrintPages(CProjectView& view, unsigned maxPages = 50,
                                    bool preview = false, int* lineHeight = nullptr) {
    std::vector<RecordingDC> pages;
    CPrintInfo info;
    info.m_bPreview = preview;
    // The job has a DC of its own for the begin and end calls, and each page gets a fresh one, so
    // a page's recorder holds only what that page drew.
    auto job = MakePrintDC();
    view.OnBeginPrinting(job->dc.get(), &info);
    // maxPages bounds the loop in case the view never ends the job, as in a preview.
    for (unsigned page = 1; page <= maxPages; ++page) {
        info.m_nCurPage = page;
        auto t = MakePrintDC();
        view.OnPrepareDC(t->dc.get(), &info);
        // The view ends the job from OnPrepareDC by clearing this flag. The check must come before
        // OnPrint, so that the page after the last one is neither drawn nor counted.
        if (!info.m_bContinuePrinting) {
            break;
        }
        info.m_rectDraw = PrintableRect(*t->dc, t->device);
        // Measured before OnPrint, while the view has not yet drawn with the printer font. The
        // tests use this height as the unit for vertical positions.
        if (lineHeight != nullptr) {
            TEXTMETRIC tm;
            t->dc->GetTextMetrics(&tm);
            *lineHeight = tm.tmHeight + tm.tmExternalLeading;
        }
        view.OnPrint(t->dc.get(), &info);
        // The recorder is copied, since `t` and its DC go away at the end of this pass.
        pages.push_back(t->recorder);
    }
    view.OnEndPrinting(job->dc.get(), &info);
    return pages;
}

// The view works on a plain pointer to the document. Members are destroyed in reverse order, so
// the view, declared last, goes before the document it points to; keep this order.
struct PrintWindow {
    std::unique_ptr<CKelvoraDoc> doc;
    std::unique_ptr<CProjectView> view;
};

PrintWindow Open(std::unique_ptr<CKelvoraDoc> doc) {
    // The parameter is empty after the move, so the view is attached through w.doc. The document
    // must be attached before OnInitialUpdate, which starts the view on it.
    PrintWindow w{std::move(doc), std::make_unique<CProjectView>()};
    w.view->AttachDocument(w.doc.get());
    w.view->OnInitialUpdate();
    return w;
}

// The receipts of LongTrip's records are numbered from #1, and every third record (1, 4, 7, ...)
// belongs to project/client 1, which is selected here as Alpha. The tests count on each of these
// having an amount equal to its number.
std::unique_ptr<CKelvoraDoc> NamedTrip(int records) {
    auto doc = LongTrip(records);
    doc->m_organization = "Sales";
    doc->m_travelDates = "01/01/95 - 01/31/95";
    doc->m_travelerName = "J. Smith";
    doc->m_projectNames = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    doc->m_selectedProject = "1";
    return doc;
}

} // namespace

// Each test prints a whole job through PrintPages and checks the recorded texts. Vertical
// positions grow more negative down the page and are given as multiples of the measured line
// height; the page is 750 units wide, so 375 is its centre.
class ProjectPrintTest : public QObject {
    Q_OBJECT
private slots:
    void firstPageStartsWithTheHeaderBlocks() {
        PrintWindow w = Open(NamedTrip(6));
        int lh = 0;
        auto pages = PrintPages(*w.view, 50, false, &lh);
        QCOMPARE(pages.size(), std::size_t{1});
        const RecordingDC& p = pages[0];
        // A height of zero would make the position checks below compare with zero, so it is ruled
        // out first.
        QVERIFY(lh > 0);
        // The organization and the selected name are drawn as one text, with five blanks between
        // them.
        const auto* first = p.Find("Sales     Alpha");
        QVERIFY2(first != nullptr, p.Dump().c_str());
        QCOMPARE(first->x, 75);
        QCOMPARE(first->y, 0);
        QCOMPARE(p.Find("Kelvora     01/01/95 - 01/31/95")->y, -lh);
        QCOMPARE(p.Find("Traveler's Name: J. Smith")->y, -2 * lh);
        QCOMPARE(p.Find("Base Currency: USD")->x, 675);
        QCOMPARE(p.Find("TRANSPORTATION")->y, -5 * lh);
        // The first page has the header blocks in place of the band, so neither the band's rule
        // nor a page number may appear.
        QVERIFY(p.lines.empty());
        QVERIFY(p.FindStartingWith("Page ") == nullptr);
        // Records 1 and 4 belong to project/client 1, and nothing else does.
        QVERIFY(p.Find("#1") && p.Find("#4") && !p.Find("#2"));
        // Records 1 and 4 give 1.00 + 4.00 = 5.00; the other four records must not be added in.
        QCOMPARE(p.Find("Transportation Subtotal: USD 5.00")->x, 600);
        QVERIFY(p.Find("TOTAL TRAVEL EXPENSES: USD 5.00") != nullptr);
        QVERIFY(p.Find("Signature: _______________________________") != nullptr);
        // The approval and audit lines share their rows with the first two exchange rates.
        QCOMPARE(p.Find("Approval: ________________________________")->y, p.Find("USD:")->y);
        QCOMPARE(p.Find("Audit: ___________________________________")->y, p.Find("EUR:")->y);
        QVERIFY(w.view->ListingFinished());
    }

    void laterPagesCarryTheBandAndTheListingGoesOn() {
        // 200 records, every third of project/client 1: 67 records over
        // several pages.
        PrintWindow w = Open(NamedTrip(200));
        int lh = 0;
        auto pages = PrintPages(*w.view, 50, false, &lh);
        // At least three pages, so that the listing is carried over more than one page break.
        QVERIFY(pages.size() >= 3);
        std::vector<std::string> receipts;
        int subtotals = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const RecordingDC& p = pages[i];
            // Receipts and subtotals are gathered before the first page is skipped below, because
            // they count over the whole job while the band is checked only from the second page
            // on.
            for (const auto& t : p.texts) {
                if (t.text.starts_with("#")) {
                    receipts.push_back(t.text);
                }
                if (t.text.starts_with("Transportation Subtotal: ")) {
                    ++subtotals;
                }
            }
            if (i == 0) {
                continue;
            }
            const std::string page = "Page " + std::to_string(i + 1);
            const auto* name = p.Find("J. Smith");
            const auto* centre = p.Find("Kelvora:  Alpha");
            const auto* number = p.Find(page);
            QVERIFY2(name && centre && number, p.Dump().c_str());
            QCOMPARE(name->y, -2 * lh);
            QCOMPARE(name->x, 0);
            QCOMPARE(centre->x, 375);
            QCOMPARE(centre->align & TA_CENTER, unsigned{TA_CENTER});
            QCOMPARE(number->x, 675);
            QCOMPARE(centre->font.lfWeight, std::int16_t{FW_BOLD});
            // The band's font is three quarters of the 17-unit size: -17 * 3 / 4 is -51 / 4, which
            // integer division cuts to -12.
            QCOMPARE(centre->font.lfHeight, std::int16_t{-17 * 3 / 4});
            QCOMPARE(p.lines.size(), std::size_t{1});
            QCOMPARE(p.lines[0].from, (CPoint{0, -4 * lh}));
            // The rule runs across the full width four lines down; body text may start one line
            // further down at the earliest.
            QCOMPARE(p.lines[0].to, (CPoint{750, -4 * lh}));
            // The body starts below the band.
            for (const auto& t : p.texts) {
                if (t.text != "J. Smith" && t.text != "Kelvora:  Alpha" && t.text != page) {
                    QVERIFY(t.y <= -5 * lh);
                }
            }
        }
        QCOMPARE(receipts.size(), std::size_t{67});
        for (std::size_t i = 0; i < receipts.size(); ++i) {
            // From i = 0 for "#1" to i = 66 for "#199": comparing in order shows that no record
            // was lost, repeated or moved at a page break.
            QCOMPARE(receipts[i], "#" + std::to_string(3 * i + 1));
        }
        // 1 + 4 + ... + 199 over all pages, printed once.
        QCOMPARE(subtotals, 1);
        // The subtotal may fall on any page, but the total has to be on the last. The 67 amounts
        // average 100, which gives 6700.00.
        bool found = false;
        for (const auto& p : pages) {
            found = found || p.Find("Transportation Subtotal: USD 6700.00") != nullptr;
        }
        QVERIFY(found);
        QVERIFY(pages.back().Find("TOTAL TRAVEL EXPENSES: USD 6700.00") != nullptr);
    }

    void everyMatchingRecordIsPrintedOnceWhereverThePagesBreak() {
        // Trips of growing length move every block across the page breaks in
        // turn: each record's first line is printed once, with its receipt.
        for (int records = 30; records <= 120; ++records) {
            auto doc = NamedTrip(records);
            // A second category after the transportation records, so that page breaks also fall
            // around a section change. These belong to project 1 and must all be listed after the
            // numbered ones.
            for (int i = 0; i < 3; ++i) {
                CRecord& r =
                    AddRecord(*doc, Category::Hotel, "02/01/95", "USD", "10.00", "1", "10.00");
                r.m_receipt = "H" + std::to_string(i);
            }
            PrintWindow w = Open(std::move(doc));
            std::vector<std::string> receipts;
            for (const auto& page : PrintPages(*w.view)) {
                for (const auto& t : page.texts) {
                    if (t.text.starts_with("#")) {
                        receipts.push_back(t.text);
                    }
                }
            }
            std::vector<std::string> wanted;
            // With 30 records this expects #1, #4, ... #28, ten receipts, and then #H0 to #H2.
            for (int i = 0; i < records; i += 3) {
                wanted.push_back("#" + std::to_string(i + 1));
            }
            for (int i = 0; i < 3; ++i) {
                wanted.push_back("#H" + std::to_string(i));
            }
            // Comparing the whole lists catches a missing, repeated or misplaced record alike; the
            // message tells which trip length failed.
            QVERIFY2(receipts == wanted, qPrintable(QString("%1 records").arg(records)));
        }
    }

    void lastBlockOnAPagesLastLinePrintsAHeaderOnlyPage() {
        // Try lengths until the listing's last block starts on the first
        // page's last line: then one more page follows with only its band.
        bool seen = false;
        // Three more records add just one matching record to the listing. The three rate set-ups
        // vary the rates at its end as well, to reach lengths that whole records would step over.
        for (int records = 3; records <= 60 && !seen; records += 3) {
            for (int rates = 1; rates <= 3 && !seen; ++rates) {
                auto doc = NamedTrip(records);
                if (rates == 3) {
                    doc->m_currencyNames[2] = "GBP";
                    doc->m_rates[2] = "2.0000";
                } else if (rates == 1) {
                    doc->m_rates[1] = "0.0";
                }
                PrintWindow w = Open(std::move(doc));
                auto pages = PrintPages(*w.view);
                // Three texts are the band alone: traveler, centre title and page number. A second
                // page with body text would have more.
                if (pages.size() == 2 && pages[1].texts.size() == 3) {
                    seen = true;
                    QVERIFY(pages[1].Find("Page 2") != nullptr);
                    // The listing must count as finished although the last page had nothing left
                    // to list.
                    QVERIFY(w.view->ListingFinished());
                }
            }
        }
        // If no length led to the case, the checks inside the loop never ran, so the test must
        // fail here.
        QVERIFY(seen);
    }

    void withoutBaseCurrencyTotalAndRatesTitleAreLeftOut() {
        auto doc = NamedTrip(6);
        // A single blank, not an empty string, is how this trip says that it has no base currency.
        doc->m_baseCurrency = " ";
        PrintWindow w = Open(std::move(doc));
        int lh = 0;
        auto pages = PrintPages(*w.view, 50, false, &lh);
        QCOMPARE(pages.size(), std::size_t{1});
        const RecordingDC& p = pages[0];
        QVERIFY(p.FindStartingWith("TOTAL TRAVEL EXPENSES") == nullptr);
        QVERIFY(p.Find("Exchange rates used are:") == nullptr);
        // The signature line goes with the rates title, while the approval and audit lines stay
        // beside the rates.
        QVERIFY(p.FindStartingWith("Signature:") == nullptr);
        const auto* usd = p.Find("USD:");
        QVERIFY(usd != nullptr);
        QVERIFY(p.Find("Approval: ________________________________") != nullptr);
        QVERIFY(p.Find("Audit: ___________________________________") != nullptr);
        // The total's four lines are kept; the rates title's two are not.
        const auto* subtotal = p.FindStartingWith("Transportation Subtotal: ");
        QCOMPARE(usd->y, subtotal->y - 7 * lh);
    }

    void beforeAnySelectionNothingIsListed() {
        auto doc = NamedTrip(6);
        doc->m_selectedProject.clear();
        PrintWindow w = Open(std::move(doc));
        auto pages = PrintPages(*w.view);
        const RecordingDC& p = pages[0];
        // With no name to show, the header keeps the organization and the five blanks after it.
        QVERIFY(p.Find("Sales     ") != nullptr);
        QVERIFY(p.FindStartingWith("#") == nullptr);
        // An empty sum is drawn as "0.0" in a subtotal but as "0" in the total; the two forms
        // differ on purpose of the check.
        QVERIFY(p.Find("Transportation Subtotal: USD 0.0") != nullptr);
        QVERIFY(p.Find("TOTAL TRAVEL EXPENSES: USD 0") != nullptr);
    }

    void everyJobMakesThePrinterFontAfresh() {
        PrintWindow w = Open(NamedTrip(6));
        auto first = PrintPages(*w.view);
        QCOMPARE(std::string(first[0].Find("TRANSPORTATION")->font.lfFaceName),
                 std::string("Arial"));
        // Changed between two jobs of the same view, so the second job shows the new font only if
        // it is made again at the start. The pages of the first job are copies and keep the old
        // one.
        w.doc->PrinterFont().m_faceName = "Courier New";
        w.doc->PrinterFont().m_height = -20;
        auto second = PrintPages(*w.view);
        const auto* title = second[0].Find("TRANSPORTATION");
        QCOMPARE(std::string(title->font.lfFaceName), std::string("Courier New"));
        QCOMPARE(title->font.lfHeight, std::int16_t{-20});
        // The line spacing stays the device's default font's.
        QCOMPARE(title->y, first[0].Find("TRANSPORTATION")->y);
    }

    void firstPageNoticesANewSelection() {
        PrintWindow w = Open(NamedTrip(6));
        // The view was opened with "1", so the new choice can only be picked up during printing.
        // "2" selects the second name, Beta.
        w.doc->m_selectedProject = "2";
        auto pages = PrintPages(*w.view);
        QCOMPARE(w.view->LastSeenSelection(), std::string("2"));
        QVERIFY(pages[0].Find("Sales     Beta") != nullptr);
    }

    void previewGoesOnPastTheEnd() {
        PrintWindow w = Open(NamedTrip(6));
        // The same trip takes one page when printed. In a preview the view does not end the job,
        // so only the limit of three stops it, and the pages past the end carry just the band's
        // three texts.
        auto pages = PrintPages(*w.view, 3, true);
        QCOMPARE(pages.size(), std::size_t{3});
        QCOMPARE(pages[2].texts.size(), std::size_t{3});
        QVERIFY(pages[2].Find("Page 3") != nullptr);
    }
};

QTEST_MAIN(ProjectPrintTest)
#include "gui_project_print.moc"
