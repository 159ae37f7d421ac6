// Starting the program with trip files on its command line, as the file
// manager does: each opens as File > Open opens it, with its messages, and
// start-up makes no new trip.

#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "platform/frame/mdi_child.h"
#include "tests/gui/support_app.h"

#include <QDir>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Trips whose organization is their file name, a file that is no trip, and
// the name of one that does not exist.
class CTripFolder {
public:
    CTripFolder() {
        for (const char* name : {"first.kvr", "second.kvr"}) {
            CKelvoraDoc trip;
            trip.OnNewDocument();
            trip.m_organization = name;
            const std::vector<std::uint8_t> bytes = WriteTripBytes(trip);
            WriteFileBytes(Path(name), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size())));
        }
        WriteFileBytes(Path("bad.kvr"), QByteArray("\x05junk", 5));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

QStringList WindowTitles(CAppFixture& app) {
    QStringList titles;
    for (CMDIChildWnd* frame : app.Frame().ChildFrames()) {
        titles << frame->windowTitle();
    }
    return titles;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void opensEachNamedTrip_data();
    void opensEachNamedTrip();
    void aTripNamedTwiceOpensOnce();
};

void CommandLineTest::opensEachNamedTrip_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("refused");  // the files with a message, in turn
    QTest::addColumn<QStringList>("messages"); // %1: the refused file's path
    const QString unexpected = "Unexpected file format.";
    const QString missing =
        "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
    QTest::newRow("two trips") << QStringList{"first.kvr", "second.kvr"}
                               << QStringList{"first.kvr", "second.kvr"} << QStringList{}
                               << QStringList{};
    QTest::newRow("a malformed file between them")
        << QStringList{"first.kvr", "bad.kvr", "second.kvr"}
        << QStringList{"first.kvr", "second.kvr"} << QStringList{"bad.kvr"}
        << QStringList{unexpected};
    QTest::newRow("a missing file first")
        << QStringList{"missing.kvr", "second.kvr"} << QStringList{"second.kvr"}
        << QStringList{"missing.kvr"} << QStringList{missing};
    // The user has seen why; a new trip would only hide that nothing opened.
    QTest::newRow("nothing opens")
        << QStringList{"bad.kvr", "missing.kvr"} << QStringList{}
        << QStringList{"bad.kvr", "missing.kvr"} << QStringList{unexpected, missing};
}

void CommandLineTest::opensEachNamedTrip() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, messages);
    const CTripFolder folder;
    std::vector<std::string> paths;
    for (const QString& file : files) {
        paths.push_back(folder.Path(file).toStdString());
    }
    auto seen = AnswerMessageBoxes(std::vector<int>(messages.size(), QMessageBox::Ok));

    CAppFixture app({}, paths);
    QVERIFY(app.Started());
    QCOMPARE(WindowTitles(app), windows);
    // No new trip was made, so no title dialog came up.
    QCOMPARE(app.Clock().Readings(), 0);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        QVERIFY2(seen[i]->seen, qPrintable(refused[i]));
        QCOMPARE(seen[i]->caption, QString("Kelvora Windows Application"));
        QCOMPARE(seen[i]->text, QString(messages[i]).replace("%1", folder.Path(refused[i])));
    }
    for (CDocument* doc : app.App().GetDocManager().Documents()) {
        const auto& trip = static_cast<const CKelvoraDoc&>(*doc);
        QCOMPARE(QString::fromStdString(trip.m_organization),
                 QString::fromStdString(doc->GetTitle()));
        QVERIFY(!doc->IsModified());
    }
    const QString title = windows.isEmpty() ? "Kelvora" : "Kelvora - " + windows.last();
    QCOMPARE(app.Frame().windowTitle(), title);
}

void CommandLineTest::aTripNamedTwiceOpensOnce() {
    const CTripFolder folder;
    const QString before = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(folder.Dir()));
    // Once by a name relative to the current folder, once by its full path.
    CAppFixture app({}, {"first.kvr", folder.Path("second.kvr").toStdString(),
                         folder.Path("first.kvr").toStdString()});
    QCOMPARE(WindowTitles(app), QStringList({"first.kvr", "second.kvr"}));
    // The one named again came forward.
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - first.kvr"));
}

QTEST_MAIN(CommandLineTest)
#include "gui_app_command_line.moc"
