// The print loop, the PDF export and the print preview, driven with a small
// view that prints numbered lines and ends its printout on page 3, and can
// leave room on page 2 for the page of a PDF file.
#include "model/trip/kelvora_doc.h"
#include "platform/doc/view.h"
#include "platform/print/print_loop.h"
#include "platform/print/print_preview.h"
#include "platform/print/printer.h"
#include "tests/gui/support_app.h"
#include "tests/gui/support_recording_dc.h"
#include "tests/support/failing_file_system.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// 100 lines, 40 to a page, each page headed "Page n": page 3 holds lines 81
// to 100 and ends the printout, except in preview, which goes on with pages
// that have only their heading, as the report does.
class NumberedView : public CView {
public:
    // One record per OnPrint call, kept for the pages that are only counted as well as for the
    // drawn ones; drawn is false when the DC had no painter.
    struct Call {
        unsigned page;
        bool drawn;
        CRect rect;
        int mapMode;
    };
    // Grows over all jobs the view takes part in, so a test that cares about a single paint clears
    // it first.
    std::vector<Call> calls;
    // begins and ends show that a job opens and closes the view exactly once, however many pages
    // it counts or draws and also when it is cut short.
    int begins = 0;
    int ends = 0;
    // Never ends, to try the loop's guard.
    bool endless = false;
    // Records what the drawn pages draw.
    CDCRecorder* recorder = nullptr;
    // A PDF file whose first page goes into kPlace on page 2, placed by the
    // device or else drawn as the words "As a picture"; placed runs after
    // the device took it.
    std::string pdfPage;
    std::function<void()> placed;
    // In the units of MM_LOENGLISH, 0.01 inch with y upward: 3 inches wide and 4 high, starting 1
    // inch in and 1 inch down. That is why bottom is the smaller number.
    static constexpr CRect kPlace{100, -100, 400, -500};

    void OnDraw(CDC*) override {}
    bool CanPrint() const override { return true; }
    // Leaves the preparation to the view's base class.
    bool OnPreparePrinting(CPrintInfo* info) override { return DoPreparePrinting(info); }
    // Clears the end mark of the job before. The same view is printed several times in one test,
    // and a mark left standing would make OnPrepareDC end the next printout ahead of its first
    // page.
    void OnBeginPrinting(CDC*, CPrintInfo*) override {
        ++begins;
        m_finished = false;
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++ends; }
    // Sets up the page's DC and decides whether there is a page at all. OnPrint sets m_finished
    // while it handles page 3, and the next call here turns that into m_bContinuePrinting = false.
    // A DC that is not printing is left untouched.
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        if (!dc->IsPrinting()) {
            return;
        }
        dc->SetMapMode(MM_LOENGLISH);
        if (info != nullptr) {
            // Once page 3 is done, a print gets false and stops, while a preview gets true and
            // goes on to page 4. With endless set the answer is true in both cases.
            info->m_bContinuePrinting = endless || !(m_finished && !info->m_bPreview);
        }
        // The recorder is attached only where there is a painter, so the text of counted pages
        // stays out of it and a test can expect exactly one text for a page with just a heading.
        if (recorder != nullptr && dc->GetPainter() != nullptr) {
            dc->SetRecorder(recorder);
        }
    }
    // Runs alike for counted and drawn pages: the end of the printout must be found even when
    // nothing reaches a painter.
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        calls.push_back(Call{info->m_nCurPage, dc->GetPainter() != nullptr, info->m_rectDraw,
                             dc->GetMapMode()});
        const CRect& r = info->m_rectDraw;
        // The page is split into 41 rows, one for the heading and 40 for lines. With top 0 and
        // bottom -1000 the step is 1000 / 41 = 24, so the last line sits at -960, still on the
        // page.
        const int step = (r.top - r.bottom) / (kPerPage + 1);
        dc->TextOut(0, 0, "Page " + std::to_string(info->m_nCurPage));
        const int first = static_cast<int>(info->m_nCurPage - 1) * kPerPage;
        for (int k = first + 1; k <= std::min(first + kPerPage, kLines); ++k) {
            dc->TextOut(0, -(k - first) * step, "Line " + std::to_string(k));
        }
        // Page 2 has 40 + 40 = 80, below 100, and the printout goes on; page 3 has 80 + 40 = 120
        // and ends it.
        if (first + kPerPage >= kLines) {
            m_finished = true;
        }
        if (info->m_nCurPage == 2 && !pdfPage.empty()) {
            // The return value picks the branch: the words are drawn only when the device did not
            // take the page, so the finished PDF shows which way was taken.
            if (dc->PlacePdfPage(kPlace, pdfPage, 0)) {
                if (placed) {
                    placed();
                }
            } else {
                dc->TextOut(kPlace.left, kPlace.top, "As a picture");
            }
        }
    }

    // The numbers of the pages that had a painter, in the order they were drawn; counted pages are
    // left out, and a page drawn twice appears twice.
    std::vector<unsigned> DrawnPages() const {
        std::vector<unsigned> pages;
        for (const Call& c : calls) {
            if (c.drawn) {
                pages.push_back(c.page);
            }
        }
        return pages;
    }

