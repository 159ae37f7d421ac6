// The report window's screen layout: the welcome box, the header, the
// sections with their rules, the grand total and the rates, read from the
// device context.
#include "model/trip/kelvora_doc.h"
#include "tests/gui/support_recording_dc.h"
#include "views/kelvora_view.h"

#include <QApplication>
#include <QtTest>

namespace {

// One text the report is to draw. Its height on the page is given in report lines, so the tables
// hold for whatever height the screen font turns out to have. For a right-aligned text, x is the
// right edge, not the start.
struct Expected {
    int line; // y = line * h
    int x;
    unsigned align;
    std::string text;
};

// Appends a record of class R to category c and returns it for filling in. R must be the class
// that belongs to c, since nothing here checks the pair. The test for a blank record looks at the
// amount alone, so a caller sets m_amount before adding a second record to the same category; a
// lone record with a blank amount would be thrown away.
template <class R> R& Add(CKelvoraDoc& doc, Category c) {
    CRecordList& list = doc.List(c);
    // The first record added takes the place of the new trip's blank one.
    if (list.size() == 1 && list.front()->m_amount == kBlank) {
        list.clear();
    }
    list.push_back(std::make_unique<R>());
    // The list owns the record through a unique_ptr, so the reference stays good when later
    // records are added and ends when the list is cleared.
    return static_cast<R&>(*list.back());
}

// Fills a trip with two taxi records, two hotel records and one other record, leaving meals and
// entertainment with their single blank record. Gaps are left on purpose in receipts, nights and
// rates, and fullTripLaysOutEveryText depends on what becomes of each one.
void SetUpTrip(CKelvoraDoc& doc) {
    doc.m_organization = "Acme Widgets / Sales";
    doc.m_travelDates = "03/01/94 - 03/05/94";
    doc.m_travelerName = "Pat Doe";
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "Japan \xA5";
    doc.m_rates[1] = "100.0000";
    doc.m_currencyNames[2] = "France franc";
    // A rate spelled "0.0000" counts as unused, and France franc is absent from the expected
    // texts. The "0.00" of place 4 counts as used and is drawn, so the spelling decides and not
    // the numeric value.
    doc.m_rates[2] = "0.0000";
    doc.m_currencyNames[4] = "Britain pound";
    doc.m_rates[4] = "0.00";

    auto& taxi = Add<CTaxi>(doc, Category::Transportation);
    taxi.m_date = "03/01/94";
    taxi.m_receipt = "17";
    taxi.m_currency = "US $";
    taxi.m_amount = "100";
    taxi.m_baseAmount = "100.00";
    taxi.m_from = "Boston";
    taxi.m_to = "Chicago";
    taxi.m_mode = "Air";
    // This record has no receipt, so its line is expected without any text in the receipt column,
    // not even a lone "#".
    auto& cab = Add<CTaxi>(doc, Category::Transportation);
    cab.m_date = "03/02/94";
    cab.m_currency = "Japan \xA5";
    cab.m_amount = "5000";
    cab.m_baseAmount = "50.00";
    cab.m_from = "Airport";
    cab.m_to = "Hotel";
    cab.m_mode = "Taxi";

    auto& inn = Add<CHotel>(doc, Category::Hotel);
    inn.m_date = "03/02/94";
    inn.m_receipt = "A-9";
    inn.m_currency = "US $";
    inn.m_amount = "160";
    inn.m_baseAmount = "160.00";
    inn.m_hotelName = "Lakeside Inn";
    inn.m_location = "Chicago";
    inn.m_nights = "2";
    inn.m_pricePerNight = "80";
    auto& motel = Add<CHotel>(doc, Category::Hotel);
    motel.m_date = "03/04/94";
    motel.m_currency = "US $";
    motel.m_amount = "65";
    motel.m_baseAmount = "65.00";
    motel.m_hotelName = "Roadside";
    motel.m_location = "Gary";
    // The price is set but the nights are not. The expected layout then has nothing in the "No. of
    // Nights @ Price" column, whereas the first hotel gives "2  @  80".
    motel.m_pricePerNight = "99";

    auto& other = Add<COther>(doc, Category::Other);
    other.m_date = "03/03/94";
    other.m_receipt = "5";
    other.m_currency = "US $";
    other.m_amount = "25";
    other.m_baseAmount = "25.00";
    other.m_description = "Copies";

    // Subtotals and the grand total are stored as text and set by hand here. They agree with the
    // base amounts: 100 + 50 = 150, 160 + 65 = 225, and with the 25 of the other record 400 in
    // all.
    doc.Subtotal(Category::Transportation) = "150.00";
    doc.Subtotal(Category::Hotel) = "225.00";
    doc.Subtotal(Category::Meals) = "0.0";
    doc.Subtotal(Category::Other) = "25.00";
    doc.Subtotal(Category::Entertainment) = "0.0";
    doc.m_grandTotal = "400.00";
}

// Measures the view's screen font on a device context of its own, at the same 96 dpi that DrawAll
// uses. Report lines on the screen are tmHeight apart, without the external leading that the
// printed report adds.
int LineHeight(const CKelvoraView& view) {
    auto t = MakeScreenDC(640, 480, 96, false);
    CFont font;
    font.CreateFontIndirect(view.ScreenLogFont());
    t->dc->SelectObject(&font);
    TEXTMETRIC tm;
    t->dc->GetTextMetrics(&tm);
    return tm.tmHeight;
}

// Draws the whole report on a display horzRes wide and tall enough for all of it.
std::unique_ptr<TestDC> DrawAll(CKelvoraView& view, int horzRes = 640) {
    auto t = MakeScreenDC(horzRes, 20000, 96, false);
    // The same order as the framework's own painting: the context is prepared first and drawn on
    // afterwards.
    view.OnPrepareDC(t->dc.get());
    view.OnDraw(t->dc.get());
    // The recorder lives inside the returned object, so pointers got from its Find calls are good
    // only while the caller keeps that object.
    return t;
}

// Compares position by position, so the order of drawing is part of what is checked. A failed
// QVERIFY2 leaves only this function; the calling test is marked as failed but runs on.
void CompareTexts(const std::vector<CDCRecorder::Text>& texts, const std::vector<Expected>& want,
                  int h) {
    for (std::size_t i = 0; i < std::max(want.size(), texts.size()); ++i) {
        QVERIFY2(i < texts.size(), ("missing: " + want[i].text).c_str());
        QVERIFY2(i < want.size(), ("extra: " + texts[i].text).c_str());
        const auto& got = texts[i];
        const Expected& w = want[i];
        const std::string where = "text " + std::to_string(i) + " \"" + w.text + "\"";
        QVERIFY2(got.text == w.text, (where + " got \"" + got.text + "\"").c_str());
        QVERIFY2(got.x == w.x, (where + " x " + std::to_string(got.x)).c_str());
        QVERIFY2(got.y == w.line * h, (where + " y " + std::to_string(got.y)).c_str());
        QVERIFY2(got.align == w.align, (where + " align " + std::to_string(got.align)).c_str());
    }
}

// TA_LEFT and TA_TOP are both zero, so L is also the alignment a fresh device context starts with.
constexpr unsigned L = TA_LEFT | TA_TOP;
constexpr unsigned R = TA_RIGHT | TA_TOP;

} // namespace

