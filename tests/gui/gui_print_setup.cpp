// The page set-up a session starts on: the paper of the user's locale with
// half-inch margins, the same as kelvora-cli's, so that File > Print into a
// PDF file and `kelvora-cli report` give the same pages of a trip.
#include "platform/base/command_ids.h"
#include "platform/print/printer.h"
#include "tests/gui/support_app.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs kelvora-cli with a US locale's paper; empty when it succeeded.
QString RunCli(const QStringList& args) {
#ifdef KELVORA_CLI
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.insert("LC_PAPER", "en_US.UTF-8");
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(KELVORA_CLI), args);
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
        return "kelvora-cli failed: " + QString::fromLocal8Bit(cli.readAllStandardError());
    }
    return {};
#else
    Q_UNUSED(args);
    return "kelvora-cli is not part of this build";
#endif
}

// The words of each page in reading order, pages ending in a form feed; the
// laid-out text would differ in blanks where the two resolutions measure a
// word a hundredth of a point apart.
QString PdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {path, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class PrintSetupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sessionStartsOnTheLocalesPaper();
    void printIntoPdfGivesTheCommandLinesPages();
};

void PrintSetupTest::initTestCase() {
    // Read when the program's printer is first used.
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", "en_US.UTF-8");
}

void PrintSetupTest::sessionStartsOnTheLocalesPaper() {
    const QPageLayout layout = AppPrinter().pageLayout();
    QVERIFY(layout.pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.margins(QPageLayout::Inch), QMarginsF(0.5, 0.5, 0.5, 0.5));
}

void PrintSetupTest::printIntoPdfGivesTheCommandLinesPages() {
    CAppFixture app;
    const QString json = QStringLiteral(KELVORA_SOURCE_DIR "/resources/help/sample-trip.json");
    const QString built = app.PathIn("built.kvr");
    const QString trip = app.PathIn("sample.kvr");
    QCOMPARE(RunCli({"build", json, built}), QString());
    QCOMPARE(RunCli({"recalc", built, trip}), QString());
    const QString cliPdf = app.PathIn("cli.pdf");
    QCOMPARE(RunCli({"report", trip, "--pdf", cliPdf}), QString());

    app.App().OpenDocumentFile(trip.toStdString());
    // Print to File names the PDF after the trip, in the folder last printed into.
    AppPrinter().setOutputFileName(app.PathIn("last.pdf"));
    const QString guiPdf = app.PathIn("sample.pdf");
    auto answered = WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog == nullptr || dialog->findChild<QDialogButtonBox*>() == nullptr) {
            return false;
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    app.Command(ID_FILE_PRINT);
    AppPrinter().setOutputFileName(QString());
    QVERIFY(*answered);

    const QString cliText = PdfText(cliPdf);
    QVERIFY(cliText.contains("Dana Whitfield"));
    QCOMPARE(cliText.count('\f'), 2);
    QCOMPARE(PdfText(guiPdf), cliText);
}

QTEST_MAIN(PrintSetupTest)
#include "gui_print_setup.moc"
