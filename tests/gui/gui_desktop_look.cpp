// The program on the user's desktop: dialogs in the desktop's font and
// colours, fitting a small scaled screen; windows in the desktop's colours
// and paper black on white. The program runs here on a laptop screen of
// 1366 x 768 pixels at a scale of 1.5, as its own main sets up.
#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/statement/import_dlg.h"
#include "model/statement/statement_file.h"
#include "platform/dialog/contrast.h"
#include "platform/frame/mdi_child.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_dialogs.h"
#include "tests/gui/support_list_trips.h"
#include "views/kelvora_view.h"
#include "views/row_view.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every dialog of the program a test can open without a running program.
std::vector<std::unique_ptr<CDialog>> SomeDialogs(CKelvoraDoc& doc) {
    std::vector<std::unique_ptr<CDialog>> dialogs;
    for (Category c : kAllCategories) {
        dialogs.push_back(MakeRecordEditor(doc, c));
    }
    const std::string csv = "Date,Description,Amount\n03/05/96,Taxi to the fair,12.50\n";
    dialogs.push_back(std::make_unique<CImportDlg>(
        doc, CStatement(std::vector<std::uint8_t>(csv.begin(), csv.end()), doc), "bank.csv"));
    dialogs.push_back(std::make_unique<CAboutDlg>());
    return dialogs;
}

// Where a control stands within the part of the dialog the screen shows.
QRect ShownRect(const CDialog& dlg, const QWidget* control) {
    return QRect(control->mapTo(&dlg, QPoint(0, 0)), control->size());
}

QByteArray LabelsCut(const CDialog& dlg) {
    QByteArray faults;
    for (const QLabel* label : dlg.Body()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty() || !label->isVisible() || label->wordWrap() ||
            label->textFormat() == Qt::RichText) {
            continue;
        }
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->width() ||
            !dlg.Body()->rect().contains(label->geometry())) {
            faults += dlg.windowTitle().toUtf8() + ": \"" + label->text().toUtf8() + "\"\n";
        }
    }
    return faults;
}

QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, QColor(230, 230, 230));
    }
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    return dark;
}

} // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsFitTheScreenAndBringTheFocusIntoView();
    void aLargerDesktopFontGrowsTheDialogsAndTheirTextsFit();
    void windowsFollowTheDesktopColoursAndPaperStaysBlackOnWhite();
    void focusFrameStandsOutAndIsNotTheDefaultButtonsMark_data();
    void focusFrameStandsOutAndIsNotTheDefaultButtonsMark();
    void activeTitleBarsReadAtFourAndAHalfToOne();
};

// The import dialog was 837 pixels tall at this scale, with Add and Cancel
// below the screen's edge.
void DesktopLookTest::dialogsFitTheScreenAndBringTheFocusIntoView() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(911, 512));
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    bool someScrolled = false;
    for (auto& dlg : SomeDialogs(*doc)) {
        dlg->Create();
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        const QByteArray name = dlg->windowTitle().toUtf8();
        // Room is left for the window manager's title bar.
        QVERIFY2(dlg->width() <= screen.width() && dlg->height() + 24 <= screen.height(), name);
        someScrolled = someScrolled || dlg->Body() != dlg.get();
        for (QWidget* control : dlg->Body()->findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(dlg.get()) ||
                !control->isEnabled() || control->parentWidget() != dlg->Body()) {
                continue;
            }
            control->setFocus(Qt::TabFocusReason);
            // A list taller than the screen shows as much of itself as it can.
            const QRect shown = ShownRect(*dlg, control);
            QVERIFY2(control->height() > dlg->height() / 2 ? dlg->rect().intersects(shown)
                                                           : dlg->rect().contains(shown),
                     name + " " + control->objectName().toUtf8());
        }
        dlg->close();
    }
    QVERIFY(someScrolled);
}

void DesktopLookTest::aLargerDesktopFontGrowsTheDialogsAndTheirTextsFit() {
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    const QFont desktop = QApplication::font();
    std::vector<QSize> before;
    for (auto& dlg : SomeDialogs(*doc)) {
        dlg->Create();
        QCOMPARE(dlg->font().family(), desktop.family());
        before.push_back(dlg->Body()->size());
        QVERIFY2(LabelsCut(*dlg).isEmpty(), LabelsCut(*dlg));
        dlg->close();
    }
    QFont large = desktop;
    large.setPointSize(20);
    QApplication::setFont(large);
    std::size_t i = 0;
    for (auto& dlg : SomeDialogs(*doc)) {
        dlg->Create();
        const QByteArray name = dlg->windowTitle().toUtf8();
        // 20 points are 27 pixels at 96 dots an inch.
        QCOMPARE(QFontInfo(dlg->font()).pixelSize(), 27);
        const QSize grown = dlg->Body()->size();
        QVERIFY2(grown.width() > before[i].width() * 3 / 2 &&
                     grown.height() > before[i].height() * 3 / 2,
                 name);
        QVERIFY2(LabelsCut(*dlg).isEmpty(), LabelsCut(*dlg));
        for (const QPushButton* button : dlg->Body()->findChildren<QPushButton*>()) {
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     name + " " + button->text().toUtf8());
        }
        dlg->close();
        ++i;
    }
    QApplication::setFont(desktop);
}

