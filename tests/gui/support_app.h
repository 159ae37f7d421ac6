#pragma once

// Running the real program inside a test: the application object with a fake
// clock for the title dialog and a profile in a temporary folder, and helpers
// that answer the modal dialogs and message boxes it shows.

#include "app/kelvora_app.h"
#include "app/main_frame.h"
#include "dialogs/clock.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QMenu;
class QMenuBar;
class QMessageBox;
class QWidget;

// A clock that starts at a given time and advances one second every
// `readingsPerSecond` readings; pausing costs no real time.
class CFakeClock : public CClock {
public:
    explicit CFakeClock(TimeOfDay start = {10, 20, 10}, int readingsPerSecond = 100)
        : m_now(start), m_perSecond(readingsPerSecond) {}
    TimeOfDay Now() override;
    void Pause() override {}
    int Readings() const { return m_readings; }

private:
    TimeOfDay m_now;
    int m_perSecond;
    int m_readings = 0;
};

// The program as InitInstance leaves it: main frame shown, the new trip Kvr1
// in a report window, or the command line's files opened instead. Destroying
// it closes everything without asking.
class CAppFixture {
public:
    // A profile folder holding the given INI text (none when empty), and the
    // files named on the program's command line.
    explicit CAppFixture(const std::string& iniText = {},
                         std::vector<std::string> commandLineFiles = {});
    ~CAppFixture();
    CAppFixture(const CAppFixture&) = delete;
    CAppFixture& operator=(const CAppFixture&) = delete;

    CKelvoraApp& App() { return *m_app; }
    CMainFrame& Frame();
    CFakeClock& Clock() { return m_clock; }
    // The temporary folder for the test's files, with the profile in it.
    QString Dir() const { return m_dir.path(); }
    QString PathIn(const QString& name) const { return m_dir.filePath(name); }
    QString IniPath() const;
    bool Started() const { return m_started; }

    // Runs a command the way a menu item does.
    void Command(unsigned id);

private:
    QTemporaryDir m_dir;
    CFakeClock m_clock;
    std::unique_ptr<CKelvoraApp> m_app;
    bool m_started = false;
};

// What a message box showed, filled in when it came up.
struct SeenMessage {
    bool seen = false;
    QString caption;
    QString text;
    int icon = 0; // QMessageBox::Icon
    QColor background;
    QColor textColor;
};

// Answers the next message box to come up (within the next 5 s) by pressing
// the standard button `button` (a QMessageBox::StandardButton).
std::shared_ptr<SeenMessage> AnswerNextMessageBox(int button);
// Answers the next message boxes in turn, one button each.
std::vector<std::shared_ptr<SeenMessage>> AnswerMessageBoxes(const std::vector<int>& buttons);
// Offers each modal widget that comes up (within the next 5 s) to `act` until
// it returns true. The flag returned tells whether that happened; the watch
// ends when the flag is dropped. Message boxes are watched for as long as
// their SeenMessage is kept.
std::shared_ptr<bool> WhenModal(const std::function<bool(QWidget*)>& act);
// Accepts the next file dialog, once it is the active window, after `choose`
// has chosen in it (a file, a kind of file).
std::shared_ptr<bool> AnswerNextFileDialog(const std::function<void(QFileDialog&)>& choose);
// Accepts the next file dialog with the file path.
std::shared_ptr<bool> AcceptNextFileDialog(const QString& path);
// Cancels the next file dialog.
std::shared_ptr<bool> CancelNextFileDialog();

// The texts of a menu's entries as shown, an item's key after a tab ("-" for a
// separator, popups by their title).
QStringList MenuTexts(const QMenu* menu);
// The popup of the menu bar with this title, or null.
QMenu* FindMenu(const QMenuBar* bar, const QString& title);
// The entry with this command number anywhere in the menu bar, or null.
QAction* FindMenuCommand(const QMenuBar* bar, unsigned id);
// Runs the menu's update as opening it would.
void OpenMenu(QMenu* menu);

// Writes bytes to a file; false when that fails.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadFileBytes(const QString& path);
