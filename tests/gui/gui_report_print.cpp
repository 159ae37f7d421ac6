// The printed report: its line blocks, pagination, the header band of every
// page after the first, the end of printing and the signature lines, read page
// by page from the device context.
#include "model/trip/kelvora_doc.h"
#include "tests/gui/support_recording_dc.h"
#include "views/kelvora_view.h"

#include <QApplication>
#include <QtTest>

namespace {

// With L the x of a text is its left edge, with R its right edge and with C its middle. The
// expected tables below have to be read that way.
constexpr unsigned L = TA_LEFT | TA_TOP;
constexpr unsigned R = TA_RIGHT | TA_TOP;
constexpr unsigned C = TA_CENTER | TA_TOP;

// 7.5 inches wide: xH 75, p1 150, p2 300, p3 562, pS 600, p4 675, pR 187, pG 375.
constexpr int kWidth = 750;

// Holds copies of what was recorded for one page, so it outlives the device context that the page
// was printed on.
struct Page {
    std::vector<CDCRecorder::Text> texts;
    std::vector<CDCRecorder::Line> lines;
    // Finds the first text in drawing order that matches as a whole, not in part. "Pat Doe"
    // therefore does not match "Traveler's Name: Pat Doe". Returns null if there is none; the
    // pointer is good as long as the page's list is left alone.
    const CDCRecorder::Text* Find(const std::string& text) const {
        for (const auto& t : texts) {
            if (t.text == text) {
                return &t;
            }
        }
        return nullptr;
    }
};

// Takes the line height from the font a fresh print context starts with, not from the document's
// printer font, and adds the external leading. The report spaces its lines by this height whatever
// font the text has.
int PrinterLineHeight() {
    auto t = MakePrintDC();
    TEXTMETRIC tm;
    t->dc->GetTextMetrics(&tm);
    return tm.tmHeight + tm.tmExternalLeading;
}

// The platform's print loop: pages until OnPrepareDC ends the run (or maxPages).
std::vector<Page> PrintPages(CKelvoraView& view, int lines, bool preview = false,
                             int maxPages = 50) {
    const int lh = PrinterLineHeight();
    std::vector<Page> pages;
    // A single CPrintInfo serves the whole run, because the view reports the end of printing
    // through its m_bContinuePrinting.
    CPrintInfo info;
    info.m_bPreview = preview;
    auto begin = MakePrintDC();
    view.OnBeginPrinting(begin->dc.get(), &info);
    for (int p = 1; p <= maxPages; ++p) {
        // Every page gets a fresh context, so no font, alignment or recorded text carries over
        // from the page before.
        auto t = MakePrintDC();
        info.m_nCurPage = static_cast<unsigned>(p);
        // The y axis points up, so the page runs from 0 down to a negative bottom. With 60 lines
        // of height 16 the bottom is -960.
        info.m_rectDraw = CRect{0, 0, kWidth, -lines * lh};
        view.OnPrepareDC(t->dc.get(), &info);
        // The answer is read after OnPrepareDC and before OnPrint, so the page at which the view
        // stops is neither printed nor counted. In a preview the view does not stop the run, and
        // maxPages ends it.
        if (!info.m_bContinuePrinting) {
            break;
        }
        view.OnPrint(t->dc.get(), &info);
        pages.push_back(Page{t->recorder.texts, t->recorder.lines});
    }
    // Reached whether the view or maxPages ended the loop, so each OnBeginPrinting here is paired
    // with its end.
    view.OnEndPrinting(begin->dc.get(), &info);
    return pages;
}

// One page on its own, as the preview asks for it.
Page PrintOnePage(CKelvoraView& view, int lines, unsigned page) {
    const int lh = PrinterLineHeight();
    CPrintInfo info;
    // Preview mode allows a page beyond the end of the report to be asked for as well.
    info.m_bPreview = true;
    auto t = MakePrintDC();
    view.OnBeginPrinting(t->dc.get(), &info);
    // The page is asked for directly, with no pages printed before it. The view has to find the
    // page's first line from the number and the drawing area alone.
    info.m_nCurPage = page;
    info.m_rectDraw = CRect{0, 0, kWidth, -lines * lh};
    view.OnPrepareDC(t->dc.get(), &info);
    view.OnPrint(t->dc.get(), &info);
    return Page{t->recorder.texts, t->recorder.lines};
}

// One text expected on a page, with lines counted downward from 0 while y itself falls below zero.
struct Expected {
    int line; // y = -line * LH from the top of the body
    int x;
    unsigned align;
    std::string text;
};

// Checks texts in drawing order against the table. A failure returns from this function only and
// the calling test runs on.
void Compare(const std::vector<CDCRecorder::Text>& texts, const std::vector<Expected>& want, int lh,
             int top = 0) {
    // The counts are compared first, which keeps the indexing below within both lists.
    QCOMPARE(texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const std::string where = "text " + std::to_string(i) + " \"" + want[i].text + "\"";
        QVERIFY2(texts[i].text == want[i].text, (where + " got \"" + texts[i].text + "\"").c_str());
        QVERIFY2(texts[i].x == want[i].x, (where + " x " + std::to_string(texts[i].x)).c_str());
        QVERIFY2(texts[i].y == top - want[i].line * lh,
                 (where + " y " + std::to_string(texts[i].y)).c_str());
        QVERIFY2(texts[i].align == want[i].align, where.c_str());
    }
}

// Replaces the category's records, the blank one included, with count taxis. Each has a numbered
// date on its first line and a numbered mode on its second, so a test can tell exactly which line
// of which record ended up on a page.
void AddTaxis(CKelvoraDoc& doc, int count) {
    CRecordList& list = doc.List(Category::Transportation);
    list.clear();
    for (int i = 0; i < count; ++i) {
        auto taxi = std::make_unique<CTaxi>();
        taxi->m_date = "date" + std::to_string(i);
        taxi->m_amount = "1";
        taxi->m_mode = "mode" + std::to_string(i);
        list.push_back(std::move(taxi));
    }
}

} // namespace

