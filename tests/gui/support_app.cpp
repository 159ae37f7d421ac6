#include "tests/gui/support_app.h"

#include "dialogs/splash_dlg.h"
#include "model/trip/document.h"
#include "platform/base/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <utility>

TimeOfDay CFakeClock::Now() {
    ++m_readings;
    if (m_perSecond > 0 && m_readings % m_perSecond == 0) {
        if (++m_now.second == 60) {
            m_now.second = 0;
            if (++m_now.minute == 60) {
                m_now.minute = 0;
                m_now.hour = (m_now.hour + 1) % 24;
            }
        }
    }
    return m_now;
}

CAppFixture::CAppFixture(const std::string& iniText, std::vector<std::string> commandLineFiles) {
    if (!iniText.empty()) {
        QFile ini(m_dir.filePath("kelvora.ini"));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write(iniText.data(), static_cast<qint64>(iniText.size()));
        }
    }
    CProfile::SetDirectory(m_dir.path());
    CSplashDlg::SetClock(&m_clock);
    m_app = std::make_unique<CKelvoraApp>();
    m_app->SetCommandLineFiles(std::move(commandLineFiles));
    m_started = m_app->InitInstance();
}

CAppFixture::~CAppFixture() {
    // Nothing asks to be saved on the way out.
    for (CDocument* doc : m_app->GetDocManager().Documents()) {
        doc->SetModifiedFlag(false);
    }
    m_app.reset();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CSplashDlg::SetClock(nullptr);
    CProfile::SetDirectory(QString());
}

CMainFrame& CAppFixture::Frame() {
    return *static_cast<CMainFrame*>(m_app->GetMainWnd());
}

QString CAppFixture::IniPath() const {
    return m_dir.filePath("kelvora.ini");
}

void CAppFixture::Command(unsigned id) {
    Frame().ExecuteCommand(id);
}

namespace {

// Offers modal widgets to `act` until it takes one, for at most 5 s, and
// only while `owner` lives: a test's watchers end with the test.
void Watch(std::function<bool(QWidget*)> act, std::weak_ptr<void> owner,
           std::function<void()> onTaken) {
    // A widget taken once carries this mark, so that a watcher started right
    // after another one waits for the next widget.
    static const char* const kTaken = "kelvoraTestTaken";
    auto* timer = new QTimer(QCoreApplication::instance());
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act, owner, onTaken] {
        auto finish = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        if (owner.expired() || ++*tries > 500) {
            finish();
            return;
        }
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->property(kTaken).toBool()) {
            return;
        }
        modal->setProperty(kTaken, true);
        if (act(modal)) {
            if (onTaken) {
                onTaken();
            }
            finish();
        } else if (modal != nullptr) {
            modal->setProperty(kTaken, false);
        }
    });
    timer->start(10);
}

} // namespace

std::shared_ptr<bool> WhenModal(const std::function<bool(QWidget*)>& act) {
    auto done = std::make_shared<bool>(false);
    std::weak_ptr<bool> flag = done;
    Watch(act, done, [flag] {
        if (auto d = flag.lock()) {
            *d = true;
        }
    });
    return done;
}

std::shared_ptr<SeenMessage> AnswerNextMessageBox(int button) {
    return AnswerMessageBoxes({button}).front();
}

std::vector<std::shared_ptr<SeenMessage>> AnswerMessageBoxes(const std::vector<int>& buttons) {
    std::vector<std::shared_ptr<SeenMessage>> seen;
    std::vector<std::weak_ptr<SeenMessage>> targets;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        seen.push_back(std::make_shared<SeenMessage>());
        targets.push_back(seen.back());
    }
    auto next = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Watch(
            [targets, buttons, next](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || *next >= buttons.size()) {
                    return false;
                }
                const std::size_t at = (*next)++;
                if (auto m = targets[at].lock()) {
                    m->seen = true;
                    m->caption = box->windowTitle();
                    m->text = box->text();
                    m->icon = static_cast<int>(box->icon());
                    m->background = box->palette().color(QPalette::Window);
                    m->textColor = box->palette().color(QPalette::WindowText);
                }
                const auto button = static_cast<QMessageBox::StandardButton>(buttons[at]);
                if (QAbstractButton* b = box->button(button)) {
                    b->click();
                } else {
                    box->reject();
                }
                return true;
            },
            seen[i], {});
    }
    return seen;
}

std::shared_ptr<bool> AnswerNextFileDialog(const std::function<void(QFileDialog&)>& choose) {
    const int level = QThread::currentThread()->loopLevel();
    return WhenModal([choose, level](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // The dialog may handle events while it is being shown; accepted
        // before its own loop runs, it would leave that loop running.
        if (dialog == nullptr || QThread::currentThread()->loopLevel() <= level) {
            return false;
        }
        // Answered once it has the keyboard, as a user answers it. Whether the
        // window system had activated it by the time the test answered used
        // to depend on the machine's load, and an active dialog's name box
        // keeps what it holds over a chosen file.
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return false;
        }
        // A file chosen while the name box has the focus is not put into it.
        dialog->setFocus();
        choose(*dialog);
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    });
}

std::shared_ptr<bool> AcceptNextFileDialog(const QString& path) {
    return AnswerNextFileDialog([path](QFileDialog& dialog) { dialog.selectFile(path); });
}

std::shared_ptr<bool> CancelNextFileDialog() {
    return WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) {
            return false;
        }
        dialog->reject();
        return true;
    });
}

QStringList MenuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) {
            continue;
        }
        if (action->isSeparator()) {
            texts << "-";
        } else if (action->shortcut().isEmpty()) {
            texts << action->text();
        } else {
            // The menu shows the key after the text, as the item's tab did.
            texts << action->text() + '\t' + action->shortcut().toString();
        }
    }
    return texts;
}

QMenu* FindMenu(const QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

namespace {

QAction* FindIn(const QMenu* menu, unsigned id) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindIn(action->menu(), id)) {
                return found;
            }
        } else if (!action->isSeparator() && action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

QAction* FindMenuCommand(const QMenuBar* bar, unsigned id) {
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindIn(action->menu(), id)) {
                return found;
            }
        }
    }
    return nullptr;
}

void OpenMenu(QMenu* menu) {
    emit menu->aboutToShow();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
