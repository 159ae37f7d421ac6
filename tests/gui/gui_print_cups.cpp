// Printing through a print server of the test's own: a private cupsd with its
// own configuration and spool folders, listening on a socket in a temporary
// folder, with one CUPS-PDF queue. The queue is stopped, so every job stays
// in the spool as the server took it, and each job is read back from there:
// its name, copies, paper and pages. Skips with its reason where the machine
// has no print server to start.
#include "model/trip/kelvora_doc.h"
#include "platform/print/print_dialog.h"
#include "platform/print/print_loop.h"
#include "platform/print/print_setup_dialog.h"
#include "platform/print/printer.h"
#include "tests/gui/support_list_trips.h"
#include "views/kelvora_view.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cups/cups.h>
#include <functional>
#include <unistd.h>

namespace {

constexpr const char* kQueue = "kelvora-pdf";
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr int kStartMs = 10000;

// A cupsd of the test's own, stopped with the test.
class PrintServer {
public:
    ~PrintServer() { Stop(); }

    // Empty when the server is up; otherwise why it is not.
    QString Start() {
        if (!QFile::exists(QString::fromLatin1(kCupsd))) {
            return QStringLiteral("no print server (%1) on this machine").arg(kCupsd);
        }
        if (!QFile::exists(QString::fromLatin1(kPdfPpd))) {
            return QStringLiteral("no CUPS-PDF driver (%1) on this machine").arg(kPdfPpd);
        }
        if (!m_dir.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        const QString root = m_dir.path();
        for (const char* sub : {"spool/tmp", "cache", "state", "ppd", "log"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
        }
        // Run as root, the server gives its filters to the lp user; run as
        // anyone else, it stays that user and needs no privilege at all.
        Write("cups-files.conf",
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\n"
                             "TempDir %1/spool/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nServerBin /usr/lib/cups\n"
                             "DataDir /usr/share/cups\n"
                             "AccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\n")
                      .arg(root) +
                  (::geteuid() == 0 ? QStringLiteral("SystemGroup root\n") : QString()));
        Write("cupsd.conf", QStringLiteral("Listen %1\nBrowsing Off\nWebInterface No\n"
                                           "DefaultAuthType None\nPreserveJobFiles Yes\n"
                                           "PreserveJobHistory Yes\nMaxJobs 0\n"
                                           "<Policy default>\n  JobPrivateAccess all\n"
                                           "  JobPrivateValues none\n  <Limit All>\n"
                                           "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                .arg(Socket()));
        // Stopped but accepting: jobs wait in the spool.
        Write("printers.conf", QStringLiteral("<DefaultPrinter %1>\nInfo Kelvora test PDF\n"
                                              "DeviceURI cups-pdf:/\nState Stopped\n"
                                              "StateMessage Held for the test\nAccepting Yes\n"
                                              "Shared No\n</DefaultPrinter>\n")
                                   .arg(QString::fromLatin1(kQueue)));
        QFile::copy(QString::fromLatin1(kPdfPpd), root + "/ppd/" + kQueue + ".ppd");

        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QString::fromLatin1(kCupsd),
                        {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!m_process.waitForStarted(kStartMs)) {
            return QStringLiteral("the print server did not start: %1")
                .arg(m_process.errorString());
        }
        // Up once its socket answers; a slow machine gets a few seconds.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kStartMs) {
            if (m_process.state() != QProcess::Running) {
                return QStringLiteral("the print server ended at once: %1")
                    .arg(QString::fromLocal8Bit(m_process.readAll()).trimmed());
            }
            if (QFile::exists(Socket()) && Answers()) {
                return {};
            }
            m_process.waitForFinished(50);
        }
        return QStringLiteral("the print server did not answer within %1 ms").arg(kStartMs);
    }

    void Stop() {
        if (m_process.state() == QProcess::NotRunning) {
            return;
        }
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QString Socket() const { return m_dir.path() + "/cups.sock"; }
    QString Spool() const { return m_dir.path() + "/spool"; }

private:
    void Write(const char* name, const QString& text) {
        QFile file(m_dir.path() + "/" + name);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }
    bool Answers() const {
        http_t* http = httpConnect2(Socket().toUtf8().constData(), 0, nullptr, AF_LOCAL,
                                    HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
        if (http == nullptr) {
            return false;
        }
        httpClose(http);
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
};

// A job as the server holds it.
struct Job {
    int id = 0;
    QString name;
    int copies = 0;
    QString media;
    QString pageRanges;
    QString document; // the spooled file
};

QString Attribute(ipp_t* response, const char* name) {
    ipp_attribute_t* a = ippFindAttribute(response, name, IPP_TAG_ZERO);
    if (a == nullptr) {
        return {};
    }
    char text[256];
    ippAttributeString(a, text, sizeof text);
    return QString::fromUtf8(text);
}

Job LastJob(const QString& spool) {
    Job job;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) {
        job.id = std::max(job.id, jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    if (job.id == 0) {
        return job;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job.id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    if (ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
        job.name = Attribute(response, "job-name");
        // The server leaves out what is its default.
        const QString copies = Attribute(response, "copies");
        job.copies = copies.isEmpty() ? 1 : copies.toInt();
        job.media = Attribute(response, "media");
        job.pageRanges = Attribute(response, "page-ranges");
        ippDelete(response);
    }
    job.document = QStringLiteral("%1/d%2-001").arg(spool).arg(job.id, 5, 10, QChar('0'));
    return job;
}

QString PdfInfo(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs answer on the next modal dialog once it is up.
void OnNextDialog(std::function<void(QDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
        } else {
            OnNextDialog(answer);
        }
    });
}

void ClickOk(QDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// A report whose printing stops the print server once its pages are drawn,
// just before the job is handed over.
class ServerStopsAtTheJobsEnd : public CKelvoraView {
public:
    explicit ServerStopsAtTheJobsEnd(PrintServer& server) : m_server(server) {}
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        CKelvoraView::OnEndPrinting(pDC, pInfo);
        if (armed) {
            m_server.Stop();
        }
    }
    bool armed = false;

private:
    PrintServer& m_server;
};

} // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT
public:
    explicit PrintCupsTest(PrintServer& server) : m_server(server) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void jobsCarryTheSetUpRangeCopiesAndName();
    void printSetupOffersThePrinterAndKeepsThePaper();
    void propertiesStartFromTheSetUpAndKeepOnlyWhatIsConfirmed();
    void aJobTheServerRefusesNamesThePrinter();
    void dialogsWithoutAPrinterSaySo();

private:
    // The report of a trip named tokyo.kvr, four pages long.
    void OpenTrip();

    PrintServer& m_server;
    QString m_notUp;
    std::unique_ptr<CKelvoraDoc> m_doc;
    std::unique_ptr<CKelvoraView> m_view;
};

void PrintCupsTest::initTestCase() {
    m_notUp = m_server.Start();
    if (!m_notUp.isEmpty()) {
        QSKIP(qPrintable(m_notUp));
    }
    QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList{kQueue});
    OpenTrip();
}

void PrintCupsTest::cleanupTestCase() {
    if (m_view) {
        m_view->AttachDocument(nullptr);
    }
    m_server.Stop();
}

void PrintCupsTest::OpenTrip() {
    m_doc = LongTrip(60);
    m_doc->SetTitle("tokyo.kvr");
    m_view = std::make_unique<CKelvoraView>();
    m_view->AttachDocument(m_doc.get());
    m_view->OnInitialUpdate();
}

void PrintCupsTest::jobsCarryTheSetUpRangeCopiesAndName() {
    QPrinter& printer = AppPrinter();
    QCOMPARE(printer.printerName(), QString::fromLatin1(kQueue));
    // The paper of the session's locale, whatever the queue's own default.
    QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    const unsigned pages = CountPrintedPages(*m_view, printer);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    int offered = 0;
    OnNextDialog([&offered](QDialog& dialog) {
        offered = dialog.findChild<QSpinBox*>("to")->maximum();
        dialog.findChild<QRadioButton*>("printRange")->setChecked(true);
        dialog.findChild<QSpinBox*>("from")->setValue(2);
        dialog.findChild<QSpinBox*>("to")->setValue(3);
        dialog.findChild<QSpinBox*>("copies")->setValue(2);
        ClickOk(dialog);
    });
    const PrintResult result = PrintView(*m_view, printer);
    QCOMPARE(int(result.status), int(PrintResult::Status::Printed));
    QCOMPARE(offered, int(pages));

    const Job job = LastJob(m_server.Spool());
    QVERIFY(job.id > 0);
    QCOMPARE(job.name, QString("tokyo.kvr"));
    QCOMPARE(job.copies, 2);
    // The program prints the range itself; the server must not cut it again.
    QCOMPARE(job.pageRanges, QString());
    const QString info = PdfInfo(job.document);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY2(info.contains("(letter)"), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+tokyo.kvr\\n")), qPrintable(info));

    // The next print starts at all pages and one copy.
    OnNextDialog([](QDialog& dialog) { ClickOk(dialog); });
    QCOMPARE(int(PrintView(*m_view, printer).status), int(PrintResult::Status::Printed));
    const Job next = LastJob(m_server.Spool());
    QCOMPARE(next.id, job.id + 1);
    QCOMPARE(next.copies, 1);
    QVERIFY(PdfInfo(next.document).contains(QStringLiteral("Pages:           %1\n").arg(pages)));
}

void PrintCupsTest::printSetupOffersThePrinterAndKeepsThePaper() {
    QPrinter& printer = AppPrinter();
    QString offered;
    OnNextDialog([&offered](QDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("setupPrinter");
        offered = printers->currentData().toString();
        auto* papers = dialog.findChild<QComboBox*>("setupPaper");
        for (int i = 0; i < papers->count(); ++i) {
            if (papers->itemData(i).value<QPageSize>().isEquivalentTo(QPageSize(QPageSize::A4))) {
                papers->setCurrentIndex(i);
            }
        }
        dialog.findChild<QRadioButton*>("setupLandscape")->setChecked(true);
        ClickOk(dialog);
    });
    CPrintSetupDialog(printer).exec();
    QCOMPARE(offered, QString::fromLatin1(kQueue));
    QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // Reopened, it shows what was chosen; the print dialog keeps it too.
    QString shown;
    OnNextDialog([&shown](QDialog& dialog) {
        shown = dialog.findChild<QComboBox*>("setupPaper")->currentText();
        dialog.reject();
    });
    CPrintSetupDialog(printer).exec();
    QCOMPARE(shown, QPageSize(QPageSize::A4).name());
    OnNextDialog([](QDialog& dialog) { ClickOk(dialog); });
    QCOMPARE(int(PrintView(*m_view, printer).status), int(PrintResult::Status::Printed));
    const QString info = PdfInfo(LastJob(m_server.Spool()).document);
    QVERIFY2(info.contains("842 x 595"), qPrintable(info));

    printer.setPageLayout(DefaultPageLayout(PaperSize::Letter));
}

void PrintCupsTest::propertiesStartFromTheSetUpAndKeepOnlyWhatIsConfirmed() {
    // The print dialog's Properties hold a page set-up of their own, which
    // starts at the queue's default paper (A4 here).
    QPrinter& printer = AppPrinter();
    printer.setPageLayout(DefaultPageLayout(PaperSize::Letter));
    const auto printWithProperties = [&](const std::function<void(QDialog&)>& answer) {
        OnNextDialog([answer](QDialog& dialog) {
            OnNextDialog(answer);
            dialog.findChild<QPushButton*>("properties")->click();
            ClickOk(dialog);
        });
        return PrintView(*m_view, printer);
    };
    const auto paperIn = [](QDialog& properties) {
        return properties.findChild<QComboBox*>("pageSizeCombo")->currentData().value<QPageSize>();
    };

    // They show the session's paper; cancelled, they leave it.
    QPageSize shown;
    const PrintResult cancelled = printWithProperties([&](QDialog& properties) {
        shown = paperIn(properties);
        properties.reject();
    });
    QCOMPARE(int(cancelled.status), int(PrintResult::Status::Printed));
    QVERIFY2(shown.isEquivalentTo(QPageSize(QPageSize::Letter)), qPrintable(shown.name()));
    QCOMPARE(shown.key(), QPageSize(QPageSize::Letter).key());
    QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    QVERIFY(PdfInfo(LastJob(m_server.Spool()).document).contains("(letter)"));

    // Paper confirmed there is the session's from then on.
    const PrintResult chosen = printWithProperties([](QDialog& properties) {
        auto* papers = properties.findChild<QComboBox*>("pageSizeCombo");
        for (int i = 0; i < papers->count(); ++i) {
            if (papers->itemData(i).value<QPageSize>().isEquivalentTo(QPageSize(QPageSize::A5))) {
                papers->setCurrentIndex(i);
            }
        }
        ClickOk(properties);
    });
    QCOMPARE(int(chosen.status), int(PrintResult::Status::Printed));
    QCOMPARE(LastJob(m_server.Spool()).media, QString("A5"));
    QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
    OnNextDialog([](QDialog& dialog) { ClickOk(dialog); });
    QCOMPARE(int(PrintView(*m_view, printer).status), int(PrintResult::Status::Printed));
    QVERIFY(PdfInfo(LastJob(m_server.Spool()).document).contains("(A5)"));

    printer.setPageLayout(DefaultPageLayout(PaperSize::Letter));
}

void PrintCupsTest::aJobTheServerRefusesNamesThePrinter() {
    QPrinter& printer = AppPrinter();
    const QString named = QString("\"%1\"").arg(kQueue);

    // The server goes away while the dialog is open: nothing is sent.
    OnNextDialog([this](QDialog& dialog) {
        m_server.Stop();
        ClickOk(dialog);
    });
    const PrintResult gone = PrintView(*m_view, printer);
    QCOMPARE(int(gone.status), int(PrintResult::Status::Failed));
    QVERIFY2(QString::fromStdString(gone.error).contains(named), gone.error.c_str());
    QVERIFY2(QString::fromStdString(gone.error).contains("not available"), gone.error.c_str());

    // The server goes away as the job is handed over: the refusal is told.
    QCOMPARE(m_server.Start(), QString());
    ServerStopsAtTheJobsEnd view(m_server);
    view.AttachDocument(m_doc.get());
    view.OnInitialUpdate();
    OnNextDialog([&view](QDialog& dialog) {
        view.armed = true;
        ClickOk(dialog);
    });
    const PrintResult refused = PrintView(view, printer);
    view.AttachDocument(nullptr);
    QCOMPARE(int(refused.status), int(PrintResult::Status::Failed));
    QVERIFY2(QString::fromStdString(refused.error).contains(named), refused.error.c_str());
    QVERIFY2(QString::fromStdString(refused.error).contains("did not accept"),
             refused.error.c_str());
}

void PrintCupsTest::dialogsWithoutAPrinterSaySo() {
    // The server has gone: there is no printer to offer.
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    bool printNote = false;
    OnNextDialog([&printNote](QDialog& dialog) {
        const auto* note = dialog.findChild<QLabel*>("noPrinterNote");
        printNote = note != nullptr && note->isVisible() && note->text() == kNoPrinterNote;
        dialog.reject();
    });
    QCOMPARE(int(PrintView(*m_view, AppPrinter()).status), int(PrintResult::Status::Cancelled));
    QVERIFY(printNote);

    bool setupNote = false;
    OnNextDialog([&setupNote](QDialog& dialog) {
        const auto* note = dialog.findChild<QLabel*>("noPrinterNote");
        setupNote = note != nullptr && note->isVisible();
        dialog.reject();
    });
    CPrintSetupDialog(AppPrinter()).exec();
    QVERIFY(setupNote);
}

int main(int argc, char** argv) {
    // The default paper follows the locale; the test's is a US one.
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", "en_US.UTF-8");
    QApplication app(argc, argv);
    PrintServer server;
    // Every print server question goes to the test's own, up or not.
    qputenv("CUPS_SERVER", server.Socket().toUtf8());
    PrintCupsTest test(server);
    return QTest::qExec(&test, argc, argv);
}

#include "gui_print_cups.moc"
