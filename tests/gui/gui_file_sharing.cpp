#include "app/single_instance.h"
#include "dialogs/active_trip.h"
#include "model/file/trip_lock.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "platform/base/command_ids.h"
#include "platform/doc/recent_files.h"
#include "platform/doc/view.h"
#include "platform/frame/mdi_child.h"
#include "tests/gui/support_app.h"
#include "tests/support/failing_file_system.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <unistd.h>

namespace {

CKelvoraDoc& ActiveTrip() {
    CKelvoraDoc* trip = GetActiveTrip();
    if (trip == nullptr) {
        qFatal("no active trip");
    }
    return *trip;
}

// A trip whose organization tells it from others.
void WriteTrip(const QString& path, const std::string& organization) {
    CTrip trip = CTrip::New();
    trip.m_organization = organization;
    if (!SaveTripFile(path.toStdString(), trip)) {
        qFatal("could not write %s", qPrintable(path));
    }
}

std::string OrganizationIn(const QString& path) {
    return LoadTripFile(path.toStdString()).trip.m_organization;
}

void WriteLock(const QString& trip, const LockOwner& owner) {
    std::ofstream(LockFilePath(trip.toStdString()))
        << "Kelvora lock\nuser: " << owner.user << "\nhost: " << owner.host
        << "\nprocess: " << owner.pid << "\nstarted: " << owner.started
        << "\nprogram: " << owner.program << "\nsince: " << owner.since << "\n";
}

// Answers the next message box by the button with this text; what it said
// goes into the message, and the texts of all its buttons into buttons.
struct Choice {
    std::shared_ptr<SeenMessage> message = std::make_shared<SeenMessage>();
    std::shared_ptr<QStringList> buttons = std::make_shared<QStringList>();
    std::shared_ptr<QString> defaultButton = std::make_shared<QString>();
    std::shared_ptr<bool> watch;
};
Choice AnswerChoice(const QString& button) {
    Choice choice;
    choice.watch = WhenModal(
        [button, m = choice.message, b = choice.buttons, d = choice.defaultButton](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr) {
                return false;
            }
            m->seen = true;
            m->text = box->text();
            for (QAbstractButton* each : box->buttons()) {
                b->push_back(each->text());
            }
            if (box->defaultButton() != nullptr) {
                *d = box->defaultButton()->text();
            }
            for (QAbstractButton* each : box->buttons()) {
                if (each->text() == button) {
                    each->click();
                    return true;
                }
            }
            box->reject();
            return true;
        });
    return choice;
}

} // namespace

class FileSharingTest : public QObject {
    Q_OBJECT
private slots:
    void anOpenTripKeepsALockUntilItCloses();
    void aTripOpenOnAnotherHostAsksHowToOpen();
    void theLockOfAProgramThatIsGoneIsTakenOverWithoutAQuestion();
    void aChangeOnDiskAsksBeforeSave();
    void aTripWithoutEditsIsReadAgainWhenItChangesOnDisk();
    void aMovedOrDeletedTripSaysSoBeforeSave();
    void saveAsOntoATripOpenInAnotherWindowIsRefused();
    void aHardLinkedTripSavedThroughOneNameReadsNewThroughTheOther();
    void controlCharactersInAFileNameAreShownEscaped();
    void wordsOfTheCommandLineThatAreNoOptionsNameFiles();
    void aSecondStartHandsItsFilesToTheRunningProgram();
    void aFileThatTakesNoWritingOffersSaveAs();
    void aSaveIntoAFolderThatIsGoneSaysSo();
};

void FileSharingTest::anOpenTripKeepsALockUntilItCloses() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    WriteTrip(path, "ours");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    const std::optional<LockOwner> owner = ReadLockOwner(path.toStdString());
    QVERIFY(owner.has_value());
    QCOMPARE(owner->pid, long(::getpid()));
    QCOMPARE(owner->program, std::string("kelvora"));

    // Save As takes the lock along to the new name.
    const QString moved = app.PathIn("moved.kvr");
    auto dialog = AcceptNextFileDialog(moved);
    app.Command(ID_FILE_SAVE_AS);
    QVERIFY(*dialog);
    QVERIFY(!ReadLockOwner(path.toStdString()).has_value());
    QVERIFY(ReadLockOwner(moved.toStdString()).has_value());

    app.Command(ID_FILE_CLOSE);
    // Only the new trip of the start is left.
    QTRY_COMPARE(app.App().GetDocManager().Documents().size(), std::size_t(1));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(LockFilePath(moved.toStdString()))));
}

