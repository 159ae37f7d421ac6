#include "dialogs/active_trip.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/records.h"
#include "platform/base/command_ids.h"
#include "platform/frame/mdi_child.h"
#include "tests/gui/support_app.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/private_tmpfs.h"
#include "tests/support/special_files.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString kAppCaption = "Kelvora Windows Application";

CKelvoraDoc& ActiveTrip() {
    CKelvoraDoc* trip = GetActiveTrip();
    if (trip == nullptr) {
        qFatal("no active trip");
    }
    return *trip;
}

// The bytes of a new trip as the program saves it.
QByteArray NewTripBytes(CAppFixture& app) {
    const QString path = app.PathIn("new-trip.kvr");
    if (!app.App().GetDocManager().OnSaveDocument(ActiveTrip(), path.toStdString())) {
        qFatal("could not save a new trip");
    }
    return ReadFileBytes(path);
}

// A new trip saved at path and opened from there, in the active window.
CKelvoraDoc& OpenNewTripAt(CAppFixture& app, const QString& path) {
    if (!WriteFileBytes(path, NewTripBytes(app)) ||
        app.App().OpenDocumentFile(path.toStdString()) == nullptr) {
        qFatal("could not open a new trip from %s", qPrintable(path));
    }
    return ActiveTrip();
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void openDialogFiltersTripFilesOrAllFiles();
    void openDialogShowsWholeNamesSizesAndDates();
    void saveAsAddsExtensionAndRetitles();
    void openThenSaveAsWritesBackByteForByte();
    void unreadableFilesOpenNoWindow_data();
    void unreadableFilesOpenNoWindow();
    void openingAnOpenFileActivatesIt();
    void specialFilesOpenNoWindowAndDoNotWait();
    void everyFailedSaveHasItsMessage_data();
    void everyFailedSaveHasItsMessage();
    void saveOntoAFullDiskSaysSoAndKeepsTheOldFile();
    void fileDialogsKeepOutOfTheUsersSettings();
    void closingModifiedTripAsks();
    void saveOnUntitledTripRunsSaveAs();
    void failedSaveKeepsOldFileAndModifiedMark();
    void readOnlyFileIsNotReplaced();
    void exitAsksForEveryModifiedTrip();
};

void FileCommandsTest::openDialogFiltersTripFilesOrAllFiles() {
    CAppFixture app;
    WriteFileBytes(app.PathIn("march.kvr"), QByteArray(1, 'x'));
    WriteFileBytes(app.PathIn("notes"), QByteArray(1, 'x'));
    QStringList shown;
    QStringList listedWithAllFiles;
    bool filled = false;
    auto seen = WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) {
            return false;
        }
        dialog->setDirectory(app.Dir());
        auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int i = 0; filters != nullptr && i < filters->count(); ++i) {
            shown << filters->itemText(i);
        }
        dialog->selectNameFilter(dialog->nameFilters().last());
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex root = model->index(app.Dir());
        // The file system model fills in the folder in the background.
        filled = QTest::qWaitFor([&] { return model->rowCount(root) >= 2; });
        for (int i = 0; i < model->rowCount(root); ++i) {
            const QModelIndex item = model->index(i, 0, root);
            if (model->flags(item) & Qt::ItemIsEnabled) {
                listedWithAllFiles << model->fileName(item);
            }
        }
        dialog->reject();
        return true;
    });
    app.Command(ID_FILE_OPEN);
    QVERIFY(*seen);
    QVERIFY(filled);
    QCOMPARE(shown, (QStringList{".KVR Files (*.kvr)", "All Files (*.*)"}));
    QVERIFY(listedWithAllFiles.contains("notes"));
    QVERIFY(listedWithAllFiles.contains("march.kvr"));
}

