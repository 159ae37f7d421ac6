#include "dialogs/active_trip.h"
#include "model/trip/document.h"
#include "platform/base/command_ids.h"
#include "platform/doc/doc_manager.h"
#include "platform/doc/doc_template.h"
#include "platform/frame/mdi_child.h"
#include "platform/frame/mdi_frame.h"
#include "tests/gui/support_app.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

// Saves the active trip under each name in turn and opens the files again, so
// each becomes the newest entry of the list.
QStringList MakeTrips(CAppFixture& app, const QStringList& names) {
    QStringList paths;
    CDocument* trip = app.App().GetDocManager().Documents().front();
    for (const QString& name : names) {
        const QString path = QFileInfo(app.PathIn(name)).absoluteFilePath();
        if (!app.App().GetDocManager().OnSaveDocument(*trip, path.toStdString())) {
            qFatal("could not save");
        }
        paths << path;
    }
    return paths;
}

QStringList Recent(CAppFixture& app) {
    QStringList files;
    for (const std::string& f : app.App().GetRecentFiles().Files()) {
        files << QString::fromStdString(f);
    }
    return files;
}

} // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void keepsFourNewestFirst();
    void persistsInTheProfile();
    void shownUnderFileButNotInRowWindows();
    void openingFromTheListAndFilesThatVanished();
    void previewPagesSetting();
    void desktopListGetsTheTripsSavedAndOpened();
};

void RecentFilesTest::keepsFourNewestFirst() {
    CAppFixture app;
    const QStringList paths = MakeTrips(app, {"a.kvr", "b.kvr", "c.kvr", "d.kvr", "e.kvr"});
    for (const QString& p : paths) {
        QVERIFY(app.App().OpenDocumentFile(p.toStdString()) != nullptr);
    }
    QCOMPARE(Recent(app), QStringList({paths[4], paths[3], paths[2], paths[1]}));
    // Opening an entry again moves it to the top instead of adding it twice.
    app.App().GetDocManager().CloseDocument(
        app.App().GetDocManager().FindOpen(paths[2].toStdString()));
    QVERIFY(app.App().OpenDocumentFile(paths[2].toStdString()) != nullptr);
    QCOMPARE(Recent(app), QStringList({paths[2], paths[4], paths[3], paths[1]}));
}

void RecentFilesTest::persistsInTheProfile() {
    QString ini;
    QStringList paths;
    {
        CAppFixture app;
        paths = MakeTrips(app, {"one.kvr", "two.kvr"});
        for (const QString& p : paths) {
            QVERIFY(app.App().OpenDocumentFile(p.toStdString()) != nullptr);
        }
        ini = QString::fromUtf8(ReadFileBytes(app.IniPath()));
    }
    QCOMPARE(ini, QString("[Recent File List]\nFile1=%1\nFile2=%2\nFile3=\nFile4=\n")
                      .arg(paths[1], paths[0]));

    // A later run reads the list back.
    CAppFixture again(ini.toStdString());
    QCOMPARE(Recent(again), QStringList({paths[1], paths[0]}));
}

void RecentFilesTest::shownUnderFileButNotInRowWindows() {
    CAppFixture app;
    const QStringList paths = MakeTrips(app, {"shown.kvr"});
    QVERIFY(app.App().OpenDocumentFile(paths[0].toStdString()) != nullptr);
    QMenu* file = FindMenu(app.Frame().menuBar(), "&File");
    OpenMenu(file);
    const QStringList texts = MenuTexts(file);
    QVERIFY2(texts.contains("&1 " + paths[0]), qPrintable(texts.join('|')));
    QVERIFY(!texts.contains("Recent File"));
    QVERIFY(FindMenuCommand(app.Frame().menuBar(), ID_FILE_MRU_FILE1 + 0)->isEnabled());

    app.Command(ID_FILE_CLOSE);
    app.Command(ID_FILE_CLOSE);
    QTRY_COMPARE(app.Frame().CurrentMenuId(), 2u);
    file = FindMenu(app.Frame().menuBar(), "&File");
    OpenMenu(file);
    QVERIFY(MenuTexts(file).contains("&1 " + paths[0]));

    // The row window's File menu has no list.
    app.Command(ID_FILE_NEW);
    CDocument* trip = app.App().GetDocManager().Documents().front();
    CMDIChildWnd* rows = app.App().m_pRowTemplate->CreateNewFrame(trip, nullptr);
    app.App().m_pRowTemplate->InitialUpdateFrame(rows, trip, true);
    QCOMPARE(app.Frame().CurrentMenuId(), 120u);
    file = FindMenu(app.Frame().menuBar(), "&File");
    OpenMenu(file);
    QCOMPARE(MenuTexts(file), QStringList({"&New", "&Open", "&Close", "&Save", "Save &As", "&Print",
                                           "Print Pre&view", "P&rint Setup", "E&xit"}));
}

void RecentFilesTest::openingFromTheListAndFilesThatVanished() {
    CAppFixture app;
    const QStringList paths = MakeTrips(app, {"kept.kvr", "gone.kvr"});
    for (const QString& p : paths) {
        QVERIFY(app.App().OpenDocumentFile(p.toStdString()) != nullptr);
    }
    for (CDocument* doc : app.App().GetDocManager().Documents()) {
        app.App().GetDocManager().CloseDocument(doc);
    }
    QVERIFY(app.App().GetDocManager().Documents().empty());

    app.Command(ID_FILE_MRU_FILE1 + 1);
    QCOMPARE(app.App().GetDocManager().Documents().size(), std::size_t(1));
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - kept.kvr"));
    QCOMPARE(Recent(app), QStringList({paths[0], paths[1]}));

    QFile::remove(paths[1]);
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_MRU_FILE1 + 1);
    QVERIFY(seen->seen);
    QVERIFY(seen->text.contains("Cannot find this file."));
    QCOMPARE(Recent(app), QStringList({paths[0]}));
}

void RecentFilesTest::previewPagesSetting() {
    {
        // Lines the program does not know stay as they are.
        CAppFixture app("; kept\n[settings]\npreviewpages = 2\nOther=x\n\n[Recent File List]\n");
        QCOMPARE(app.App().GetPreviewPages(), 2);
        app.App().SetPreviewPages(1);
        QCOMPARE(QString::fromUtf8(ReadFileBytes(app.IniPath())),
                 QString("; kept\n[settings]\nPreviewPages=1\nOther=x\n\n[Recent File List]\n"));
    }
    CAppFixture fallback("[Settings]\nPreviewPages=nonsense\n");
    QCOMPARE(fallback.App().GetPreviewPages(), 1);
}

void RecentFilesTest::desktopListGetsTheTripsSavedAndOpened() {
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         "/recently-used.xbel";
    QFile::remove(list);
    CAppFixture app;
    const QStringList paths = MakeTrips(app, {"saved.kvr", "opened.kvr"});
    CDocument* trip = app.App().GetDocManager().Documents().front();
    QVERIFY(app.App().GetDocManager().DoSave(*trip, paths[0].toStdString()));
    QVERIFY(app.App().OpenDocumentFile(paths[1].toStdString()) != nullptr);
    const QString xbel = QString::fromUtf8(ReadFileBytes(list));
    for (const QString& path : paths) {
        const QString href = "href=\"" + QUrl::fromLocalFile(path).toString() + "\"";
        QCOMPARE(xbel.count(href), 1);
    }
}

QTEST_MAIN(RecentFilesTest)
#include "gui_file_recent.moc"
