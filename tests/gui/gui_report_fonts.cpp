// The Fonts menu of the report window: the font dialogs, the height rule, the
// trip's two font settings and how they travel with the trip file.
#include "dialogs/trip_undo.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/font_dialog.h"
#include "tests/gui/support_recording_dc.h"
#include "views/kelvora_view.h"
#include "views/report_font_setting.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <functional>

namespace {

// Runs command while a timer waits for the modal font dialog and hands it to act.
bool WithFontDialog(const std::function<void()>& command,
                    const std::function<void(QFontDialog*)>& act) {
    // Stays false when the command returns without a QFontDialog having been the active modal
    // widget, so a caller's QVERIFY fails if the command opens no dialog.
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    // The command blocks inside the dialog's own event loop, and the timer keeps firing there.
    // Ticks that find no font dialog do nothing and the next one tries again.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, because act may process events itself, as ClickFace does,
            // and another tick would then call act a second time on the same dialog.
            timer.stop();
            seen = true;
            act(dialog);
        }
    });
    timer.start();
    command();
    return seen;
}

QFont Chosen(int points, bool bold, bool italic, bool underline = false, bool strike = false) {
    QFont f("Liberation Sans");
    f.setPointSize(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strike);
    return f;
}

void Choose(QFontDialog* dialog, const QFont& font) {
    // The font has to be set before accept, which ends the modal loop and lets the waiting command
    // go on with the dialog's current font.
    dialog->setCurrentFont(font);
    dialog->accept();
}

// A face whose first style is a slanted one while it has an upright one too
// (DejaVu Sans Mono: Oblique, Book, Bold Oblique, Bold); empty if none.
QString FaceWithSlantedFirstStyle() {
    QStringList families = QFontDatabase::families();
    // Tried first as a known example. If it is not installed its style list is empty, the size
    // test skips it, and the installed families are searched in turn.
    families.prepend(QStringLiteral("DejaVu Sans Mono"));
    for (const QString& family : families) {
        const QStringList styles = QFontDatabase::styles(family);
        if (styles.size() < 2 || !CFontDialog::Slanted(family, styles.first())) {
            continue;
        }
        // The first style is already known to be slanted, so the face qualifies as soon as one
        // upright style turns up. A face with slanted styles only is passed over.
        for (const QString& style : styles) {
            if (!CFontDialog::Slanted(family, style)) {
                return family;
            }
        }
    }
    return {};
}

// Clicks the face in the dialog's list of faces.
void ClickFace(QFontDialog* dialog, const QString& family) {
    // Relies on the order of the dialog's child lists: the first is taken as the faces, and
    // anotherFaceKeepsTheChosenSlant reads the second as the styles.
    auto* faces = dialog->findChildren<QListView*>().value(0);
    QAbstractItemModel* model = faces->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == family) {
            // The row must be scrolled into view first, since visualRect gives viewport
            // coordinates and the click has to land on a visible part of the list.
            faces->scrollTo(index);
            QTest::mouseClick(faces->viewport(), Qt::LeftButton, {},
                              faces->visualRect(index).center());
            // Lets pending events run, so the dialog has reacted to the new face before the caller
            // reads the style list or accepts.
            QCoreApplication::processEvents();
            return;
        }
    }
    // By default QFAIL records the failure and returns from this helper only; the caller's lambda
    // carries on and still closes the dialog, so the modal loop ends.
    QFAIL(qPrintable("no face " + family));
}

std::string Face(const LOGFONT& lf) {
    // The length is bounded by the field, so a name that fills it without a terminator is not read
    // past its end.
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
}