// Prints the report through the same sequence of view calls as a print job and examines each
// page's recorded texts and lines. Tests fill the document made in init(), then call Open() and
// one of the print helpers. Distances are checked in multiples of m_lh, measured anew for each
// test.
class ReportPrintTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newTripPrintsOnePage();
    void fullTripPrintsEveryBlockInOrder();
    void laterPagesContinueBelowTheHeaderBand();
    void headerBandTextsAndRule();
    void lastBlockOnTheLastLineGivesAHeaderOnlyPage_data();
    void lastBlockOnTheLastLineGivesAHeaderOnlyPage();
    void approvalAndAuditFollowRatePlacesOneAndTwo_data();
    void approvalAndAuditFollowRatePlacesOneAndTwo();
    void bodyTakesThePrinterFontButNotItsLineHeight();
    void previewGoesOnPastTheEndWithHeaderOnlyPages();
    void pagesPrintAloneAsInTheRun();
    void longTextsAreCutBeforeTheNextText();

private:
    std::unique_ptr<CKelvoraDoc> m_doc;
    std::unique_ptr<CKelvoraView> m_view;
    int m_lh = 0;
    void Open() {
        m_view = std::make_unique<CKelvoraView>();
        m_view->AttachDocument(m_doc.get());
        m_view->OnInitialUpdate();
    }
};

void ReportPrintTest::init() {
    m_doc = std::make_unique<CKelvoraDoc>();
    m_doc->OnNewDocument();
    m_lh = PrinterLineHeight();
    // With a height of zero every expected y would be 0 and the page would have no depth, so the
    // position checks would mean nothing.
    QVERIFY(m_lh > 0);
}

void ReportPrintTest::cleanup() {
    // The view holds on to nothing of its document past this point; it is destroyed before the
    // document it was attached to.
    m_view.reset();
    m_doc.reset();
}

void ReportPrintTest::newTripPrintsOnePage() {
    Open();
    const auto pages = PrintPages(*m_view, 60);
    QCOMPARE(pages.size(), std::size_t{1});
    // The printed report has no welcome box: a new trip gets the ordinary header, with trailing
    // spaces where values are blank. The rates title and the signature line are printed even
    // though no rate is in use.
    Compare(pages[0].texts,
            {{0, 75, L, ""},
             {1, 75, L, "Kelvora   "},
             {2, 75, L, "Traveler's Name: "},
             {2, 675, R, "Base Currency:  "},
             {5, 675, R, "TOTAL TRAVEL EXPENSES:    "},
             {9, 0, L, "Exchange rates used are:"},
             {9, 375, L, "Signature: _______________________________"}},
            m_lh);
    // The ruled line belongs to the header band, which the first page does not have.
    QVERIFY(pages[0].lines.empty());
}