void DesktopLookTest::windowsFollowTheDesktopColoursAndPaperStaysBlackOnWhite() {
    const QPalette desktop = QApplication::palette();
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    auto doc = NewTrip();
    SetUpCurrencies(*doc);
    AddRecord(*doc, Category::Meals, "03/05/96", "USD", "18.90");
    {
        CRowView rows;
        rows.AttachDocument(doc.get());
        rows.resize(600, 300);
        rows.OnInitialUpdate();
        // What the window draws starts in the desktop's text and base colours.
        RecordingDC screen;
        CDC dc(nullptr, rows.ScreenDevice());
        dc.SetRecorder(&screen);
        rows.OnPrepareDC(&dc, nullptr);
        rows.OnDraw(&dc);
        const CDCRecorder::Text* amount = screen.Find("18.90");
        QVERIFY(amount != nullptr);
        QCOMPARE(amount->textColor, RGB(230, 230, 230));
        QCOMPARE(amount->bkColor, RGB(25, 25, 25));
        const QImage shown = rows.grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 30, shown.height() - 30), QColor(25, 25, 25));
        // The same drawing on paper is black on white.
        RecordingDC paper;
        CDC printer(nullptr, PrintDevice());
        printer.SetRecorder(&paper);
        rows.OnDraw(&printer);
        const CDCRecorder::Text* printed = paper.Find("18.90");
        QVERIFY(printed != nullptr);
        QCOMPARE(printed->textColor, RGB(0, 0, 0));
        QCOMPARE(printed->bkColor, RGB(255, 255, 255));
    }
    QApplication::setPalette(desktop);
}

void DesktopLookTest::focusFrameStandsOutAndIsNotTheDefaultButtonsMark_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void DesktopLookTest::focusFrameStandsOutAndIsNotTheDefaultButtonsMark() {
    QFETCH(bool, dark);
    const QPalette desktop = QApplication::palette();
    if (dark) {
        QApplication::setPalette(DarkPalette());
    }
    CRecordingHost host;
    auto doc = NewDialogTrip(host);
    auto dlg = MakeRecordEditor(*doc, Category::Meals);
    dlg->OpenAt(0);
    dlg->Create();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    QPushButton* done = nullptr;
    QPushButton* other = nullptr;
    for (QPushButton* b : dlg->Body()->findChildren<QPushButton*>()) {
        (b->isDefault() ? done : other) = b;
    }
    QVERIFY(done != nullptr && other != nullptr);
    const QColor background = dlg->palette().color(QPalette::Window);
    const QColor frame = FocusFrameColor(dlg->palette());
    QVERIFY(ContrastRatio(frame, background) >= 3.0);
    // Two pixels wide, one clear of the control, on each of its sides.
    // The colour at a point of the body, in its own pixels.
    auto shownAt = [&](int x, int y) {
        const QImage shown = dlg->Body()->grab().toImage();
        const double dpr = shown.devicePixelRatio();
        return shown.pixelColor(static_cast<int>((x + 0.5) * dpr),
                                static_cast<int>((y + 0.5) * dpr));
    };
    auto framed = [&](QWidget* control) {
        const QRect r = control->geometry();
        const int y = r.center().y();
        const int x = r.center().x();
        return shownAt(r.left() - 2, y) == frame && shownAt(r.left() - 3, y) == frame &&
               shownAt(r.right() + 3, y) == frame && shownAt(x, r.top() - 2) == frame &&
               shownAt(x, r.bottom() + 2) == frame;
    };
    for (QWidget* control : {static_cast<QWidget*>(other), dlg->GetDlgItem(CMealsDlg::IDC_AMOUNT),
                             static_cast<QWidget*>(done)}) {
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(framed(control), control->objectName().toUtf8());
    }
    // Without the focus, the default button has no such frame.
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!framed(done));
    QCOMPARE(shownAt(done->geometry().left() - 2, done->geometry().center().y()), background);
    dlg->close();
    QApplication::setPalette(desktop);
}

// White on the desktop's blue was 3.8:1; the bar is darkened until it reads.
void DesktopLookTest::activeTitleBarsReadAtFourAndAHalfToOne() {
    CAppFixture app;
    const std::vector<CMDIChildWnd*> frames = app.Frame().ChildFrames();
    QVERIFY(!frames.empty());
    const QPalette p = frames.front()->palette();
    const QColor bar = p.color(QPalette::Active, QPalette::Highlight);
    QVERIFY(ContrastRatio(bar, p.color(QPalette::Active, QPalette::HighlightedText)) >= 4.5);
    QVERIFY(ContrastRatio(bar.lighter(120), Qt::white) >= 4.5);
    QVERIFY(ContrastRatio(QApplication::palette().color(QPalette::Active, QPalette::Highlight),
                          Qt::white) < 4.5);
}

int main(int argc, char** argv) {
    // A laptop screen, scaled by one and a half.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,
                   "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    InstallResources();
    DesktopLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_desktop_look.moc"
