// A page printed on its own (a preview page, a print range) lays out the pages
// before it at once instead of counting them one by one: it must come out as
// the page a whole run prints, for the report and the listing, with receipts
// after the body or none, in preview and on paper, up to and past the end.
#include "model/trip/kelvora_doc.h"
#include "platform/print/print_pages.h"
#include "tests/gui/support_recording_dc.h"
#include "views/kelvora_view.h"
#include "views/project_view.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The same view as the one under test, counting every page before the one
// wanted, as the print loop does for a view that cannot lay them out at once.
template <class View> class Counting : public View {
public:
    unsigned LayOutPagesBefore(CDC*, CPrintInfo*, unsigned) override { return 0; }
};

struct Printed {
    std::vector<CDCRecorder::Text> texts;
    unsigned printed = 0;
    int end = 0;
};

Printed PrintAlone(CPrintable& view, unsigned page, bool preview) {
    RecordingDC recorder;
    CPrintInfo info;
    info.m_bPreview = preview;
    const PageRun run = RunPages(
        view, info, PrintDevice(100), nullptr, page, page, [] { return true; }, kPrintPageCap,
        &recorder);
    return Printed{recorder.texts, run.printed, static_cast<int>(run.end)};
}

void WritePicture(const QString& path) {
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

template <class View> void ComparePages(CKelvoraDoc& doc, unsigned lastPage) {
    View laidOut;
    Counting<View> counted;
    laidOut.AttachDocument(&doc);
    counted.AttachDocument(&doc);
    laidOut.OnInitialUpdate();
    counted.OnInitialUpdate();
    for (bool preview : {false, true}) {
        for (unsigned page = 1; page <= lastPage; ++page) {
            const Printed want = PrintAlone(counted, page, preview);
            const Printed got = PrintAlone(laidOut, page, preview);
            const QByteArray where = QByteArray::number(doc.List(Category::Transportation).size()) +
                                     " records, page " + QByteArray::number(page) +
                                     (preview ? " preview" : "");
            QVERIFY2(got.printed == want.printed, where);
            QVERIFY2(got.end == want.end, where);
            QVERIFY2(got.texts.size() == want.texts.size(), where);
            for (std::size_t i = 0; i < want.texts.size(); ++i) {
                QVERIFY2(got.texts[i].text == want.texts[i].text, where);
                QVERIFY2(got.texts[i].x == want.texts[i].x && got.texts[i].y == want.texts[i].y,
                         where);
            }
        }
    }
    laidOut.AttachDocument(nullptr);
    counted.AttachDocument(nullptr);
}

} // namespace

class PrintPageIndexTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pagesAloneAreThePagesOfTheRun_data();
    void pagesAloneAreThePagesOfTheRun();

private:
    void CheckTrip(int records, bool receipts, bool listing);
    QTemporaryDir m_dir;
};

void PrintPageIndexTest::init() {
    QVERIFY(m_dir.isValid());
}

void PrintPageIndexTest::pagesAloneAreThePagesOfTheRun_data() {
    QTest::addColumn<bool>("receipts");
    QTest::addColumn<bool>("listing");
    QTest::newRow("report") << false << false;
    QTest::newRow("report and receipts") << true << false;
    QTest::newRow("listing") << false << true;
    QTest::newRow("listing and receipts") << true << true;
}

void PrintPageIndexTest::pagesAloneAreThePagesOfTheRun() {
    QFETCH(bool, receipts);
    QFETCH(bool, listing);
    // Trips of one page, and trips whose end falls on every line of a page.
    for (int records : {1, 2, 3}) {
        CheckTrip(records, receipts, listing);
    }
    for (int records = 100; records < 130; ++records) {
        CheckTrip(records, receipts, listing);
    }
}

void PrintPageIndexTest::CheckTrip(int records, bool receipts, bool listing) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_baseCurrency = doc.m_currencyNames[0];
    doc.m_rates[0] = "1.0";
    for (int i = 0; i < records; ++i) {
        auto taxi = std::make_unique<CTaxi>();
        taxi->m_date = "03/05/96";
        taxi->m_amount = "1.00";
        taxi->m_currency = doc.m_currencyNames[0];
        taxi->m_mode = "mode" + std::to_string(i);
        taxi->m_project = i % 2 == 0 ? "1" : "2";
        taxi->m_receipt = std::to_string(i);
        doc.List(Category::Transportation).push_back(std::move(taxi));
    }
    doc.m_selectedProject = "1";
    doc.RecalcTotals();
    const QString name = QString("t%1-%2-%3").arg(records).arg(receipts).arg(listing);
    const QString trip = m_dir.filePath(name + ".kvr");
    QVERIFY(doc.WriteFile(trip.toStdString()));
    doc.SetPathName(trip.toStdString());
    if (receipts) {
        const QString folder = m_dir.filePath(name + ".receipts");
        QVERIFY(QDir().mkpath(folder));
        for (const char* number : {"0", "1", "4", "99"}) {
            WritePicture(folder + "/" + number + ".png");
        }
    }
    // Well past the printout's end, where printing stops and the preview goes on.
    const unsigned pages = static_cast<unsigned>(records / 8 + 8);
    if (listing) {
        ComparePages<CProjectView>(doc, pages);
    } else {
        ComparePages<CKelvoraView>(doc, pages);
    }
}

QTEST_MAIN(PrintPageIndexTest)
#include "gui_print_page_index.moc"