// Checks the view by drawing it into a recording device context and reading back texts, fills,
// fonts and colours. Each test starts from a new trip made in init(), changes the document, calls
// Open() and then draws. A slot ending in _data supplies the rows for the test whose name it
// extends.
class ReportLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newTripShowsOnlyTheWelcomeBoxAndUsedRates();
    void headerTextsWithoutBaseCurrencyStillShowTheWelcomeBox();
    void welcomeBoxHoldsItsText_data();
    void welcomeBoxHoldsItsText();
    void fullTripLaysOutEveryText();
    void categoriesWithOneBlankRecordAreLeftOut_data();
    void categoriesWithOneBlankRecordAreLeftOut();
    void columnsFollowTheDisplayNotTheWindow();
    void drawingRestoresFontAlignmentAndColours();
    void repaintDrawsOnlyTheLinesInThePaintedArea();

private:
    std::unique_ptr<CKelvoraDoc> m_doc;
    std::unique_ptr<CKelvoraView> m_view;
    // Called by the test itself and not by init(), so that the document can be filled before the
    // view is created. The document is attached before OnInitialUpdate, and it stays owned by
    // m_doc.
    void Open() {
        m_view = std::make_unique<CKelvoraView>();
        m_view->AttachDocument(m_doc.get());
        m_view->OnInitialUpdate();
    }
};