void FileCommandsTest::openDialogShowsWholeNamesSizesAndDates() {
    CAppFixture app;
    WriteFileBytes(app.PathIn("A rather long trip name for the spring sales tour.kvr"),
                   QByteArray(123456, 'x'));
    QStringList cut;
    bool filled = false;
    auto seen = WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) {
            return false;
        }
        dialog->setDirectory(app.Dir());
        dialog->setViewMode(QFileDialog::Detail);
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex root = model->index(app.Dir());
        filled = QTest::qWaitFor([&] { return model->rowCount(root) >= 1; });
        auto* details = dialog->findChild<QTreeView*>("treeView");
        QApplication::processEvents();
        // The size, type and date whole; the name takes the rest of the width.
        for (int column = 1; details != nullptr && column < model->columnCount(); ++column) {
            if (details->columnWidth(column) >= details->columnWidth(0)) {
                cut << QString("column %1 is wider than the names").arg(column);
            }
            const QModelIndex cell = details->model()->index(0, column, details->rootIndex());
            const int needed = std::max(details->sizeHintForIndex(cell).width(),
                                        details->header()->sectionSizeHint(column));
            if (details->columnWidth(column) < needed) {
                cut << QString("column %1: %2 of %3 pixels")
                           .arg(column)
                           .arg(details->columnWidth(column))
                           .arg(needed);
            }
        }
        dialog->reject();
        return true;
    });
    app.Command(ID_FILE_OPEN);
    QVERIFY(*seen);
    QVERIFY(filled);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void FileCommandsTest::saveAsAddsExtensionAndRetitles() {
    CAppFixture app;
    CKelvoraDoc& trip = ActiveTrip();
    trip.SetModifiedFlag(true);
    auto dialog = AcceptNextFileDialog(app.PathIn("march"));
    app.Command(ID_FILE_SAVE_AS);
    QVERIFY(*dialog);
    const QString saved = app.PathIn("march.kvr");
    QVERIFY(QFileInfo::exists(saved));
    QCOMPARE(ReadFileBytes(saved).size(), 319);
    QCOMPARE(QString::fromStdString(trip.GetPathName()), QFileInfo(saved).absoluteFilePath());
    QCOMPARE(QString::fromStdString(trip.GetTitle()), QString("march.kvr"));
    QVERIFY(!trip.IsModified());
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - march.kvr"));
    QCOMPARE(app.Frame().MDIGetActive()->windowTitle(), QString("march.kvr"));

    // A cancelled Save As changes nothing.
    trip.SetModifiedFlag(true);
    auto cancelled = CancelNextFileDialog();
    app.Command(ID_FILE_SAVE_AS);
    QVERIFY(*cancelled);
    QVERIFY(trip.IsModified());
}

void FileCommandsTest::openThenSaveAsWritesBackByteForByte() {
    CAppFixture app;
    // A trip with texts of every length class, line breaks and a byte above 0x7F.
    CKelvoraDoc& trip = ActiveTrip();
    trip.m_organization = "Sales \xA5 Dept";
    trip.m_travelerName = std::string(300, 'x');
    trip.List(Category::Other).push_back(NewRecord(Category::Other));
    const QString source = app.PathIn("source.kvr");
    QVERIFY(app.App().GetDocManager().OnSaveDocument(trip, source.toStdString()));
    const QByteArray original = ReadFileBytes(source);

    auto opened = AcceptNextFileDialog(source);
    app.Command(ID_FILE_OPEN);
    QVERIFY(*opened);
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(2));
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - source.kvr"));
    CKelvoraDoc& loaded = ActiveTrip();
    QCOMPARE(loaded.m_organization, std::string("Sales \xA5 Dept"));
    QVERIFY(!loaded.IsModified());

    const QString copy = app.PathIn("copy.kvr");
    auto saved = AcceptNextFileDialog(copy);
    app.Command(ID_FILE_SAVE_AS);
    QVERIFY(*saved);
    QCOMPARE(ReadFileBytes(copy), original);
}

void FileCommandsTest::unreadableFilesOpenNoWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("keep"); // bytes of a good file kept; -1: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated") << "cut.kvr" << 200 << "Unexpected file format.";
    QTest::newRow("empty") << "empty.kvr" << 0 << "Unexpected file format.";
    QTest::newRow("missing") << "missing.kvr" << -1
                             << "%1\nCannot find this file.\nPlease verify that the correct "
                                "path and file name are given.";
}

void FileCommandsTest::unreadableFilesOpenNoWindow() {
    QFETCH(QString, name);
    QFETCH(int, keep);
    QFETCH(QString, message);
    CAppFixture app;
    const QString path = app.PathIn(name);
    if (keep >= 0) {
        QVERIFY(WriteFileBytes(path, NewTripBytes(app).left(keep)));
    }
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) == nullptr);
    QVERIFY(seen->seen);
    QCOMPARE(seen->caption, kAppCaption);
    QCOMPARE(seen->text, message.replace("%1", path));
    QCOMPARE(seen->icon, int(QMessageBox::Warning));
    QCOMPARE(seen->background, QColor(192, 192, 192));
    QCOMPARE(seen->textColor, QColor(Qt::black));
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(1));
    QCOMPARE(app.App().GetDocManager().Documents().size(), std::size_t(1));
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr1"));
    QVERIFY(app.App().GetRecentFiles().Files().empty());
}

