// Takes the user guide's pictures of the real program: it starts Kelvora,
// opens the sample trip, runs the commands the guide describes and saves
// pictures of the windows and dialogs into the folder given. Run it through
// the build's help_screenshots target.

#include "app/main_frame.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/dialog.h"
#include "platform/frame/mdi_child.h"
#include "tests/gui/support_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

namespace {

QString g_folder;
bool g_failed = false;

void Save(QWidget& widget, const char* name) {
    const QString path = QDir(g_folder).filePath(QString::fromLatin1(name) + ".png");
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(path));
        g_failed = true;
    }
}

// Lets queued paints and layouts happen before a picture is taken.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// Runs a command that shows a modal dialog, pictures the dialog once it is
// up, and lets `close` end it.
void PictureDialog(CMainFrame& frame, unsigned command, const char* name,
                   const std::function<void(CDialog&)>& close) {
    bool seen = false;
    // The watch lasts as long as its flag is held.
    const auto watching = WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CDialog*>(w);
        if (dialog == nullptr) {
            return false;
        }
        seen = true;
        Settle();
        Save(*dialog, name);
        close(*dialog);
        return true;
    });
    frame.ExecuteCommand(command);
    if (!seen) {
        std::fprintf(stderr, "make_screenshots: command %u showed no dialog\n", command);
        g_failed = true;
    }
}

void MaximizeActive(CMainFrame& frame) {
    if (QMdiSubWindow* sub = frame.MdiArea()->activeSubWindow()) {
        sub->showMaximized();
    }
    Settle();
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screenshots SAMPLE.kvr FOLDER\n");
        return 2;
    }
    const std::string sample = argv[1];
    g_folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_folder);

    CAppFixture fixture;
    if (!fixture.Started()) {
        std::fprintf(stderr, "make_screenshots: the program did not start\n");
        return 1;
    }
    CMainFrame& frame = fixture.Frame();
    frame.resize(800, 560);
    Settle();
    MaximizeActive(frame);
    Save(frame, "welcome");

    if (fixture.App().OpenDocumentFile(sample) == nullptr) {
        std::fprintf(stderr, "make_screenshots: cannot open %s\n", sample.c_str());
        return 1;
    }
    MaximizeActive(frame);
    Save(frame, "report");

    PictureDialog(frame, ID_DATA_NAMESRATES, "names-rates",
                  [](CDialog& d) { d.EndDialog(IDCANCEL); });
    PictureDialog(frame, ID_DATA_TRANSPORT, "transport", [](CDialog& d) { d.EndDialog(IDCANCEL); });

    frame.ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    Settle();
    if (auto* close = frame.findChild<QPushButton*>(QStringLiteral("previewClose"))) {
        Save(frame, "preview");
        close->click();
        Settle();
    } else {
        std::fprintf(stderr, "make_screenshots: the report window showed no print preview\n");
        g_failed = true;
    }

    frame.ExecuteCommand(ID_VIEW_ROWS);
    MaximizeActive(frame);
    Save(frame, "rows");

    // Choose the third project/client with its radio button, as the user would.
    PictureDialog(frame, ID_SORT_PROJECT, "projects", [](CDialog& d) {
        if (auto* radio = d.GetDlgItemAs<QAbstractButton>(1093)) {
            radio->click();
        }
        Settle();
        d.EndDialog(IDOK);
    });
    MaximizeActive(frame);
    Save(frame, "project-window");

    return g_failed ? 1 : 0;
}