void ReportLayoutTest::init() {
    m_doc = std::make_unique<CKelvoraDoc>();
    m_doc->OnNewDocument();
}

void ReportLayoutTest::cleanup() {
    // The view goes first because it was given a bare pointer to the document.
    m_view.reset();
    m_doc.reset();
}

void ReportLayoutTest::newTripShowsOnlyTheWelcomeBoxAndUsedRates() {
    // One rate is set while the base currency stays blank, which shows that the rates are drawn
    // even when the welcome box stands in for the header.
    m_doc->m_currencyNames[3] = "Canada $";
    m_doc->m_rates[3] = "2.5";
    Open();
    const int h = LineHeight(*m_view);
    auto t = DrawAll(*m_view);
    const RecordingDC& rec = t->recorder;

    QCOMPARE(rec.fills.size(), std::size_t{1});
    // At least 660 wide, and wider where its text is (welcomeBoxHoldsItsText).
    const CRect box = rec.fills[0].rect;
    // The right edge is clamped to 660 before comparing, so a wider box passes and a narrower one
    // fails. The other three edges must match exactly. With h = 16 the box runs from 84 to 148,
    // one line above the first text and one below the second.
    QCOMPARE((CRect{box.left, box.top, std::min(box.right, 660), box.bottom}),
             (CRect{5, 100 - h, 660, 100 + 3 * h}));
    QCOMPARE(rec.fills[0].color, RGB(100, 100, 100));

    // Two welcome texts, one currency name and its rate. Neither the grand total nor the rates
    // title is drawn without a base currency.
    QCOMPARE(rec.texts.size(), std::size_t{4});
    const auto& welcome = rec.texts[0];
    QCOMPARE(welcome.text, std::string("WELCOME TO KELVORA!"));
    // The welcome texts start at a fixed 100 pixels and not on a multiple of h, so they are
    // checked by hand instead of through CompareTexts.
    QCOMPARE((CPoint{welcome.x, welcome.y}), (CPoint{100, 100}));
    const auto& please = rec.texts[1];
    QCOMPARE(please.text, std::string("Please open an existing \"KVR\" file or use the menus above "
                                      "to begin work on a new file."));
    QCOMPARE((CPoint{please.x, please.y}), (CPoint{10, 100 + h}));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rec.texts[i].align, L);
        QCOMPARE(rec.texts[i].textColor, RGB(255, 255, 255));
        QCOMPARE(rec.texts[i].bkColor, RGB(100, 100, 100));
        QCOMPARE(rec.texts[i].bkMode, int{OPAQUE});
    }
    // The welcome box takes the header's place: sections from line 4, the grand
    // total's place five lines on, the rates title's four after that.
    CompareTexts({rec.texts[2], rec.texts[3]}, {{15, 0, L, "Canada $:"}, {15, 192, L, "2.5"}}, h);
    // The texts after the box must be black on white again, so the box's colours may not leak into
    // the rest of the report.
    QCOMPARE(rec.texts[2].textColor, RGB(0, 0, 0));
    QCOMPARE(rec.texts[2].bkColor, RGB(255, 255, 255));
}

// The base currency alone decides between the header and the welcome box. An organization and a
// traveler's name do not bring the header back, and with no rates in use only the two welcome
// texts remain.
void ReportLayoutTest::headerTextsWithoutBaseCurrencyStillShowTheWelcomeBox() {
    m_doc->m_organization = "Acme";
    m_doc->m_travelerName = "Pat";
    Open();
    auto t = DrawAll(*m_view);
    QVERIFY(t->recorder.Find("WELCOME TO KELVORA!") != nullptr);
    QVERIFY(t->recorder.Find("Acme") == nullptr);
    QVERIFY(t->recorder.FindStartingWith("Traveler's Name") == nullptr);
    QCOMPARE(t->recorder.texts.size(), std::size_t{2});
}