void FileCommandsTest::openingAnOpenFileActivatesIt() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    QVERIFY(WriteFileBytes(path, NewTripBytes(app)));
    CDocument* first = app.App().OpenDocumentFile(path.toStdString());
    QVERIFY(first != nullptr);
    app.Command(ID_FILE_NEW);
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - Kvr2"));
    QCOMPARE(app.App().OpenDocumentFile(path.toStdString()), first);
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(3));
    QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - trip.kvr"));

    // The same file by way of a link in another folder, a hard link and a
    // path of its own spelling is the same trip too: one document, whose
    // saves cannot overwrite another's.
    QVERIFY(QDir(app.Dir()).mkdir("link"));
    QVERIFY(QFile::link(path, app.PathIn("link/trip.kvr")));
    QVERIFY(::link(path.toLocal8Bit().constData(),
                   app.PathIn("hard.kvr").toLocal8Bit().constData()) == 0);
    for (const QString& other :
         {app.PathIn("link/trip.kvr"), app.PathIn("hard.kvr"), app.PathIn("link/../trip.kvr")}) {
        app.Command(ID_FILE_NEW);
        QCOMPARE(app.App().OpenDocumentFile(other.toStdString()), first);
        QCOMPARE(app.Frame().windowTitle(), QString("Kelvora - trip.kvr"));
    }
    QCOMPARE(app.App().GetDocManager().Documents().size(), std::size_t(6));
}

void FileCommandsTest::specialFilesOpenNoWindowAndDoNotWait() {
    CAppFixture app;
    QVERIFY(MakeFifo(app.PathIn("fifo.kvr").toStdString()));
    QVERIFY(QDir(app.Dir()).mkdir("folder.kvr"));
    for (const QString& path :
         {app.PathIn("fifo.kvr"), app.PathIn("folder.kvr"), QString("/dev/zero")}) {
        QElapsedTimer clock;
        clock.start();
        auto seen = AnswerNextMessageBox(QMessageBox::Ok);
        QVERIFY(app.App().OpenDocumentFile(path.toStdString()) == nullptr);
        QVERIFY2(seen->seen, qPrintable(path));
        QCOMPARE(seen->text, QString(path.endsWith("folder.kvr")
                                         ? "Failed to open document.\n%1 is a folder, not a file."
                                         : "Failed to open document.\n%1 is not a file but a "
                                           "device, a pipe or a socket.")
                                 .arg(path));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(path));
        QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(1));
    }
    QCOMPARE(KindOf(app.PathIn("fifo.kvr").toStdString()), unsigned{S_IFIFO});
}

void FileCommandsTest::everyFailedSaveHasItsMessage_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    using Step = FailingFileSystem::Step;
    const QString readOnly = "Unable to write to %1, it is read-only or opened by someone "
                             "else.\n\nSave the trip under another name?";
    QTest::newRow("write, disk full")
        << int(Step::Write) << ENOSPC << "Destination disk drive is full.";
    QTest::newRow("write, quota") << int(Step::Write) << EDQUOT
                                  << "Destination disk drive is full.";
    QTest::newRow("flush, disk full")
        << int(Step::Fsync) << ENOSPC << "Destination disk drive is full.";
    QTest::newRow("close, quota") << int(Step::Close) << EDQUOT
                                  << "Destination disk drive is full.";
    QTest::newRow("create, read-only") << int(Step::Open) << EROFS << readOnly;
    QTest::newRow("create, denied") << int(Step::Open) << EACCES << readOnly;
    QTest::newRow("permissions, denied") << int(Step::Fchmod) << EPERM << readOnly;
    QTest::newRow("write, lost") << int(Step::Write) << EIO
                                 << "Failed to save document.\nInput/output error.";
    QTest::newRow("rename, another device")
        << int(Step::Rename) << EXDEV << "Failed to save document.\nInvalid cross-device link.";
}