void FileSharingTest::aTripOpenOnAnotherHostAsksHowToOpen() {
    CAppFixture app;
    const QString path = app.PathIn("shared.kvr");
    WriteTrip(path, "theirs");
    LockOwner other = ThisProcess("kelvora");
    other.user = "bob";
    other.host = "far-away.example";
    other.pid = 4711;
    WriteLock(path, other);
    const std::size_t windows = app.Frame().ChildFrames().size();

    {
        Choice cancel = AnswerChoice("Cancel");
        QVERIFY(app.App().OpenDocumentFile(path.toStdString()) == nullptr);
        QVERIFY(cancel.message->seen);
        QVERIFY2(cancel.message->text.contains("bob on far-away.example (kelvora, process 4711)"),
                 qPrintable(cancel.message->text));
        QCOMPARE(*cancel.buttons, QStringList({"Open &Read-Only", "Open &Anyway", "Cancel"}));
        QCOMPARE(app.Frame().ChildFrames().size(), windows);
    }
    {
        Choice readOnly = AnswerChoice("Open &Read-Only");
        CDocument* doc = app.App().OpenDocumentFile(path.toStdString());
        QVERIFY(readOnly.message->seen);
        QVERIFY(doc != nullptr);
        QVERIFY(app.App().GetDocManager().IsReadOnly(*doc));
        QCOMPARE(doc->GetTitle(), std::string("shared.kvr (read-only)"));
        // Save offers Save As instead of writing over the other's work.
        ActiveTrip().m_organization = "mine";
        ActiveTrip().SetModifiedFlag(true);
        auto no = AnswerNextMessageBox(QMessageBox::No);
        app.Command(ID_FILE_SAVE);
        QVERIFY(no->seen);
        QVERIFY2(no->text.startsWith("shared.kvr was opened read-only"), qPrintable(no->text));
        QCOMPARE(OrganizationIn(path), std::string("theirs"));
        QVERIFY(ActiveTrip().IsModified());
        doc->SetModifiedFlag(false);
        app.Command(ID_FILE_CLOSE);
        QTRY_COMPARE(app.Frame().ChildFrames().size(), windows);
    }
    {
        Choice anyway = AnswerChoice("Open &Anyway");
        CDocument* doc = app.App().OpenDocumentFile(path.toStdString());
        QVERIFY(anyway.message->seen);
        QVERIFY(doc != nullptr);
        QVERIFY(!app.App().GetDocManager().IsReadOnly(*doc));
        ActiveTrip().m_organization = "mine";
        ActiveTrip().SetModifiedFlag(true);
        app.Command(ID_FILE_SAVE);
        QCOMPARE(OrganizationIn(path), std::string("mine"));
    }
    // The other's lock is theirs to remove; once it is gone, the next save takes it.
    QCOMPARE(ReadLockOwner(path.toStdString())->user, std::string("bob"));
    QVERIFY(QFile::remove(QString::fromStdString(LockFilePath(path.toStdString()))));
    ActiveTrip().SetModifiedFlag(true);
    app.Command(ID_FILE_SAVE);
    QCOMPARE(ReadLockOwner(path.toStdString())->pid, long(::getpid()));
}

void FileSharingTest::theLockOfAProgramThatIsGoneIsTakenOverWithoutAQuestion() {
    CAppFixture app;
    const QString path = app.PathIn("left.kvr");
    WriteTrip(path, "left behind");
#ifdef KELVORA_PROGRAM
    // A real instance of the program, holding the trip open, is killed.
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(KELVORA_PROGRAM, {"--new-instance", path});
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ReadLockOwner(path.toStdString()).has_value() &&
                                 ReadLockOwner(path.toStdString())->pid == other.processId(),
                             20000);
    ::kill(static_cast<pid_t>(other.processId()), SIGKILL);
    QVERIFY(other.waitForFinished());
    QVERIFY(ReadLockOwner(path.toStdString()).has_value());