void ReportLayoutTest::welcomeBoxHoldsItsText_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    // The new trip's font already runs past the box's least width.
    QTest::newRow("a new trip's font") << -17 << 400;
    QTest::newRow("a large bold font") << -28 << 700;
}

void ReportLayoutTest::welcomeBoxHoldsItsText() {
    QFETCH(int, height);
    QFETCH(int, weight);
    m_doc->ScreenFont().m_height = height;
    m_doc->ScreenFont().m_weight = weight;
    Open();
    auto t = DrawAll(*m_view);
    const RecordingDC& rec = t->recorder;
    QCOMPARE(rec.fills.size(), std::size_t{1});
    const CDCRecorder::Text* please = rec.FindStartingWith("Please open");
    QVERIFY(please != nullptr);
    CFont font;
    // Measured with the very font the text was drawn in, taken from the recording, and on the same
    // device context, so the width is the one the drawing had.
    font.CreateFontIndirect(please->font);
    t->dc->SelectObject(&font);
    const int end = please->x + t->dc->GetTextExtent(please->text).cx;
    // Guards the test itself: if the text ended before 660, the box's least width would hold it
    // anyway and the next check would pass without proving anything.
    QVERIFY2(end > 660, "the font is not wide enough to show the fault");
    QVERIFY2(
        rec.fills[0].rect.right >= end,
        qPrintable(QString("box ends at %1, text at %2").arg(rec.fills[0].rect.right).arg(end)));
}

void ReportLayoutTest::fullTripLaysOutEveryText() {
    SetUpTrip(*m_doc);
    Open();
    const int h = LineHeight(*m_view);
    auto t = DrawAll(*m_view);
    // With a base currency set there is no welcome box, and nothing else in the report fills a
    // rectangle.
    QVERIFY(t->recorder.fills.empty());
    // On a display 640 pixels wide: c1 128, c2 256, c3 480, c4 576, cR 192.
    const std::vector<Expected> want = {
        {1, 20, L, "Acme Widgets / Sales"},
        {2, 20, L, "Kelvora   03/01/94 - 03/05/94"},
        {3, 20, L, "Traveler's Name: Pat Doe"},
        {3, 576, R, "Base Currency: US $"},

        {6, 5, L, "TRANSPORTATION"},
        {8, 0, L, "Date"},
        {8, 128, L, "Receipt #"},
        {8, 256, L, "Trans. Currency"},
        {8, 480, R, "Amount"},
        {8, 576, R, "US $"},
        {9, 0, L, "Mode"},
        {9, 128, L, "From"},
        {9, 256, L, "To"},
        {11, 0, L, "03/01/94"},
        {11, 128, L, "#17"},
        {11, 256, L, "US $"},
        {11, 480, R, "100"},
        {11, 576, R, "100.00"},
        {12, 0, L, "Air"},
        {12, 128, L, "Boston"},
        {12, 256, L, "Chicago"},
        {14, 0, L, "03/02/94"},
        {14, 256, L, "Japan \xA5"},
        {14, 480, R, "5000"},
        {14, 576, R, "50.00"},
        {15, 0, L, "Taxi"},
        {15, 128, L, "Airport"},
        {15, 256, L, "Hotel"},
        {19, 480, R, "Transportation Subtotal: US $ 150.00"},

        {22, 5, L, "HOTEL"},
        {24, 0, L, "Date"},
        {24, 128, L, "Receipt #"},
        {24, 256, L, "Trans. Currency"},
        {24, 480, R, "Amount"},
        {24, 576, R, "US $"},
        {25, 0, L, "Hotel Name"},
        {25, 128, L, "Hotel City"},
        {25, 256, L, "No. of Nights @ Price"},
        {27, 0, L, "03/02/94"},
        {27, 128, L, "#A-9"},
        {27, 256, L, "US $"},
        {27, 480, R, "160"},
        {27, 576, R, "160.00"},
        {28, 0, L, "Lakeside Inn"},
        {28, 128, L, "Chicago"},
        {28, 256, L, "2  @  80"},
        {30, 0, L, "03/04/94"},
        {30, 256, L, "US $"},
        {30, 480, R, "65"},
        {30, 576, R, "65.00"},
        {31, 0, L, "Roadside"},
        {31, 128, L, "Gary"},
        {35, 480, R, "Hotel Subtotal: US $ 225.00"},

        {38, 5, L, "OTHER"},
        {40, 0, L, "Date"},
        {40, 128, L, "Receipt #"},
        {40, 256, L, "Trans. Currency"},
        {40, 480, R, "Amount"},
        {40, 576, R, "US $"},
        {41, 0, L, "Description"},
        {43, 0, L, "03/03/94"},
        {43, 128, L, "#5"},
        {43, 256, L, "US $"},
        {43, 480, R, "25"},
        {43, 576, R, "25.00"},
        {44, 0, L, "Copies"},
        {48, 480, R, "Other Subtotal: US $ 25.00"},

        // Business entertainment is left out; the total still comes five lines on.
        {53, 576, R, "TOTAL TRAVEL EXPENSES: US $ 400.00"},
        {57, 0, L, "Exchange rates used are:"},
        {59, 0, L, "US $:"},
        {59, 192, L, "1.0"},
        {60, 0, L, "Japan \xA5:"},
        {60, 192, L, "100.0000"},
        {61, 0, L, "Britain pound:"},
        {61, 192, L, "0.00"},
    };
    CompareTexts(t->recorder.texts, want, h);
    // Every text, titles and total included, has the height of the view's one screen font. This is
    // what allows a single h for the whole table.
    for (const auto& text : t->recorder.texts) {
        QCOMPARE(text.font.lfHeight, m_view->ScreenLogFont().lfHeight);
    }
}