void ReportPrintTest::fullTripPrintsEveryBlockInOrder() {
    m_doc->m_travelerName = "Pat Doe";
    m_doc->m_baseCurrency = "US $";
    m_doc->m_currencyNames[0] = "US $";
    m_doc->m_rates[0] = "1.0";
    // The new trip's blank record is filled in place. Once it has an amount, its section is
    // printed, while the three categories left untouched take up no lines.
    auto& hotel = static_cast<CHotel&>(*m_doc->List(Category::Hotel).front());
    hotel.m_date = "03/02/94";
    hotel.m_receipt = "9";
    hotel.m_currency = "US $";
    hotel.m_amount = "160";
    hotel.m_baseAmount = "160.00";
    hotel.m_hotelName = "Inn";
    hotel.m_location = "Gary";
    hotel.m_nights = "2";
    hotel.m_pricePerNight = "80";
    // Date, currency and receipt stay blank here. The blank date and currency are still printed as
    // a space each, but a blank receipt gives no text at all.
    auto& fun = static_cast<CBusen&>(*m_doc->List(Category::Entertainment).front());
    fun.m_amount = "30";
    fun.m_baseAmount = "30.00";
    fun.m_description = "Dinner";
    m_doc->Subtotal(Category::Hotel) = "160.00";
    m_doc->Subtotal(Category::Entertainment) = "30.00";
    m_doc->m_grandTotal = "190.00";
    Open();
    const auto pages = PrintPages(*m_view, 80);
    QCOMPARE(pages.size(), std::size_t{1});
    Compare(pages[0].texts,
            {{0, 75, L, ""},
             {1, 75, L, "Kelvora   "},
             {2, 75, L, "Traveler's Name: Pat Doe"},
             {2, 675, R, "Base Currency: US $"},
             {5, 0, L, "HOTEL"},
             {7, 0, L, "Date"},
             {7, 150, L, "Receipt #"},
             {7, 300, L, "Trans. Currency"},
             {7, 562, R, "Amount"},
             {7, 675, R, "US $"},
             {8, 0, L, "Hotel Name"},
             {8, 150, L, "Hotel City"},
             {8, 300, L, "No. of Nights @ Price"},
             {10, 0, L, "03/02/94"},
             {10, 150, L, "#9"},
             {10, 300, L, "US $"},
             {10, 562, R, "160"},
             {10, 675, R, "160.00"},
             {11, 0, L, "Inn"},
             {11, 150, L, "Gary"},
             {11, 300, L, "2  @  80"},
             {15, 600, R, "Hotel Subtotal: US $ 160.00"},
             {18, 0, L, "BUSINESS ENTERTAINMENT"},
             {20, 0, L, "Date"},
             {20, 150, L, "Receipt #"},
             {20, 300, L, "Trans. Currency"},
             {20, 562, R, "Amount"},
             {20, 675, R, "US $"},
             {21, 0, L, "Description"},
             {23, 0, L, " "},
             {23, 300, L, " "},
             {23, 562, R, "30"},
             {23, 675, R, "30.00"},
             {24, 0, L, "Dinner"},
             {28, 600, R, "Business Entertainment Subtotal: US $ 30.00"},
             // The business entertainment subtotal takes five lines.
             {33, 675, R, "TOTAL TRAVEL EXPENSES: US $ 190.00"},
             {37, 0, L, "Exchange rates used are:"},
             {37, 375, L, "Signature: _______________________________"},
             {39, 0, L, "US $:"},
             {39, 187, L, "1.0"},
             {39, 375, L, "Approval: ________________________________"}},
            m_lh);
}