private:
    static constexpr int kLines = 100;
    static constexpr int kPerPage = 40;
    // Set by OnPrint, read by OnPrepareDC and cleared by OnBeginPrinting, so it lasts for one job.
    bool m_finished = false;
};

// The text of all pages, read from the standard output of pdftotext, which the last argument "-"
// selects. If the tool cannot be started the result is empty, and a check for expected text fails.
QString PdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A letter page that is black all over, with its text in white.
void WriteBlackPdf(const QString& path) {
    QPdfWriter writer(path);
    // Without margins, width() and height() cover the whole sheet, so the black fill reaches its
    // edges and the edges of the placed page can be found later by colour.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Declared after the writer and so destroyed before it: the painter ends its work while its
    // device still exists, and the PDF is complete when the function returns.
    QPainter painter(&writer);
    painter.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignCenter,
                     "The receipt's own words");
}

// Page page of the PDF at path, drawn at dpi.
QImage RenderedPage(const QString& path, int page, int dpi) {
    // With -singlefile, pdftoppm adds only ".png" to the prefix and no page number, which is the
    // name loaded below. If the tool fails and no such image exists, the result is a null image,
    // which fails the caller's size check.
    const QString prefix = path + "-page";
    QProcess p;
    p.start("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r",
                         QString::number(dpi), "-singlefile", "-png", path, prefix});
    p.waitForFinished(30000);
    return QImage(prefix + ".png");
}

// Reads the "Pages:" line that pdfinfo prints. Without such a line the result is -1, which matches
// no expected count.
int PdfPages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Accepts or cancels the next modal dialog (the print dialog).
void AnswerNextDialog(bool accept) {
    // Must be called before the call that opens the dialog, since that call blocks until the
    // dialog is answered. The timer fires in the dialog's own event loop.
    QTimer::singleShot(0, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            accept ? dialog->accept() : dialog->reject();
        } else {
            // No dialog is up yet, so the timer is set again and looks once more on the next turn
            // of the event loop.
            AnswerNextDialog(accept);
        }
    });
}

// Finds a button by its object name and gives null for an unknown one. The tests use the result
// directly, so these names have to match those the preview sets.
QPushButton* Button(CPrintPreview* preview, const char* name) {
    return preview->findChild<QPushButton*>(name);
}

} // namespace

// Qt Test runs the slots in the order declared here. They share the printer from AppPrinter() and
// the folder m_dir, so a test that gives the printer an output file name empties it again at its
// end, and the tests write to names of their own.
class PrintLoopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfPrintsEveryPageInOrder_data();
    void pdfPrintsEveryPageInOrder();
    void pdfToAnUnwritablePlaceFails();
    void aPdfPageIsPlacedAsItIsOrDrawnAsAPicture();
    void renderingAPageCountsTheOnesBefore();
    void pageAfterTheEndExistsOnlyInPreview();
    void endlessViewIsStopped();
    void printDialogPrintsOrCancels();
    void progressHearsEveryPageAndCanStopTheJob();
    void printDialogOffersThePrintoutsPagesAndStartsAfresh();
    void printToFileSuggestsAPdfNamedAfterTheTrip();
    void printToFileWritesThePdfWholeOrNotAtAll();
    void printToFileRefusesTheTripsOwnFile();
    void previewPagesForwardPastTheEnd();
    void previewRemembersOneOrTwoPages();
    void previewZoomsAndCloses();

private:
    // Holds what the tests write and is removed with its contents when the test object goes.
    QTemporaryDir m_dir;
};

void PrintLoopTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The preview lays out the program's printer's paper: a known sheet.
    QPrinter& printer = AppPrinter();
    // With PDF output the tests need no real printer. Letter less half an inch on each side leaves
    // 7.5 by 10 inches to print on.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
}

// right and bottom are the printable area in 0.01 inch after half-inch margins. Letter: 8.5 - 1 =
// 7.5 and 11 - 1 = 10 inches, so 750 and -1000. A4: 8.27 - 1 = 7.27 and 11.69 - 1 = 10.69, so 727
// and -1069.
void PrintLoopTest::pdfPrintsEveryPageInOrder_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("letter") << int(PaperSize::Letter) << 750 << -1000;
    QTest::newRow("a4") << int(PaperSize::A4) << 727 << -1069;
}

void PrintLoopTest::pdfPrintsEveryPageInOrder() {
    QFETCH(int, paper);
    QFETCH(int, right);
    QFETCH(int, bottom);
    NumberedView view;
    // The paper is part of the name, so each row checks a file of its own and not one left by the
    // row before.
    const QString path = m_dir.filePath(QString("numbered-%1.pdf").arg(paper));
    const PrintResult result =
        PrintViewToPdf(view, path.toStdString(), static_cast<PaperSize>(paper));
    QCOMPARE(int(result.status), int(PrintResult::Status::Printed));
    QCOMPARE(result.pages, 3u);
    QCOMPARE(view.begins, 1);
    QCOMPARE(view.ends, 1);
    QCOMPARE(view.DrawnPages(), (std::vector<unsigned>{1, 2, 3}));
    // Goes through counted calls too if there are any: the view must see the same area and mapping
    // whether or not the page is drawn. A difference of 1 is allowed for rounding from device
    // dots.
    for (const auto& call : view.calls) {
        QCOMPARE(call.mapMode, int{MM_LOENGLISH});
        // The printable area, 0.01 inch, origin top-left, y upward.
        QVERIFY2(std::abs(call.rect.right - right) <= 1,
                 qPrintable(QString::number(call.rect.right)));
        QVERIFY2(std::abs(call.rect.bottom - bottom) <= 1,
                 qPrintable(QString::number(call.rect.bottom)));
        QCOMPARE(call.rect.left, 0);
        QCOMPARE(call.rect.top, 0);
    }

    QCOMPARE(PdfPages(path), 3);
    const QString text = PdfText(path);
    qsizetype at = 0;
    for (const char* expected : {"Page 1", "Line 1", "Line 40", "Page 2", "Line 41", "Line 80",
                                 "Page 3", "Line 81", "Line 100"}) {
        const qsizetype found = text.indexOf(QString::fromLatin1(expected), at);
        QVERIFY2(found >= 0, expected);
        at = found;
    }
    QVERIFY(!text.contains("Page 4"));
}

void PrintLoopTest::pdfToAnUnwritablePlaceFails() {
    NumberedView view;
    const PrintResult result =
        PrintViewToPdf(view, m_dir.filePath("no-such-folder/out.pdf").toStdString());
    QCOMPARE(int(result.status), int(PrintResult::Status::Failed));
    QVERIFY(!result.error.empty());
    // The failure has to come before the view is asked for any page, even one that is merely
    // counted.
    QVERIFY(view.calls.empty());
}