// Compares every byte, including those after the face name's terminator, so two descriptions match
// only if their unused tails are equal too.
bool Same(const LOGFONT& a, const LOGFONT& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// QtTest runs each private slot as a test, with init before and cleanup after it. A slot ending in
// _data supplies rows for its namesake, which then runs once per row with a new document and view
// each time.
class ReportFontsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void screenFontsTakeTheChosenFont_data();
    void screenFontsTakeTheChosenFont();
    void screenFontChangesLineSpacingNotColumns();
    void printerFontsLeaveTheScreenAlone();
    void cancelMarksModifiedAndChangesNothing_data();
    void cancelMarksModifiedAndChangesNothing();
    void anUndoneFontChoiceReachesTheView();
    void savedFontsComeBackWithTheTrip();
    void settingsAndDescriptionsCorrespond();
    void longFaceNamesAreCutWhenCopied();
    void anotherFaceKeepsTheChosenSlant_data();
    void anotherFaceKeepsTheChosenSlant();

private:
    // Declared before the view, which is given a raw pointer to it. Members are destroyed in
    // reverse order, so the view would go first even without cleanup.
    std::unique_ptr<CKelvoraDoc> m_doc;
    std::unique_ptr<CKelvoraView> m_view;
    // Replaces the view with a new one on the same document. Tests that write font settings
    // straight into the document call this again, so that the view starts from those values.
    void Open() {
        m_view = std::make_unique<CKelvoraView>();
        m_view->AttachDocument(m_doc.get());
        m_view->OnInitialUpdate();
        // A view is drawn before its Fonts commands can be chosen; the drawing
        // records the display's 96 dots per inch.
        auto t = MakeScreenDC(640, 480, 96, false);
        m_view->OnDraw(t->dc.get());
    }
};

void ReportFontsTest::init() {
    m_doc = std::make_unique<CKelvoraDoc>();
    m_doc->OnNewDocument();
    m_doc->m_baseCurrency = "US $";
    Open();
    // Every test starts from an unmodified document, so a later IsModified check can only be
    // satisfied by what the test itself did.
    QVERIFY(!m_doc->IsModified());
}

void ReportFontsTest::cleanup() {
    // The view goes before the document it is attached to, so it never holds a pointer to a
    // destroyed one.
    m_view.reset();
    m_doc.reset();
}

void ReportFontsTest::screenFontsTakeTheChosenFont_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<int>("height");
    // Heights are -(96 x tenths of a point) / 720, truncated toward zero: 12 points give 11520 /
    // 720 = 16, 10 points give 9600 / 720 = 13.33 and so -13, and 72 points give 96.
    QTest::newRow("12 point bold italic") << 12 << true << true << false << false << -16;
    QTest::newRow("10 point truncates") << 10 << false << false << true << false << -13;
    QTest::newRow("72 point") << 72 << false << false << false << true << -96;
}

void ReportFontsTest::screenFontsTakeTheChosenFont() {
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strike);
    QFETCH(int, height);
    // Start from the opposite styles, so every field has to follow the dialog.
    m_doc->ScreenFont().m_italic = italic ? 0 : 1;
    m_doc->ScreenFont().m_underline = underline ? 0 : 1;
    m_doc->ScreenFont().m_strikeOut = strike ? 0 : 1;
    Open();
    QVERIFY(WithFontDialog(
        [&] { m_view->OnCmdMsg(ID_FONTS_SCREEN, nullptr); },
        [&](QFontDialog* d) { Choose(d, Chosen(points, bold, italic, underline, strike)); }));
    const CUseFont& s = m_doc->ScreenFont();
    QCOMPARE(s.m_height, height);
    QCOMPARE(s.m_weight, bold ? 700 : 400);
    QCOMPARE(s.m_italic, std::uint8_t{italic});
    QCOMPARE(s.m_underline, std::uint8_t{underline});
    QCOMPARE(s.m_strikeOut, std::int32_t{strike});
    QCOMPARE(s.m_faceName, std::string("Liberation Sans"));
    QCOMPARE(m_view->ScreenLogFont().lfHeight, std::int16_t(height));
    QVERIFY(m_doc->IsModified());
    // The printer setting must still equal a default one, which shows that the screen command
    // writes only its own setting.
    QCOMPARE(m_doc->PrinterFont(), CUseFont{});
}