void ReportPrintTest::laterPagesContinueBelowTheHeaderBand() {
    // Records' first lines fall on 11, 14, 17, ...: with 50 lines on page 1
    // record 13 starts on its last line and ends at the top of page 2.
    AddTaxis(*m_doc, 35);
    Open();
    const auto pages = PrintPages(*m_view, 50);
    QVERIFY(pages.size() >= 3);
    const auto* last1 = pages[0].Find("date13");
    QVERIFY(last1 != nullptr);
    // Counting from 0, record 13 starts on 10 + 3 * 13 = 49, the page's last line. A record is
    // split between pages here, not moved as a whole.
    QCOMPARE(last1->y, -49 * m_lh);
    QVERIFY(pages[0].Find("mode13") == nullptr);

    // Page 2 holds lines 51 to 95, from 5 lines below the page's top.
    const auto& body2 =
        std::vector<CDCRecorder::Text>(pages[1].texts.begin() + 3, pages[1].texts.end());
    // The three texts of the header band were skipped above, so the front is the first text of the
    // body.
    QCOMPARE(body2.front().text, std::string("mode13"));
    QCOMPARE(body2.front().y, -5 * m_lh);
    QCOMPARE(pages[1].Find("date14")->y, -7 * m_lh);
    QVERIFY(pages[1].Find("date28") != nullptr);
    QCOMPARE(pages[1].Find("date28")->y, -(5 + 44) * m_lh);
    QVERIFY(pages[1].Find("mode28") == nullptr);
    QCOMPARE(pages[2].texts[3].text, std::string("mode28"));
    QCOMPARE(pages[2].texts[3].y, -5 * m_lh);
}

void ReportPrintTest::headerBandTextsAndRule() {
    AddTaxis(*m_doc, 30);
    m_doc->m_travelerName = "Pat Doe";
    m_doc->m_travelDates = "03/01/94 - 03/05/94";
    Open();
    const auto pages = PrintPages(*m_view, 40);
    QVERIFY(pages.size() >= 2);
    // The band shows the bare name, while the first page has it only behind its label, so not
    // finding it proves that page 1 has no band.
    QVERIFY(pages[0].Find("Pat Doe") == nullptr);
    QVERIFY(pages[0].lines.empty());
    for (std::size_t p = 1; p < pages.size(); ++p) {
        const auto& texts = pages[p].texts;
        // Only the first three texts are compared, as the band is drawn before the body. The index
        // p counts from 0 and the printed page number from 1.
        Compare({texts.begin(), texts.begin() + 3},
                {{2, 0, L, "Pat Doe"},
                 {2, 375, C, "Kelvora:  03/01/94 - 03/05/94"},
                 {2, 675, R, "Page " + std::to_string(p + 1)}},
                m_lh);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(texts[i].font.lfWeight, std::int16_t{FW_BOLD});
            QCOMPARE(texts[i].font.lfHeight, std::int16_t{-12}); // 0.75 of -17, truncated
        }
        QCOMPARE(pages[p].lines.size(), std::size_t{1});
        QCOMPARE(pages[p].lines[0].from, (CPoint{0, -4 * m_lh}));
        QCOMPARE(pages[p].lines[0].to, (CPoint{kWidth, -4 * m_lh}));
        // The body starts below the band (the last page holds only the band:
        // the rates title on its last line still wants its blank line).
        if (p + 1 < pages.size()) {
            QCOMPARE(texts[3].y, -5 * m_lh);
        } else {
            QCOMPARE(texts.size(), std::size_t{3});
        }
    }
}

void ReportPrintTest::lastBlockOnTheLastLineGivesAHeaderOnlyPage_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    // A new trip's last block is the rates title on line 10, two lines long.
    QTest::newRow("title on the last line") << 10 << 2;
    QTest::newRow("its blank line runs past") << 11 << 2;
    QTest::newRow("fits") << 12 << 1;
}

void ReportPrintTest::lastBlockOnTheLastLineGivesAHeaderOnlyPage() {
    QFETCH(int, lines);
    QFETCH(int, pages);
    Open();
    const auto printed = PrintPages(*m_view, lines);
    QCOMPARE(int(printed.size()), pages);
    // The title is printed on page 1 in every row; what differs is only whether a page with
    // nothing but the band comes after it.
    QVERIFY(printed[0].Find("Exchange rates used are:") != nullptr);
    if (pages == 2) {
        QCOMPARE(printed[1].texts.size(), std::size_t{3});
        QCOMPARE(printed[1].texts[2].text, std::string("Page 2"));
        QCOMPARE(printed[1].lines.size(), std::size_t{1});
    }
}