void ReportLayoutTest::categoriesWithOneBlankRecordAreLeftOut_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("blankFirstOfTwo");
    QTest::addColumn<bool>("shown");
    // The category travels as an int, since a column needs a type that Qt's meta-type system
    // knows, and is cast back in the test.
    QTest::newRow("lone blank meal") << int(Category::Meals) << false << false;
    QTest::newRow("blank meal then one") << int(Category::Meals) << true << true;
    QTest::newRow("lone blank entertainment") << int(Category::Entertainment) << false << false;
    QTest::newRow("blank entertainment then one") << int(Category::Entertainment) << true << true;
}

void ReportLayoutTest::categoriesWithOneBlankRecordAreLeftOut() {
    QFETCH(int, category);
    QFETCH(bool, blankFirstOfTwo);
    QFETCH(bool, shown);
    const auto c = static_cast<Category>(category);
    m_doc->m_baseCurrency = "US $";
    // The new trip's blank record stays in front and a second one is put behind it. This is why
    // the list is filled directly here and not through Add, which would drop the blank one.
    if (blankFirstOfTwo) {
        auto second = NewRecord(c);
        second->m_amount = "12";
        m_doc->List(c).push_back(std::move(second));
    }
    Open();
    const int h = LineHeight(*m_view);
    auto t = DrawAll(*m_view);
    const char* title = c == Category::Meals ? "MEALS" : "BUSINESS ENTERTAINMENT";
    const auto* drawn = t->recorder.Find(title);
    // The title's presence must match the row. From here on drawn may be null, so it is read only
    // in the branch where the section is shown.
    QCOMPARE(drawn != nullptr, shown);
    const auto* total = t->recorder.FindStartingWith("TOTAL TRAVEL EXPENSES: ");
    QVERIFY(total != nullptr);
    if (shown) {
        // With transportation left out, the section starts three lines below
        // where the header leaves off (line 6); with two records (the blank one
        // as an empty pair of lines) its subtotal stands at 9 + 13.
        QCOMPARE(drawn->y, 9 * h);
        // The 13 is five lines from title to first record, three for the blank record and five
        // from the second record to the subtotal. The total then stands on 9 + 13 + 5 = 27.
        QCOMPARE(total->y, (9 + 13 + 5) * h);
    } else {
        // Nothing is drawn for it, and no space is taken.
        QCOMPARE(total->y, (6 + 5) * h);
    }
}