// The PDF export places a PDF file's page where the view left room for it,
// as it is; a file that cannot be placed is drawn as a picture, also one
// that goes while the printout is drawn (the export draws it again).
void PrintLoopTest::aPdfPageIsPlacedAsItIsOrDrawnAsAPicture() {
    const QString receipt = m_dir.filePath("black.pdf");
    const QString notPdf = m_dir.filePath("not.pdf");
    QFile bad(notPdf);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("%PDF-1.4 and nothing after it");
    bad.close();
    // goes removes the receipt right after the device took it; placed tells whether the PDF should
    // hold the receipt's own page or the words drawn instead.
    const struct {
        const char* name;
        QString file;
        bool goes;
        bool placed;
    } cases[] = {
        {"placed", receipt, false, true},
        {"not a PDF", notPdf, false, false},
        {"gone before the file is written", receipt, true, false},
    };
    for (const auto& c : cases) {
        // Written afresh for each case, so that a removal in one case does not carry over to
        // another.
        WriteBlackPdf(receipt);
        NumberedView view;
        view.pdfPage = c.file.toStdString();
        // OnPrint calls this after PlacePdfPage returned true, so the file vanishes between being
        // accepted and the PDF being written. When the export draws again, placing fails and the
        // words are drawn.
        view.placed = [&] {
            if (c.goes) {
                QFile::remove(receipt);
            }
        };
        const QString path = m_dir.filePath("placed.pdf");
        const PrintResult result = PrintViewToPdf(view, path.toStdString(), PaperSize::Letter);
        QCOMPARE(int(result.status), int(PrintResult::Status::Printed));
        QCOMPARE(PdfPages(path), 3);
        const QString text = PdfText(path);
        QVERIFY2(text.contains("Line 80"), c.name);
        // The receipt's words can be read back as text only if its page went in as it is.
        QVERIFY2(text.contains("receipt's own words") == c.placed, c.name);
        QVERIFY2(text.contains("As a picture") == !c.placed, c.name);
        if (!c.placed) {
            continue;
        }
        // kPlace, at 0.01 inch from the corner of the half-inch margins, at
        // 50 dots per inch: a letter page fills its width and is centred down it.
        const QImage page = RenderedPage(path, 2, 50);
        // 8.5 by 11 inches at 50 dots per inch is 425 by 550, so the positions below map directly
        // to pixels.
        QCOMPARE(page.size(), QSize(425, 550));
        // x and y are inches from the corner of the printable area, and 0.5 adds the margin. For
        // example (0.9, 3.0) is pixel (1.4 * 50, 3.5 * 50) = (70, 175).
        const auto at = [&](double x, double y) {
            return qGray(page.pixel(qRound((0.5 + x) * 50), qRound((0.5 + y) * 50)));
        };
        QVERIFY(at(2.5, 3.0) < 20);
        // At 3 inches wide a letter page is 3 * 11 / 8.5 = 3.88 high, centred in 4: it runs from 1
        // to 4 across and from about 1.06 to 4.94 down. These two points lie just inside it, and
        // those below just outside kPlace.
        QVERIFY(at(1.05, 1.3) < 20 && at(3.95, 4.7) < 20);
        QVERIFY(at(0.9, 3.0) > 235 && at(4.1, 3.0) > 235);
        QVERIFY(at(2.5, 0.95) > 235 && at(2.5, 5.05) > 235);
    }
    // The preview draws it as a picture.
    NumberedView view;
    view.pdfPage = receipt.toStdString();
    QImage image(850, 1100, QImage::Format_RGB32);
    QPainter painter(&image);
    DeviceInfo device;
    // 750 by 1000 dots at 100 per inch is 7.5 by 10 inches, the printable area of a letter page.
    device.horzRes = 750;
    device.vertRes = 1000;
    device.logPixelsX = device.logPixelsY = 100;
    device.printing = true;
    RecordingDC recorder;
    view.recorder = &recorder;
    QVERIFY(RenderPage(view, 2, painter, device));
    QVERIFY(std::any_of(recorder.texts.begin(), recorder.texts.end(),
                        [](const CDCRecorder::Text& t) { return t.text == "As a picture"; }));
}