void FileCommandsTest::everyFailedSaveHasItsMessage() {
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(QString, message);
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    CKelvoraDoc& trip = OpenNewTripAt(app, path);
    const QByteArray before = ReadFileBytes(path);
    trip.m_organization = "changed";
    trip.SetModifiedFlag(true);

    FailingFileSystem failing;
    failing.error = error;
    // The first step of this kind in the save fails.
    FailingFileSystem recording;
    {
        const CFileSystemOverride seam(recording);
        QVERIFY(trip.WriteFile(app.PathIn("probe.kvr").toStdString()));
    }
    QFile::remove(app.PathIn("probe.kvr"));
    const auto at = std::find(recording.steps.begin(), recording.steps.end(),
                              static_cast<FailingFileSystem::Step>(step));
    if (static_cast<FailingFileSystem::Step>(step) == FailingFileSystem::Step::Fchmod) {
        // A new file takes no permissions of an old one: only a save over one does.
        failing.failAt = 1;
    } else {
        QVERIFY(at != recording.steps.end());
        failing.failAt = static_cast<std::size_t>(at - recording.steps.begin());
    }
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    {
        const CFileSystemOverride seam(failing);
        app.Command(ID_FILE_SAVE);
    }
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, message.arg(QFileInfo(path).absoluteFilePath()));
    QCOMPARE(ReadFileBytes(path), before);
    QVERIFY(trip.IsModified());
    QCOMPARE(QDir(app.Dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".trip.kvr.lock", "kelvora.ini", "new-trip.kvr", "trip.kvr"}));
}

void FileCommandsTest::saveOntoAFullDiskSaysSoAndKeepsTheOldFile() {
    CAppFixture app;
    const QString disk = app.PathIn("disk");
    QVERIFY(QDir(app.Dir()).mkdir("disk"));
    const PrivateTmpfs tmpfs(disk.toStdString(), 256 * 1024);
    if (const std::string& why = tmpfs.Why(); !why.empty()) {
        QSKIP(qPrintable("needs a tmpfs of its own to fill, and there is " +
                         QString::fromStdString(why)));
    }
    const QString path = disk + "/trip.kvr";
    CKelvoraDoc& trip = OpenNewTripAt(app, path);
    const QByteArray before = ReadFileBytes(path);
    QVERIFY(FillUp((disk + "/filler").toStdString(), disk.toStdString(), 0));

    for (int i = 0; i < 400; ++i) {
        trip.List(Category::Other).push_back(NewRecord(Category::Other));
    }
    trip.SetModifiedFlag(true);
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_SAVE);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Destination disk drive is full."));
    QCOMPARE(seen->caption, kAppCaption);
    QCOMPARE(ReadFileBytes(path), before);
    QVERIFY(trip.IsModified());
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".trip.kvr.lock", "filler", "trip.kvr"}));

    // Once there is room again the same save goes through.
    QVERIFY(QFile::remove(disk + "/filler"));
    app.Command(ID_FILE_SAVE);
    QVERIFY(!trip.IsModified());
    QVERIFY(ReadFileBytes(path).size() > before.size());
}

void FileCommandsTest::fileDialogsKeepOutOfTheUsersSettings() {
    const passwd* user = ::getpwuid(::getuid());
    QVERIFY(user != nullptr);
    const QString home = QString::fromLocal8Bit(user->pw_dir);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(!config.startsWith(home + "/"), qPrintable(config));
    QVERIFY2(!QDir::homePath().startsWith(home + "/"), qPrintable(QDir::homePath()));
    QString folder;
    {
        CAppFixture app;
        folder = app.Dir();
        ActiveTrip().SetModifiedFlag(true);
        auto dialog = AcceptNextFileDialog(app.PathIn("march.kvr"));
        app.Command(ID_FILE_SAVE_AS);
        QVERIFY(*dialog);
    }
    // The file dialog keeps its history of folders in the test's own
    // settings; the user's own never hear of the test's folder.
    QVERIFY(ReadFileBytes(config + "/QtProject.conf").contains(folder.toUtf8()));
    QVERIFY(!ReadFileBytes(home + "/.config/QtProject.conf").contains(folder.toUtf8()));
}

void FileCommandsTest::closingModifiedTripAsks() {
    CAppFixture app;
    ActiveTrip().SetModifiedFlag(true);
    CMDIChildWnd* frame = app.Frame().MDIGetActive();

    auto cancel = AnswerNextMessageBox(QMessageBox::Cancel);
    frame->close();
    QVERIFY(cancel->seen);
    QCOMPARE(cancel->text, QString("Save Changes to Kvr1?"));
    QCOMPARE(cancel->caption, kAppCaption);
    QCOMPARE(cancel->icon, int(QMessageBox::Question));
    QCOMPARE(app.Frame().ChildFrames().size(), std::size_t(1));

    // File > Close asks the same.
    auto no = AnswerNextMessageBox(QMessageBox::No);
    app.Command(ID_FILE_CLOSE);
    QVERIFY(no->seen);
    QTRY_VERIFY(app.Frame().ChildFrames().empty());
    QVERIFY(app.App().GetDocManager().Documents().empty());
    QVERIFY(GetActiveTrip() == nullptr);
}