void ReportPrintTest::approvalAndAuditFollowRatePlacesOneAndTwo_data() {
    QTest::addColumn<QString>("rate1");
    QTest::addColumn<QString>("rate2");
    QTest::addColumn<bool>("approval");
    QTest::addColumn<bool>("audit");
    QTest::newRow("both") << "1.0"
                          << "2.5" << true << true;
    QTest::newRow("place 1 zero") << "0.0"
                                  << "2.5" << false << true;
    QTest::newRow("place 2 zero") << "1.0"
                                  << "0.0000" << true << false;
    QTest::newRow("none") << "0.0000"
                          << "0.0" << false << false;
    // "0.0" and "0.0000" are the spellings that mean no rate. "0.00" and "0" are not among them,
    // so both places count as used here.
    QTest::newRow("0.00 counts as a rate") << "0.00"
                                           << "0" << true << true;
}

void ReportPrintTest::approvalAndAuditFollowRatePlacesOneAndTwo() {
    QFETCH(QString, rate1);
    QFETCH(QString, rate2);
    QFETCH(bool, approval);
    QFETCH(bool, audit);
    // Ten places are set, and place one is index 0. The third has a rate in every row, so there is
    // a currency line whose position can show how many were printed above it.
    m_doc->m_currencyNames = {"US $", "Japan \xA5", "Canada $", "", "", "", "", "", "", ""};
    m_doc->m_rates = {rate1.toStdString(),
                      rate2.toStdString(),
                      "1.3",
                      "0.0",
                      "0.0",
                      "0.0",
                      "0.0",
                      "0.0",
                      "0.0",
                      "0.0"};
    Open();
    const auto pages = PrintPages(*m_view, 60);
    QCOMPARE(pages.size(), std::size_t{1});
    const Page& page = pages[0];
    const auto* approvalText = page.Find("Approval: ________________________________");
    const auto* auditText = page.Find("Audit: ___________________________________");
    QCOMPARE(approvalText != nullptr, approval);
    QCOMPARE(auditText != nullptr, audit);
    if (approvalText) {
        // The approval line shares its line with the first currency. If that place has no rate,
        // both disappear together, as the audit line does with the second currency.
        QCOMPARE(approvalText->y, page.Find("US $:")->y);
        QCOMPARE(approvalText->x, 375);
    }
    if (auditText) {
        QCOMPARE(auditText->y, page.Find("Japan \xA5:")->y);
    }
    // The third currency's line follows directly on the used ones.
    const int used = int(approval) + int(audit);
    QCOMPARE(page.Find("Canada $:")->y, -(11 + used) * m_lh);
}

void ReportPrintTest::bodyTakesThePrinterFontButNotItsLineHeight() {
    // A font far taller than the printer's own, so line spacing taken from the text font would be
    // plain to see.
    m_doc->PrinterFont().m_height = -50;
    m_doc->PrinterFont().m_weight = 400;
    AddTaxis(*m_doc, 20);
    Open();
    const auto pages = PrintPages(*m_view, 40);
    QVERIFY(pages.size() >= 2);
    const auto& body1 = pages[0].texts;
    for (const auto& t : body1) {
        QCOMPARE(t.font.lfHeight, std::int16_t{-50});
    }
    QCOMPARE(body1[1].y - body1[0].y, -m_lh);
    QCOMPARE(pages[1].texts[0].font.lfHeight, std::int16_t{-37}); // 0.75 of -50, truncated
    // The band's smaller bold font must not carry over: the first body text after it is back at
    // full height.
    QCOMPARE(pages[1].texts[3].font.lfHeight, std::int16_t{-50});
    QCOMPARE(pages[1].texts[3].y, -5 * m_lh);
}

void ReportPrintTest::previewGoesOnPastTheEndWithHeaderOnlyPages() {
    Open();
    // A new trip fits on one page, so in a real print run the view would stop before page 2. In a
    // preview it carries on, and the limit of 4 ends the loop.
    const auto pages = PrintPages(*m_view, 60, true, 4);
    QCOMPARE(pages.size(), std::size_t{4});
    for (std::size_t p = 1; p < 4; ++p) {
        QCOMPARE(pages[p].texts.size(), std::size_t{3});
        QCOMPARE(pages[p].texts[2].text, "Page " + std::to_string(p + 1));
    }
    // Page numbers of any width.
    const Page far = PrintOnePage(*m_view, 60, 12345);
    QCOMPARE(far.texts.size(), std::size_t{3});
    QCOMPARE(far.texts[2].text, std::string("Page 12345"));
}