#else
    QSKIP("needs the program itself");
#endif
    // The guard fails the test on any message box.
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    QCOMPARE(ReadLockOwner(path.toStdString())->pid, long(::getpid()));
    QCOMPARE(ActiveTrip().m_organization, std::string("left behind"));
}

void FileSharingTest::aChangeOnDiskAsksBeforeSave() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    WriteTrip(path, "first");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    CKelvoraDoc& trip = ActiveTrip();
    trip.m_organization = "edited here";
    trip.SetModifiedFlag(true);
    // Another program (kelvora-cli --ignore-lock, say) writes the trip.
    WriteTrip(path, "written elsewhere");

    {
        Choice cancel = AnswerChoice("Cancel");
        app.Command(ID_FILE_SAVE);
        QVERIFY(cancel.message->seen);
        QCOMPARE(cancel.message->text, QString("trip.kvr was changed by another program."));
        QCOMPARE(*cancel.buttons, QStringList({"&Reload it (your changes are lost)",
                                               "Save &over it", "Save &As...", "Cancel"}));
        QCOMPARE(*cancel.defaultButton, QString("Cancel"));
        QCOMPARE(OrganizationIn(path), std::string("written elsewhere"));
        QVERIFY(trip.IsModified());
    }
    {
        // The question comes at every save until it is answered.
        const QString copy = app.PathIn("copy.kvr");
        Choice saveAs = AnswerChoice("Save &As...");
        auto dialog = AcceptNextFileDialog(copy);
        app.Command(ID_FILE_SAVE);
        QVERIFY(saveAs.message->seen);
        QVERIFY(*dialog);
        QCOMPARE(OrganizationIn(copy), std::string("edited here"));
        QCOMPARE(OrganizationIn(path), std::string("written elsewhere"));
        QCOMPARE(QString::fromStdString(trip.GetPathName()), copy);
    }
    {
        // Now the copy is changed elsewhere, and this time reloaded.
        trip.m_organization = "edited again";
        trip.SetModifiedFlag(true);
        WriteTrip(app.PathIn("copy.kvr"), "copy changed");
        Choice reload = AnswerChoice("&Reload it (your changes are lost)");
        app.Command(ID_FILE_SAVE);
        QVERIFY(reload.message->seen);
        QCOMPARE(trip.m_organization, std::string("copy changed"));
        QVERIFY(!trip.IsModified());
    }
    {
        trip.m_organization = "over it";
        trip.SetModifiedFlag(true);
        WriteTrip(app.PathIn("copy.kvr"), "changed once more");
        Choice over = AnswerChoice("Save &over it");
        app.Command(ID_FILE_SAVE);
        QVERIFY(over.message->seen);
        QCOMPARE(OrganizationIn(app.PathIn("copy.kvr")), std::string("over it"));
        QVERIFY(!trip.IsModified());
        // Saved, the file is the window's again: the next save asks nothing.
        trip.SetModifiedFlag(true);
        app.Command(ID_FILE_SAVE);
        QVERIFY(!trip.IsModified());
    }
}