void ReportLayoutTest::columnsFollowTheDisplayNotTheWindow() {
    SetUpTrip(*m_doc);
    Open();
    // The window is made far narrower than either display, so columns taken from the window's
    // width would come out at other places than those expected below.
    m_view->resize(300, 200);
    for (int width : {640, 1000}) {
        auto t = DrawAll(*m_view, width);
        // "Amount" heads all three sections, but at the same x in each, so it does not matter
        // which one is found.
        const auto* amount = t->recorder.Find("Amount");
        const auto* base = t->recorder.Find("100.00");
        const auto* rate = t->recorder.Find("1.0");
        QVERIFY(amount && base && rate);
        QCOMPARE(amount->x, static_cast<int>(0.75 * width));
        QCOMPARE(base->x, static_cast<int>(0.9 * width));
        QCOMPARE(rate->x, static_cast<int>(0.3 * width));
    }
}

void ReportLayoutTest::drawingRestoresFontAlignmentAndColours() {
    SetUpTrip(*m_doc);
    Open();
    auto t = MakeScreenDC(640, 2000, 96, false);
    CFont mine;
    LOGFONT lf{};
    lf.lfHeight = -30;
    mine.CreateFontIndirect(lf);
    t->dc->SelectObject(&mine);
    // Centred text is an alignment the report itself does not use, so finding it afterwards shows
    // that it was put back and not merely left over from the last text drawn.
    t->dc->SetTextAlign(TA_CENTER | TA_TOP);
    m_view->OnDraw(t->dc.get());
    // Selecting nothing hands back the font selected until then, and comparing addresses proves it
    // is the caller's own object and not an equal font.
    QCOMPARE(t->dc->SelectObject(nullptr), &mine);
    QCOMPARE(t->dc->GetTextAlign(), unsigned{TA_CENTER | TA_TOP});

    // A blank base currency brings in the welcome box, the part of the drawing that changes text
    // and background colours.
    m_doc->m_baseCurrency = kBlank;
    auto w = MakeScreenDC(640, 2000, 96, false);
    m_view->OnDraw(w->dc.get());
    // Clearing the recording makes the probe text below entry 0. The probe carries whatever
    // colours the drawing left in the context.
    w->recorder.Clear();
    w->dc->TextOut(0, 0, "after");
    QCOMPARE(w->recorder.texts[0].textColor, RGB(0, 0, 0));
    QCOMPARE(w->recorder.texts[0].bkColor, RGB(255, 255, 255));
}

void ReportLayoutTest::repaintDrawsOnlyTheLinesInThePaintedArea() {
    SetUpTrip(*m_doc);
    Open();
    const int h = LineHeight(*m_view);
    // A window scrolled down to the hotel section, painting 10 lines.
    auto t = MakeScreenDC(640, 2000, 96, false);
    t->dc->SetViewportOrg(0, -25 * h);
    t->dc->SetClipDevice(CRect{0, 0, 640, 10 * h});
    m_view->OnDraw(t->dc.get());
    for (const auto& text : t->recorder.texts) {
        // A margin of two lines above the area and three below is allowed: the view may draw a
        // little more than the clip shows, but not whole sections.
        QVERIFY2(text.y >= 23 * h && text.y <= 37 * h, text.text.c_str());
    }
    for (const char* text :
         {"Hotel Name", "Lakeside Inn", "Roadside", "Hotel Subtotal: US $ 225.00"}) {
        QVERIFY2(t->recorder.Find(text) != nullptr, text);
    }
    QVERIFY(t->recorder.Find("HOTEL") == nullptr);
    QVERIFY(t->recorder.Find("Acme Widgets / Sales") == nullptr);
    QVERIFY(t->recorder.Find("Exchange rates used are:") == nullptr);
}

QTEST_MAIN(ReportLayoutTest)
#include "gui_report_layout.moc"