void ReportPrintTest::pagesPrintAloneAsInTheRun() {
    AddTaxis(*m_doc, 40);
    Open();
    const auto run = PrintPages(*m_view, 45);
    QVERIFY(run.size() >= 3);
    // The pages are asked for out of order and from the same view, so one that relied on what an
    // earlier page left behind would differ from the run.
    for (unsigned p : {3u, 1u, 2u}) {
        const Page alone = PrintOnePage(*m_view, 45, p);
        // Equal counts are required first, because the loop below indexes both lists by the
        // shorter-lived page's size.
        QCOMPARE(alone.texts.size(), run[p - 1].texts.size());
        for (std::size_t i = 0; i < alone.texts.size(); ++i) {
            QCOMPARE(alone.texts[i].text, run[p - 1].texts[i].text);
            QCOMPARE(alone.texts[i].y, run[p - 1].texts[i].y);
        }
    }
}

// A text longer than its column is cut with "…" before the next text of its
// line (or the page's edge); the report's own signature lines stand whole.
void ReportPrintTest::longTextsAreCutBeforeTheNextText() {
    m_doc->m_travelerName = std::string(50, 'W');
    m_doc->m_baseCurrency = "US $";
    m_doc->m_currencyNames[0] = "US $";
    m_doc->m_rates[0] = "1.0";
    auto& taxi = static_cast<CTaxi&>(*m_doc->List(Category::Transportation).front());
    taxi.m_currency = "US $";
    taxi.m_amount = "12.50";
    taxi.m_mode = std::string(300, 'm');
    taxi.m_to = std::string(300, 't');
    taxi.m_from = "Gare du Nord";
    Open();
    const auto pages = PrintPages(*m_view, 60);
    QCOMPARE(pages.size(), std::size_t{1});
    auto measure = MakePrintDC();
    // In this mode a unit is a hundredth of an inch, the same as the positions on the page, so
    // measured widths can be compared with them directly.
    measure->dc->SetMapMode(MM_LOENGLISH);
    // One long text to look for: the letter it repeats, where it starts and the limit it may not
    // reach.
    struct Cut {
        char letter;
        int x;
        int end; // where the next text begins
    };
    const Page& page = pages[0];
    const auto* base = page.Find("Base Currency: US $");
    QVERIFY(base);
    CFont font;
    font.CreateFontIndirect(base->font);
    measure->dc->SelectObject(&font);
    // The base currency text is right-aligned, so its start has to be worked out from its width.
    // If it were 150 wide, it would start at 525 and leave the traveler's name 450 from its own
    // start at 75.
    const int baseStart = 675 - measure->dc->GetTextExtent(base->text).cx;
    // The mode has to end before the "From" column at 150. "To" is the last text on its line, so
    // its limit is the edge of the page.
    const Cut cuts[] = {{'m', 0, 150}, {'t', 300, kWidth}, {'W', 75, baseStart}};
    for (const Cut& c : cuts) {
        const CDCRecorder::Text* found = nullptr;
        for (const auto& t : page.texts) {
            // Three of the letters in a row are enough to recognize the text after it was cut, and
            // no label at these places contains such a run.
            if (t.x == c.x && t.text.find(std::string(3, c.letter)) != std::string::npos) {
                found = &t;
            }
        }
        QVERIFY2(found, std::string(1, c.letter).c_str());
        // The byte 0x85 is the single-character ellipsis in the Windows Western code page.
        QVERIFY(found->text.ends_with('\x85'));
        // More than the mark itself must be left, so cutting a text down to nothing would not
        // pass.
        QVERIFY(found->text.size() > 5);
        // Strictly less than the room available, and the width includes the ellipsis, so the cut
        // text cannot touch its neighbour.
        QVERIFY(measure->dc->GetTextExtent(found->text).cx < c.end - c.x);
    }
    // What fits is not cut.
    QVERIFY(page.Find("Gare du Nord"));
    QVERIFY(page.Find("Signature: _______________________________"));
}

QTEST_MAIN(ReportPrintTest)
#include "gui_report_print.moc"