void FileSharingTest::aTripWithoutEditsIsReadAgainWhenItChangesOnDisk() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    WriteTrip(path, "before");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    CKelvoraDoc& trip = ActiveTrip();
    WriteTrip(path, "after");
    // The file system's notice arrives through the event loop.
    QTRY_COMPARE(trip.m_organization, std::string("after"));
    QVERIFY(!trip.IsModified());

    // A file that does not read (caught half-way through a write) is no
    // trip to show, and no reason for a message: the save asks about it.
    QVERIFY(WriteFileBytes(path, "half a trip"));
    QTest::qWait(200);
    app.App().GetDocManager().CheckFilesOnDisk();
    QCOMPARE(trip.m_organization, std::string("after"));
    {
        Choice cancel = AnswerChoice("Cancel");
        trip.SetModifiedFlag(true);
        app.Command(ID_FILE_SAVE);
        QVERIFY(cancel.message->seen);
        QCOMPARE(ReadFileBytes(path), QByteArray("half a trip"));
        trip.SetModifiedFlag(false);
    }
    WriteTrip(path, "whole again");
    QTRY_COMPARE(trip.m_organization, std::string("whole again"));

    // While a dialog is open (an editor holds on to the trip's records)
    // the trip is read again only once it has closed.
    QDialog dialog(&app.Frame());
    std::string duringDialog;
    QTimer::singleShot(0, &dialog, [&] {
        WriteTrip(path, "while a dialog was open");
        app.App().GetDocManager().CheckFilesOnDisk();
        duringDialog = trip.m_organization;
        dialog.reject();
    });
    dialog.exec();
    QCOMPARE(duringDialog, std::string("whole again"));
    QTRY_COMPARE(trip.m_organization, std::string("while a dialog was open"));

    // A window with edits asks as soon as it notices, once a change; Cancel
    // keeps the edits, and Save asks again.
    trip.m_organization = "edited";
    trip.SetModifiedFlag(true);
    {
        Choice cancel = AnswerChoice("Cancel");
        WriteTrip(path, "once more");
        QTRY_VERIFY(cancel.message->seen);
        QCOMPARE(cancel.message->text, QString("trip.kvr was changed by another program."));
    }
    app.App().GetDocManager().CheckFilesOnDisk();
    QCOMPARE(trip.m_organization, std::string("edited"));
    QVERIFY(trip.IsModified());
    {
        Choice over = AnswerChoice("Save &over it");
        app.Command(ID_FILE_SAVE);
        QVERIFY(over.message->seen);
        QCOMPARE(OrganizationIn(path), std::string("edited"));
    }
    // Save over it, chosen when the change is noticed, saves at once.
    trip.m_organization = "edited again";
    trip.SetModifiedFlag(true);
    {
        Choice over = AnswerChoice("Save &over it");
        WriteTrip(path, "and again");
        QTRY_VERIFY(over.message->seen);
        QTRY_COMPARE(OrganizationIn(path), std::string("edited again"));
        QVERIFY(!trip.IsModified());
    }
}

void FileSharingTest::aMovedOrDeletedTripSaysSoBeforeSave() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    WriteTrip(path, "kept");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    CKelvoraDoc& trip = ActiveTrip();
    QVERIFY(QFile::rename(path, app.PathIn("elsewhere.kvr")));
    trip.m_organization = "edited";
    trip.SetModifiedFlag(true);
    {
        Choice cancel = AnswerChoice("Cancel");
        app.Command(ID_FILE_SAVE);
        QVERIFY(cancel.message->seen);
        QVERIFY2(cancel.message->text.startsWith("trip.kvr was moved or deleted by another "
                                                 "program"),
                 qPrintable(cancel.message->text));
        QCOMPARE(*cancel.buttons, QStringList({"&Save", "Save &As...", "Cancel"}));
        QVERIFY(!QFileInfo::exists(path));
    }
    Choice save = AnswerChoice("&Save");
    app.Command(ID_FILE_SAVE);
    QVERIFY(save.message->seen);
    QCOMPARE(OrganizationIn(path), std::string("edited"));
    QCOMPARE(OrganizationIn(app.PathIn("elsewhere.kvr")), std::string("kept"));
}