void FileCommandsTest::saveOnUntitledTripRunsSaveAs() {
    CAppFixture app;
    ActiveTrip().SetModifiedFlag(true);
    const QString path = app.PathIn("kept.kvr");
    auto yes = AnswerNextMessageBox(QMessageBox::Yes);
    auto dialog = AcceptNextFileDialog(path);
    app.Command(ID_FILE_CLOSE);
    QVERIFY(yes->seen);
    QVERIFY(*dialog);
    QTRY_VERIFY(app.Frame().ChildFrames().empty());
    QCOMPARE(ReadFileBytes(path).size(), 319);
}

void FileCommandsTest::failedSaveKeepsOldFileAndModifiedMark() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    CKelvoraDoc& trip = OpenNewTripAt(app, path);
    const QByteArray before = ReadFileBytes(path);

    // One record beyond what a trip file can number.
    for (int i = 0; i < 16373 - 5 + 1; ++i) {
        trip.List(Category::Transportation).push_back(NewRecord(Category::Transportation));
    }
    trip.m_organization = "changed";
    trip.SetModifiedFlag(true);
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_SAVE);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Failed to save document.\nThe trip holds too many records to be "
                                 "saved (at most 16373 in all)."));
    QCOMPARE(ReadFileBytes(path), before);
    QVERIFY(trip.IsModified());
    QCOMPARE(trip.m_organization, std::string("changed"));
    // No half-written file is left beside the trip, only the open trip's lock.
    QCOMPARE(QDir(app.Dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".trip.kvr.lock", "kelvora.ini", "new-trip.kvr", "trip.kvr"}));

    // A trip whose record list was damaged is not written either, and the
    // program goes on.
    CRecordList meals = std::move(trip.List(Category::Meals));
    trip.List(Category::Meals).clear();
    auto damaged = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_SAVE);
    QVERIFY(damaged->seen);
    QCOMPARE(damaged->text,
             QString("Failed to save document.\nA record list of the trip is empty."));
    QCOMPARE(ReadFileBytes(path), before);
    QVERIFY(trip.IsModified());
    trip.List(Category::Meals) = std::move(meals);

    // At the limit itself the save succeeds.
    trip.List(Category::Transportation).pop_back();
    app.Command(ID_FILE_SAVE);
    QVERIFY(!trip.IsModified());
    QVERIFY(ReadFileBytes(path) != before);
}

void FileCommandsTest::readOnlyFileIsNotReplaced() {
    if (geteuid() == 0) {
        QSKIP("file permissions do not bind the superuser");
    }
    CAppFixture app;
    const QString path = app.PathIn("locked.kvr");
    QVERIFY(WriteFileBytes(path, NewTripBytes(app)));
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    QFile::setPermissions(path, QFile::ReadOwner);
    ActiveTrip().m_organization = "changed";
    ActiveTrip().SetModifiedFlag(true);
    auto seen = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_SAVE);
    QCOMPARE(seen->text, QString("Unable to write to %1, it is read-only or opened by someone "
                                 "else.\n\nSave the trip under another name?")
                             .arg(QFileInfo(path).absoluteFilePath()));
    QVERIFY(ActiveTrip().IsModified());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void FileCommandsTest::exitAsksForEveryModifiedTrip() {
    CAppFixture app;
    ActiveTrip().SetModifiedFlag(true);
    app.Command(ID_FILE_NEW);
    ActiveTrip().SetModifiedFlag(true);

    auto cancel = AnswerNextMessageBox(QMessageBox::Cancel);
    app.Command(ID_APP_EXIT);
    QVERIFY(cancel->seen);
    QVERIFY(app.Frame().isVisible());
    QCOMPARE(app.App().GetDocManager().Documents().size(), std::size_t(2));

    auto answers = AnswerMessageBoxes({QMessageBox::No, QMessageBox::No});
    app.Command(ID_APP_EXIT);
    QCOMPARE(answers[0]->text, QString("Save Changes to Kvr1?"));
    QCOMPARE(answers[1]->text, QString("Save Changes to Kvr2?"));
    QVERIFY(!app.Frame().isVisible());
    QVERIFY(app.App().GetDocManager().Documents().empty());
}

QTEST_MAIN(FileCommandsTest)
#include "gui_file_commands.moc"