void ReportFontsTest::screenFontChangesLineSpacingNotColumns() {
    const CSize total = m_view->GetTotalSize();
    auto before = MakeScreenDC(640, 2000, 96, false);
    m_view->OnDraw(before->dc.get());
    QVERIFY(WithFontDialog([&] { m_view->OnFontsScreen(); },
                           [&](QFontDialog* d) { Choose(d, Chosen(24, false, false)); }));
    auto after = MakeScreenDC(640, 2000, 96, false);
    m_view->OnDraw(after->dc.get());

    CFont font;
    // Measures the chosen font on the same recording context, so the expected line position comes
    // from its real metrics and not from a fixed number.
    font.CreateFontIndirect(m_view->ScreenLogFont());
    after->dc->SelectObject(&font);
    TEXTMETRIC tm;
    after->dc->GetTextMetrics(&tm);
    // At 24 points the traveler's line meets the base currency on a display
    // 640 wide, and is cut before it.
    const auto* traveler = after->recorder.FindStartingWith("Traveler");
    QVERIFY(traveler);
    QVERIFY(traveler->text.ends_with('\x85'));
    QCOMPARE(traveler->y, 3 * tm.tmHeight);
    QVERIFY(traveler->y != before->recorder.FindStartingWith("Traveler's Name: ")->y);
    QCOMPARE(traveler->font.lfHeight, std::int16_t{-32});
    // The column stays at 576 although the font is now 32 high: line spacing follows the font,
    // horizontal positions do not.
    QCOMPARE(after->recorder.Find("Base Currency: US $")->x, 576);
    // The scroll range keeps its width and grows with the taller lines.
    QCOMPARE(m_view->GetTotalSize().cx, total.cx);
    QVERIFY(m_view->GetTotalSize().cy > total.cy);
}

void ReportFontsTest::printerFontsLeaveTheScreenAlone() {
    const LOGFONT screen = m_view->ScreenLogFont();
    QVERIFY(WithFontDialog([&] { m_view->OnCmdMsg(ID_FONTS_PRINTER, nullptr); },
                           [&](QFontDialog* d) { Choose(d, Chosen(14, true, false)); }));
    QCOMPARE(m_doc->PrinterFont().m_height, -18); // -(96 x 140) / 720 = -18.67
    QCOMPARE(m_doc->PrinterFont().m_weight, 700);
    QCOMPARE(m_view->PrinterLogFont().lfHeight, std::int16_t{-18});
    QVERIFY(Same(m_view->ScreenLogFont(), screen));
    QCOMPARE(m_doc->ScreenFont(), CUseFont{});
    QVERIFY(m_doc->IsModified());
}

void ReportFontsTest::cancelMarksModifiedAndChangesNothing_data() {
    QTest::addColumn<unsigned>("command");
    // Braced to unsigned so that the stored type is exactly the column's type, which QFETCH
    // checks.
    QTest::newRow("screen") << unsigned{ID_FONTS_SCREEN};
    QTest::newRow("printer") << unsigned{ID_FONTS_PRINTER};
}

void ReportFontsTest::cancelMarksModifiedAndChangesNothing() {
    QFETCH(unsigned, command);
    const LOGFONT screen = m_view->ScreenLogFont();
    const LOGFONT printer = m_view->PrinterLogFont();
    QVERIFY(WithFontDialog([&] { m_view->OnCmdMsg(command, nullptr); },
                           [&](QFontDialog* d) {
                               // A clearly different font is selected before rejecting, so the
                               // test would notice if the dialog's current font were taken over on
                               // cancel.
                               d->setCurrentFont(Chosen(30, true, true));
                               d->reject();
                           }));
    // Running the command marks the document as modified even when the dialog is cancelled; only
    // the settings and the view's descriptions stay as they were.
    QVERIFY(m_doc->IsModified());
    QCOMPARE(m_doc->ScreenFont(), CUseFont{});
    QCOMPARE(m_doc->PrinterFont(), CUseFont{});
    QVERIFY(Same(m_view->ScreenLogFont(), screen));
    QVERIFY(Same(m_view->PrinterLogFont(), printer));
}