void FileSharingTest::saveAsOntoATripOpenInAnotherWindowIsRefused() {
    CAppFixture app;
    const QString a = app.PathIn("a.kvr");
    const QString b = app.PathIn("b.kvr");
    WriteTrip(a, "a");
    WriteTrip(b, "b");
    QVERIFY(app.App().OpenDocumentFile(a.toStdString()) != nullptr);
    QVERIFY(app.App().OpenDocumentFile(b.toStdString()) != nullptr);
    ActiveTrip().m_organization = "b edited";
    ActiveTrip().SetModifiedFlag(true);

    auto dialog = AcceptNextFileDialog(a);
    // The file dialog's own question whether to replace a.kvr, if it asks.
    auto refused = AnswerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok});
    app.Command(ID_FILE_SAVE_AS);
    QVERIFY(*dialog);
    const auto& seen = refused.back()->seen ? refused.back() : refused.front();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Unable to write to %1, it is open in the window a.kvr.\nPlease "
                                 "choose another file name, or close that window first.")
                             .arg(a));
    QCOMPARE(OrganizationIn(a), std::string("a"));
    QCOMPARE(OrganizationIn(b), std::string("b"));
    QCOMPARE(QString::fromStdString(ActiveTrip().GetPathName()), b);
    QVERIFY(ActiveTrip().IsModified());
    // A file named twice opens once.
    QCOMPARE(app.App().GetDocManager().Documents().size(), std::size_t(3));
}

void FileSharingTest::aHardLinkedTripSavedThroughOneNameReadsNewThroughTheOther() {
    CAppFixture app;
    const QString a = app.PathIn("a.kvr");
    const QString b = app.PathIn("b.kvr");
    WriteTrip(a, "old");
    std::filesystem::create_hard_link(a.toStdString(), b.toStdString());
    QVERIFY(app.App().OpenDocumentFile(a.toStdString()) != nullptr);
    ActiveTrip().m_organization = "new";
    ActiveTrip().SetModifiedFlag(true);
    app.Command(ID_FILE_SAVE);
    QVERIFY(!ActiveTrip().IsModified());
    QCOMPARE(OrganizationIn(b), std::string("new"));
    QCOMPARE(std::filesystem::hard_link_count(a.toStdString()), std::uintmax_t(2));
    // Its own save changed the file: the window does not take that for another program's.
    ActiveTrip().SetModifiedFlag(true);
    app.Command(ID_FILE_SAVE);
    QVERIFY(!ActiveTrip().IsModified());
}

void FileSharingTest::controlCharactersInAFileNameAreShownEscaped() {
    CAppFixture app;
    const QString path = app.PathIn("line\nbreak\t.kvr");
    WriteTrip(path, "named oddly");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    QCOMPARE(ActiveTrip().GetTitle(), std::string("line\\nbreak\\t.kvr"));
    QVERIFY(!app.Frame().windowTitle().contains('\n'));
    QCOMPARE(app.Frame().MDIGetActive()->GetActiveView()->PrintTitle(),
             std::string("line\\nbreak\\t.kvr"));

    // A name whose line break would start settings of its own in the
    // profile is not written there.
    const QString sneaky = app.PathIn("x\n[Settings]\nPreviewPages=2\nFile9=.kvr");
    WriteTrip(sneaky, "sneaky");
    QVERIFY(app.App().OpenDocumentFile(sneaky.toStdString()) != nullptr);
    QVERIFY(!ReadFileBytes(app.IniPath()).contains("PreviewPages=2"));
    QVERIFY(!ReadFileBytes(app.IniPath()).contains("File9"));
    QCOMPARE(CRecentFileList::MenuText(0, sneaky.toStdString()),
             "&1 " + app.PathIn("x\\n[Settings]\\nPreviewPages=2\\nFile9=.kvr").toStdString());
}

void FileSharingTest::wordsOfTheCommandLineThatAreNoOptionsNameFiles() {
#ifdef KELVORA_PROGRAM
    QTemporaryDir dir;
    for (const QStringList& words : {QStringList{"--new-instance", "-dash.kvr"},
                                     QStringList{"--new-instance", "--", "--help"}}) {
        const QString name = words.back();
        WriteTrip(dir.filePath(name), "dashed");
        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(KELVORA_PROGRAM, words);
        QVERIFY(program.waitForStarted());
        // The program holds the trip's lock once it has opened it.
        QTRY_VERIFY2_WITH_TIMEOUT(ReadLockOwner(dir.filePath(name).toStdString()).has_value(),
                                  qPrintable(name), 20000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished());
    }
#else
    QSKIP("needs the program itself");
#endif
}