void PrintLoopTest::renderingAPageCountsTheOnesBefore() {
    NumberedView view;
    RecordingDC recorder;
    view.recorder = &recorder;
    auto paper = MakePrintDC(100, 7.5, 10.0, true);
    // Asks for page 3 alone, not as a preview. Pages 1 and 2 still go through OnPrint, without a
    // painter, because a view may learn only from earlier pages where its printout ends.
    QVERIFY(RenderPage(view, 3, *paper->painter, paper->device, false));
    QCOMPARE(view.calls.size(), std::size_t{3});
    QVERIFY(!view.calls[0].drawn);
    QVERIFY(!view.calls[1].drawn);
    QVERIFY(view.calls[2].drawn);
    // Only page 3 reached the painter.
    QVERIFY(recorder.Find("Page 3") != nullptr);
    QVERIFY(recorder.Find("Line 81") != nullptr);
    QVERIFY(recorder.Find("Line 1") == nullptr);
    QVERIFY(recorder.Find("Page 2") == nullptr);
    QCOMPARE(view.begins, 1);
    QCOMPARE(view.ends, 1);

    // Something was drawn on the image, and only inside the printable area.
    const QImage& image = paper->Finish();
    bool ink = false;
    // Looks at every second row, which is enough to meet a line of text, and stops at the first
    // pixel that is not white.
    for (int y = 0; y < image.height() && !ink; y += 2) {
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    QVERIFY(ink);
}

void PrintLoopTest::pageAfterTheEndExistsOnlyInPreview() {
    NumberedView view;
    RecordingDC recorder;
    view.recorder = &recorder;
    auto paper = MakePrintDC(100, 7.5, 10.0, true);
    // Counting marks the end on page 3, so page 4 is never reached and the call returns false with
    // nothing drawn.
    QVERIFY(!RenderPage(view, 4, *paper->painter, paper->device, false));
    QVERIFY(view.DrawnPages().empty());
    QVERIFY(recorder.texts.empty());

    // The same view and page, now as a preview: the end mark no longer stops the run, and page 4
    // is its heading alone.
    QVERIFY(RenderPage(view, 4, *paper->painter, paper->device, true));
    QCOMPARE(view.DrawnPages(), std::vector<unsigned>{4});
    QCOMPARE(recorder.texts.size(), std::size_t{1});
    QCOMPARE(recorder.texts[0].text, std::string("Page 4"));
}

void PrintLoopTest::endlessViewIsStopped() {
    NumberedView view;
    view.endless = true;
    CPrintInfo info;
    // The page range reaches to 0xFFFF and the callback always agrees, so only the cap of 50 pages
    // can stop this view.
    const PageRun run = RunPages(
        view, info, PrintDevice(100), nullptr, 1, 0xFFFF, [] { return true; }, 50);
    QCOMPARE(int(run.end), int(PageRun::End::Capped));
    QCOMPARE(view.calls.size(), std::size_t{50});
    // A run cut off by the cap still ends the view's printing, so what OnBeginPrinting set up can
    // be released.
    QCOMPARE(view.ends, 1);
}

void PrintLoopTest::printDialogPrintsOrCancels() {
    NumberedView view;
    QPrinter& printer = AppPrinter();
    const QString path = m_dir.filePath("dialog.pdf");
    printer.setOutputFileName(path);

    // The answer is queued first because PrintView does not return until its dialog is closed.
    AnswerNextDialog(false);
    const PrintResult cancelled = PrintView(view, printer);
    QCOMPARE(int(cancelled.status), int(PrintResult::Status::Cancelled));
    // The dialog counted the pages it offers, and nothing was drawn.
    QVERIFY(view.DrawnPages().empty());
    QVERIFY(!QFile::exists(path));

    AnswerNextDialog(true);
    const PrintResult printed = PrintView(view, printer);
    QCOMPARE(int(printed.status), int(PrintResult::Status::Printed));
    QCOMPARE(printed.pages, 3u);
    QCOMPARE(PdfPages(path), 3);
    QVERIFY(PdfText(path).contains("Line 100"));
    // The printer is shared by the tests, so the name must not stay behind for the next one.
    printer.setOutputFileName(QString());
}

void PrintLoopTest::progressHearsEveryPageAndCanStopTheJob() {
    NumberedView view;
    QPrinter& printer = AppPrinter();
    const QString path = m_dir.filePath("stopped.pdf");
    printer.setOutputFileName(path);
    std::vector<unsigned> heard;
    AnswerNextDialog(true);
    // The callback's answer decides whether the job goes on: page 1 gives true, page 2 gives
    // false, and page 3 is not announced.
    const PrintResult stopped = PrintView(view, printer, [&](unsigned page) {
        heard.push_back(page);
        return page < 2;
    });
    QCOMPARE(int(stopped.status), int(PrintResult::Status::Cancelled));
    QCOMPARE(heard, (std::vector<unsigned>{1, 2}));
    // Nothing of a stopped job is written.
    QVERIFY(!QFile::exists(path));

    heard.clear();
    AnswerNextDialog(true);
    const PrintResult printed = PrintView(view, printer, [&](unsigned page) {
        heard.push_back(page);
        return true;
    });
    QCOMPARE(int(printed.status), int(PrintResult::Status::Printed));
    QCOMPARE(heard, (std::vector<unsigned>{1, 2, 3}));
    QCOMPARE(PdfPages(path), 3);
    printer.setOutputFileName(QString());
}

void PrintLoopTest::printDialogOffersThePrintoutsPagesAndStartsAfresh() {
    NumberedView view;
    QPrinter& printer = AppPrinter();
    const QString path = m_dir.filePath("range.pdf");
    printer.setOutputFileName(path);
    // What an earlier print left behind.
    printer.setCopyCount(2);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(3, 3);

    // What the dialog showed when it opened, noted before the test changes anything in it.
    struct Seen {
        int max = 0;
        int to = 0;
        int copies = 0;
        bool allPages = false;
        bool pageListShown = true;
    };
    // from = 0 accepts the dialog as it stands; otherwise pages from to to are chosen first. The
    // timer runs after this lambda has returned, so from and to are copied, while seen refers to
    // the caller's variable, which must live until PrintView is done.
    const auto answer = [](Seen& seen, int from, int to) {
        QTimer::singleShot(0, [&seen, from, to] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            seen.max = dialog->findChild<QSpinBox*>("to")->maximum();
            seen.to = dialog->findChild<QSpinBox*>("to")->value();
            seen.copies = dialog->findChild<QSpinBox*>("copies")->value();
            seen.allPages = dialog->findChild<QRadioButton*>("printAll")->isChecked();
            // isVisibleTo asks whether the field would show if the dialog did, so the answer does
            // not depend on the dialog being on screen.
            seen.pageListShown = dialog->findChild<QWidget*>("pagesLineEdit")->isVisibleTo(dialog);
            if (from > 0) {
                dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
                dialog->findChild<QSpinBox*>("from")->setValue(from);
                dialog->findChild<QSpinBox*>("to")->setValue(to);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    };

    Seen first;
    answer(first, 2, 3);
    const PrintResult ranged = PrintView(view, printer);
    // The limit of 3 comes from counting the view's pages. One copy and all pages show that the 2
    // copies and the range 3 to 3 set above were dropped.
    QCOMPARE(first.max, 3);
    QCOMPARE(first.to, 3);
    QCOMPARE(first.copies, 1);
    QVERIFY(first.allPages);
    QVERIFY(!first.pageListShown);
    QCOMPARE(int(ranged.status), int(PrintResult::Status::Printed));
    // Pages 2 to 3 make two pages; the count is of pages printed, not the number of the last one.
    QCOMPARE(ranged.pages, 2u);
    QVERIFY(PdfText(path).contains("Page 2"));
    QVERIFY(!PdfText(path).contains("Page 1\n"));

    // The next print starts at all pages again.
    printer.setOutputFileName(m_dir.filePath("all.pdf"));
    Seen second;
    answer(second, 0, 0);
    QCOMPARE(PrintView(view, printer).pages, 3u);
    QVERIFY(second.allPages);
    printer.setOutputFileName(QString());
}

void PrintLoopTest::printToFileSuggestsAPdfNamedAfterTheTrip() {
    struct TitledView : NumberedView {
        std::string title;
        std::string PrintTitle() const override { return title; }
    };
    TitledView view;
    QPrinter& printer = AppPrinter();
    // The PDF another trip was printed into is no name for this one's.
    printer.setOutputFileName(m_dir.filePath("sample.pdf"));
    printer.setDocName("sample.kvr");
    // Opens the print dialog, reads the suggested file name and cancels, so nothing is printed.
    // shown can be captured by reference because PrintView returns only after the dialog is
    // closed.
    const auto suggested = [&] {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            shown = dialog->findChild<QLineEdit*>("filename")->text();
            dialog->reject();
        });
        PrintView(view, printer);
        return shown;
    };
    view.title = "tokyo.kvr";
    // The folder of the earlier name is kept; only the file name changes, from the title tokyo.kvr
    // to tokyo.pdf.
    QCOMPARE(suggested(), m_dir.filePath("tokyo.pdf"));
    // The document name is updated even though the dialog was cancelled. In the next call it
    // already equals the title, and the name set by hand is kept.
    QCOMPARE(printer.docName(), QString("tokyo.kvr"));
    // A name the user gave for this trip stays for its next print.
    printer.setOutputFileName(m_dir.filePath("march expenses.pdf"));
    QCOMPARE(suggested(), m_dir.filePath("march expenses.pdf"));
    printer.setOutputFileName(QString());
}

void PrintLoopTest::printToFileWritesThePdfWholeOrNotAtAll() {
    NumberedView view;
    QPrinter& printer = AppPrinter();
    const QString path = m_dir.filePath("full.pdf");
    {
        // The inner block closes the file, so the old contents are on disk before the print
        // starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the PDF printed before");
    }
    printer.setOutputFileName(path);
    FailingFileSystem full;
    full.error = ENOSPC;
    // The PDF's second piece finds the disk full.
    full.maxWrite = 1024;
    // Steps are counted from 0, as the check of steps[3] below shows: three steps succeed, and the
    // fourth is a write that fails.
    full.failAt = 3;
    {
        // The failing file system is in place only inside this block, so the second print below
        // works with the real one.
        const CFileSystemOverride seam(full);
        AnswerNextDialog(true);
        const PrintResult failed = PrintView(view, printer);
        QCOMPARE(int(failed.status), int(PrintResult::Status::Failed));
        QCOMPARE(QString::fromStdString(failed.error), path + ": the disk is full");
    }
    QVERIFY(full.steps.size() > 3 && full.steps[3] == FailingFileSystem::Step::Write);
    // 22 is the length of "the PDF printed before": the old file is still whole after the failed
    // print.
    QCOMPARE(QFile(path).size(), qint64(22));
    // No partly written file may remain beside the target. Its name would begin with a dot, so
    // QDir::Hidden is needed for it to be listed.
    QCOMPARE(QDir(m_dir.path()).entryList({".full.pdf*"}, QDir::Files | QDir::Hidden),
             QStringList());

    AnswerNextDialog(true);
    QCOMPARE(int(PrintView(view, printer).status), int(PrintResult::Status::Printed));
    QCOMPARE(PdfPages(path), 3);
    printer.setOutputFileName(QString());
}

void PrintLoopTest::printToFileRefusesTheTripsOwnFile() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    const QString trip = m_dir.filePath("own.kvr");
    // The document is saved and then told its path, so there is a real file to protect; its bytes
    // are kept to compare with afterwards.
    QVERIFY(doc.WriteFile(trip.toStdString()));
    doc.SetPathName(trip.toStdString());
    const QByteArray before = ReadFileBytes(trip);
    NumberedView view;
    view.AttachDocument(&doc);
    QPrinter& printer = AppPrinter();
    // The same file by another name.
    printer.setOutputFileName(m_dir.path() + "/./own.kvr");
    AnswerNextDialog(true);
    // Both answers are queued before PrintView: the first accepts the print dialog, the second
    // closes the message that follows.
    const auto refused = AnswerNextMessageBox(QMessageBox::Ok);
    QCOMPARE(int(PrintView(view, printer).status), int(PrintResult::Status::Cancelled));
    QVERIFY(refused->seen);
    QCOMPARE(refused->text, m_dir.path() + "/./own.kvr\nThis is the document's own file.\n"
                                           "Please choose another file name.");
    QVERIFY(view.DrawnPages().empty());
    QCOMPARE(ReadFileBytes(trip), before);
    printer.setOutputFileName(QString());
}