void ReportFontsTest::anUndoneFontChoiceReachesTheView() {
    // Created before the font is chosen, so that the choice is made while the stack is already
    // attached to the document.
    CTripUndoStack undo(*m_doc);
    const LOGFONT screen = m_view->ScreenLogFont();
    QVERIFY(WithFontDialog([&] { m_view->OnFontsScreen(); },
                           [&](QFontDialog* d) { Choose(d, Chosen(24, true, false)); }));
    QCOMPARE(undo.UndoText(), QString("Screen Fonts"));
    undo.Undo();
    QCOMPARE(m_doc->ScreenFont(), CUseFont{});
    // The view is not reopened here: undo alone has to bring its description back, byte for byte,
    // along with the document's setting. Redo must likewise reach it.
    QVERIFY(Same(m_view->ScreenLogFont(), screen));
    undo.Redo();
    QCOMPARE(m_view->ScreenLogFont().lfHeight, std::int16_t{-32});
    QCOMPARE(m_view->ScreenLogFont().lfWeight, std::int16_t{700});
}

void ReportFontsTest::savedFontsComeBackWithTheTrip() {
    // The two fonts differ in size, weight, slant, underline and strikeout, so a file that swapped
    // or merged the two settings would fail the comparisons.
    QVERIFY(WithFontDialog([&] { m_view->OnFontsScreen(); },
                           [&](QFontDialog* d) { Choose(d, Chosen(16, true, true, true)); }));
    QVERIFY(
        WithFontDialog([&] { m_view->OnFontsPrinter(); },
                       [&](QFontDialog* d) { Choose(d, Chosen(9, false, false, false, true)); }));
    const auto bytes = WriteTripBytes(*m_doc);

    CKelvoraDoc reopened;
    // The cast assigns only the CTrip part of the new document, which is the part the bytes
    // describe; the font settings must arrive with it.
    static_cast<CTrip&>(reopened) = ReadTripBytes(bytes);
    QCOMPARE(reopened.ScreenFont(), m_doc->ScreenFont());
    QCOMPARE(reopened.PrinterFont(), m_doc->PrinterFont());
    CKelvoraView view;
    view.AttachDocument(&reopened);
    view.OnInitialUpdate();
    QVERIFY(Same(view.ScreenLogFont(), m_view->ScreenLogFont()));
    QVERIFY(Same(view.PrinterLogFont(), m_view->PrinterLogFont()));
    QCOMPARE(view.PrinterLogFont().lfStrikeOut, std::uint8_t{1});
    // 16 points give 96 x 160 / 720 = 21.33, truncated to -21.
    QCOMPARE(view.ScreenLogFont().lfHeight, std::int16_t{-21});
}