void FileSharingTest::aSecondStartHandsItsFilesToTheRunningProgram() {
#ifdef KELVORA_PROGRAM
    CAppFixture app;
    QTemporaryDir runtime;
    struct RestoreRuntime {
        QByteArray old = qgetenv("XDG_RUNTIME_DIR");
        ~RestoreRuntime() { qputenv("XDG_RUNTIME_DIR", old); }
    } restore;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    CInstanceServer server(
        [&app](const std::vector<std::string>& files) { app.App().OpenFromAnotherStart(files); });
    QVERIFY(server.Listen(InstanceSocketPath()));
    QVERIFY(InstanceSocketPath().startsWith(runtime.path() + "/"));

    // What is no message of a start, or never ends, opens nothing.
    const std::size_t documents = app.App().GetDocManager().Documents().size();
    for (const QByteArray& junk :
         {QByteArray("GET / HTTP/1.0\r\n\r\n"), QByteArray("kelvora-open 4294967295\n/a\0/b\0")}) {
        QLocalSocket socket;
        socket.connectToServer(InstanceSocketPath());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(junk);
        QVERIFY(socket.waitForBytesWritten(5000));
        QTest::qWait(100);
        QCOMPARE(socket.readAll(), QByteArray());
    }
    QCOMPARE(app.App().GetDocManager().Documents().size(), documents);

    const QString path = app.PathIn("handed over.kvr");
    WriteTrip(path, "handed over");
    QProcess second;
    second.setWorkingDirectory(app.Dir());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    // A name relative to the second start's folder.
    second.start(KELVORA_PROGRAM, {"handed over.kvr"});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(QString::fromStdString(ActiveTrip().GetPathName()), path);
    QCOMPARE(ActiveTrip().m_organization, std::string("handed over"));
#else
    QSKIP("needs the program itself");
#endif
}

void FileSharingTest::aFileThatTakesNoWritingOffersSaveAs() {
    CAppFixture app;
    const QString path = app.PathIn("trip.kvr");
    WriteTrip(path, "old");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    ActiveTrip().m_organization = "new";
    ActiveTrip().SetModifiedFlag(true);
    // The file system refuses the first step of the save, as a read-only file would.
    FailingFileSystem failing;
    failing.failAt = 0;
    failing.error = EACCES;
    const QString elsewhere = app.PathIn("elsewhere.kvr");
    auto yes = AnswerNextMessageBox(QMessageBox::Yes);
    auto dialog = AcceptNextFileDialog(elsewhere);
    {
        const CFileSystemOverride seam(failing);
        app.Command(ID_FILE_SAVE);
    }
    QVERIFY(yes->seen);
    QCOMPARE(yes->text, QString("Unable to write to %1, it is read-only or opened by someone "
                                "else.\n\nSave the trip under another name?")
                            .arg(path));
    QVERIFY(*dialog);
    QCOMPARE(OrganizationIn(elsewhere), std::string("new"));
    QCOMPARE(OrganizationIn(path), std::string("old"));
    QVERIFY(!ActiveTrip().IsModified());
}

void FileSharingTest::aSaveIntoAFolderThatIsGoneSaysSo() {
    CAppFixture app;
    const QString folder = app.PathIn("march");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/trip.kvr";
    WriteTrip(path, "old");
    QVERIFY(app.App().OpenDocumentFile(path.toStdString()) != nullptr);
    ActiveTrip().SetModifiedFlag(true);
    QVERIFY(QDir(folder).removeRecursively());
    Choice save = AnswerChoice("&Save");
    auto failed = AnswerNextMessageBox(QMessageBox::Ok);
    app.Command(ID_FILE_SAVE);
    QVERIFY(save.message->seen);
    QVERIFY(failed->seen);
    QCOMPARE(
        failed->text,
        QString("Failed to save document.\nThe folder %1 does not exist any more.").arg(folder));
    QVERIFY(ActiveTrip().IsModified());
}

QTEST_MAIN(FileSharingTest)
#include "gui_file_sharing.moc"