void PrintLoopTest::previewPagesForwardPastTheEnd() {
    // The number of pages is a remembered setting, so the test sets it and does not rely on what
    // was stored before.
    SetPreviewPagesSetting(1);
    NumberedView view;
    view.resize(800, 600);
    view.show();
    CPrintPreview* preview = ShowPrintPreview(view);
    QVERIFY(preview != nullptr);
    QCOMPARE(FindPrintPreview(view), preview);
    // Asking again while a preview is open returns the open one and does not put a second on top.
    QCOMPARE(ShowPrintPreview(view), preview);
    QCOMPARE(preview->geometry(), view.rect());
    QCOMPARE(preview->CurrentPage(), 1u);
    QVERIFY(!Button(preview, "previewPrev")->isEnabled());

    // Starts on page 1 and clicks four times. The printout ends on page 3, yet Next stays enabled
    // and leads to pages 4 and 5.
    for (unsigned expected = 2; expected <= 5; ++expected) {
        QVERIFY(Button(preview, "previewNext")->isEnabled());
        Button(preview, "previewNext")->click();
        QCOMPARE(preview->CurrentPage(), expected);
    }
    QVERIFY(Button(preview, "previewNext")->isEnabled());
    QCOMPARE(preview->findChild<QLabel*>("previewPageLabel")->text(), QString("Page 5"));

    // Painting page 5 counts pages 1 to 4 and draws page 5 alone: its heading.
    RecordingDC recorder;
    view.recorder = &recorder;
    // Showing the preview may already have painted pages, so the calls are cleared to leave only
    // those of the grab, which paints at once.
    view.calls.clear();
    preview->grab();
    QCOMPARE(view.DrawnPages(), std::vector<unsigned>{5});
    QCOMPARE(view.calls.size(), std::size_t{5});
    QCOMPARE(recorder.texts.size(), std::size_t{1});
    QCOMPARE(recorder.texts[0].text, std::string("Page 5"));

    Button(preview, "previewPrev")->click();
    QCOMPARE(preview->CurrentPage(), 4u);
    QTest::keyClick(preview, Qt::Key_PageUp);
    QCOMPARE(preview->CurrentPage(), 3u);
    QTest::keyClick(preview, Qt::Key_PageDown);
    QCOMPARE(preview->CurrentPage(), 4u);
    // The wheel turns pages, and stays with the preview rather than the view.
    QWheelEvent down(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, -240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel notch is 120, so -240 is two notches down and moves from page 4 to page 6. An
    // accepted event is not passed on to the parent widget.
    QApplication::sendEvent(preview, &down);
    QCOMPARE(preview->CurrentPage(), 6u);
    QVERIFY(down.isAccepted());
    // recorder was declared after view and is destroyed first, so the view must not keep a pointer
    // to it.
    view.recorder = nullptr;
}

void PrintLoopTest::previewRemembersOneOrTwoPages() {
    SetPreviewPagesSetting(1);
    NumberedView view;
    view.resize(900, 600);
    view.show();
    CPrintPreview* preview = ShowPrintPreview(view);
    QCOMPARE(preview->PagesShown(), 1);
    QPushButton* pages = Button(preview, "previewPages");
    // The button names what a click would switch to, not what is shown now.
    QCOMPARE(pages->text(), QString("&Two Page"));
    pages->click();
    QCOMPARE(preview->PagesShown(), 2);
    QCOMPARE(pages->text(), QString("&One Page"));
    // The setting is stored at the click, not when the preview closes.
    QCOMPARE(PreviewPagesSetting(), 2);
    QCOMPARE(preview->findChild<QLabel*>("previewPageLabel")->text(), QString("Pages 1-2"));

    view.calls.clear();
    preview->grab();
    QCOMPARE(view.DrawnPages(), (std::vector<unsigned>{1, 2}));
    preview->Close();
    QVERIFY(FindPrintPreview(view) == nullptr);

    // The next preview starts with two pages.
    CPrintPreview* again = ShowPrintPreview(view);
    QVERIFY(again != preview);
    QCOMPARE(again->PagesShown(), 2);
    again->Close();
    // Puts back one page, because the zoom test does not set it and expects a single drawn page.
    SetPreviewPagesSetting(1);
}

void PrintLoopTest::previewZoomsAndCloses() {
    NumberedView view;
    view.resize(800, 600);
    view.show();
    CPrintPreview* preview = ShowPrintPreview(view);
    // Zoom starts at level 0, where there is nothing to zoom out to; level 2 is the highest, so
    // Zoom In is disabled there.
    QVERIFY(!Button(preview, "previewZoomOut")->isEnabled());
    Button(preview, "previewZoomIn")->click();
    Button(preview, "previewZoomIn")->click();
    QCOMPARE(preview->ZoomLevel(), 2);
    QVERIFY(!Button(preview, "previewZoomIn")->isEnabled());
    // One or two pages cannot be chosen while zoomed in.
    QVERIFY(!Button(preview, "previewPages")->isEnabled());
    view.calls.clear();
    preview->grab();
    QCOMPARE(view.DrawnPages(), std::vector<unsigned>{1});
    Button(preview, "previewZoomOut")->click();
    QCOMPARE(preview->ZoomLevel(), 1);

    // Becomes null when the preview is deleted, which a plain pointer could not show.
    QPointer<CPrintPreview> guard(preview);
    Button(preview, "previewClose")->click();
    QVERIFY(FindPrintPreview(view) == nullptr);
    // The view lets go of the preview at once, but the deletion may come later from the event
    // loop, so this waits and runs the loop instead of checking just once.
    QTRY_VERIFY(guard.isNull());
}

// Supplies main with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(PrintLoopTest)
#include "gui_print_loop.moc"