void ReportFontsTest::settingsAndDescriptionsCorrespond() {
    CUseFont s;
    s.m_height = 70000; // 0x11170: the low 16 bits are 0x1170
    s.m_width = -3;
    s.m_escapement = 900;
    s.m_orientation = -900;
    s.m_weight = 700;
    s.m_italic = 1;
    s.m_underline = 1;
    s.m_strikeOut = 0x101; // only the low byte reaches the description
    // This field and the next four each get a different value, so one copied into a neighbour's
    // place would show up after the round trip.
    s.m_charSet = 2;
    s.m_outPrecision = 3;
    s.m_clipPrecision = 4;
    s.m_quality = 5;
    s.m_pitchAndFamily = 0x31;
    s.m_faceName = "Courier New";
    const LOGFONT lf = LogFontFromSetting(s);
    QCOMPARE(lf.lfHeight, std::int16_t{0x1170});
    QCOMPARE(lf.lfWidth, std::int16_t{-3});
    QCOMPARE(lf.lfEscapement, std::int16_t{900});
    QCOMPARE(lf.lfOrientation, std::int16_t{-900});
    QCOMPARE(lf.lfWeight, std::int16_t{700});
    QCOMPARE(lf.lfStrikeOut, std::uint8_t{1});
    QCOMPARE(Face(lf), std::string("Courier New"));

    CUseFont back;
    StoreLogFont(lf, back);
    // The trip back does not restore 70000: the description kept only 70000 - 65536 = 4464, which
    // is 0x1170, and that is what is stored.
    QCOMPARE(back.m_height, 0x1170);
    QCOMPARE(back.m_orientation, -900);
    QCOMPARE(back.m_strikeOut, 1);
    QCOMPARE(back.m_charSet, std::uint8_t{2});
    QCOMPARE(back.m_outPrecision, std::uint8_t{3});
    QCOMPARE(back.m_clipPrecision, std::uint8_t{4});
    QCOMPARE(back.m_quality, std::uint8_t{5});
    QCOMPARE(back.m_pitchAndFamily, std::uint8_t{0x31});
    QCOMPARE(back.m_faceName, std::string("Courier New"));

    LOGFONT negative{};
    negative.lfHeight = -16;
    // Reuses the filled setting, so the old height of 4464 has to be overwritten. Widening without
    // the sign would give 65520 instead of -16.
    StoreLogFont(negative, back);
    QCOMPARE(back.m_height, -16); // widened with its sign
}

void ReportFontsTest::longFaceNamesAreCutWhenCopied() {
    const std::string longName(40, 'F');
    m_doc->ScreenFont().m_faceName = longName;
    Open();
    // Of the 40 characters 31 remain, the most a standard LOGFONT face field holds beside its
    // terminator.
    QCOMPARE(Face(m_view->ScreenLogFont()), std::string(31, 'F'));
    // The trip keeps the stored name until a font is chosen.
    QCOMPARE(m_doc->ScreenFont().m_faceName, longName);
}

void ReportFontsTest::anotherFaceKeepsTheChosenSlant_data() {
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false << false;
    QTest::newRow("bold") << false << true;
    QTest::newRow("bold italic") << true << true;
}

void ReportFontsTest::anotherFaceKeepsTheChosenSlant() {
    QFETCH(bool, italic);
    QFETCH(bool, bold);
    // With a slanted style listed first, simply taking the first style of the new face would turn
    // an upright font oblique. The upright rows catch that; the bold italic row checks that a
    // wanted slant is not lost.
    const QString face = FaceWithSlantedFirstStyle();
    if (face.isEmpty()) {
        // Depends on the fonts of the machine, so without a suitable face the row is skipped and
        // does not fail.
        QSKIP("no installed face lists a slanted style first");
    }
    m_doc->ScreenFont().m_italic = italic ? 1 : 0;
    m_doc->ScreenFont().m_weight = bold ? 700 : 400;
    m_doc->ScreenFont().m_faceName = "Liberation Sans";
    Open();
    QString shown;
    QVERIFY(WithFontDialog(
        [&] { m_view->OnCmdMsg(ID_FONTS_SCREEN, nullptr); },
        [&](QFontDialog* d) {
            // The face is changed by a real click and not by setCurrentFont, so the dialog itself
            // has to pick the matching style.
            ClickFace(d, face);
            // Read before accept, while the dialog still shows its lists, and kept for the
            // comparison with the stored slant below.
            shown = d->findChildren<QListView*>().value(1)->currentIndex().data().toString();
            d->accept();
        }));
    const CUseFont& s = m_doc->ScreenFont();
    QCOMPARE(QString::fromStdString(s.m_faceName), face);
    QCOMPARE(s.m_italic, std::uint8_t{italic});
    QCOMPARE(s.m_weight, bold ? 700 : 400);
    // What is stored is the style the list shows selected.
    QCOMPARE(CFontDialog::Slanted(face, shown), italic);
}

// Supplies a main that creates the QApplication, which the dialogs and the simulated clicks need.
QTEST_MAIN(ReportFontsTest)
#include "gui_report_fonts.moc"
