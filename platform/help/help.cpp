#include "platform/help/help.h"

#include "platform/base/translations.h"
#include "platform/dialog/message_box.h"
#include "platform/help/help_file.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Lines of the guide's text stay readable at this width even where its
// pictures are narrower.
constexpr int kReadableWidth = 640;

class CHelpWindow : public QTextBrowser {
public:
    CHelpWindow() {
        setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running after its
        // main window has closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        setWindowTitle(Translate("CHelpWindow", "Kelvora Help"));
        setOpenExternalLinks(true);
    }

    // A modal dialog blocks every window but its own children: while one is
    // open the help window is its child, and on its own again once it closes.
    void TakeInputWhile(QWidget* modal) {
        if (modal == nullptr || modal == m_modal) {
            return;
        }
        const QRect where = geometry();
        const bool shown = isVisible();
        m_modal = modal;
        modal->installEventFilter(this);
        setParent(modal, Qt::Window);
        setGeometry(where);
        setVisible(shown);
    }

    // Its size and place, once: beside the main window where the screen has
    // room for the guide, over the main window's right part where it has not.
    void Place(QWidget* anchor) {
        if (m_placed) {
            return;
        }
        m_placed = true;
        QScreen* screen = anchor != nullptr ? anchor->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        const QRect avail = screen->availableGeometry();
        const QRect main = anchor != nullptr ? anchor->frameGeometry() : avail;
        // The guide's widest picture or table sets the width it needs.
        QTextDocument* guide = document();
        const qreal wrapWidth = guide->textWidth();
        guide->setTextWidth(1);
        const int content = static_cast<int>(std::ceil(guide->idealWidth()));
        guide->setTextWidth(wrapWidth);
        const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        const int width = std::min(std::max(content, kReadableWidth) + chrome, avail.width());
        const int height =
            std::min(std::max(main.height(), avail.height() * 2 / 3), avail.height());
        int x = main.right() + 1;
        if (x + width > avail.right() + 1) {
            x = avail.right() + 1 - width;
        }
        const int y = std::clamp(main.top(), avail.top(), avail.bottom() + 1 - height);
        setGeometry(std::max(x, avail.left()), y, width, height);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_modal && event->type() == QEvent::Hide) {
            m_modal->removeEventFilter(this);
            m_modal = nullptr;
            const QRect where = geometry();
            const bool shown = isVisible();
            setParent(nullptr, Qt::Window);
            setGeometry(where);
            setVisible(shown);
        }
        return QTextBrowser::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_modal;
    bool m_placed = false;
};

// The program's main window, which the help window stands beside.
QWidget* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) {
            return w;
        }
    }
    return QApplication::activeWindow();
}

// The user's languages, most wanted first, as codes of guides ("de").
std::vector<std::string> GuideLanguages() {
    std::vector<std::string> codes;
    for (const QString& language : QLocale().uiLanguages()) {
        const std::string code = language.section(QLatin1Char('-'), 0, 0).toLower().toStdString();
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        }
    }
    return codes;
}

} // namespace

void ShowHelp(const QString& topic) {
    const std::string exe = RunningExecutable();
    const QString path =
        QString::fromStdString(FindGuide(exe, GuideLanguages(), topic.toStdString()));
    if (path.isEmpty()) {
        AfxMessageBox(MissingHelpFileMessage(exe), MsgIcon::Exclamation);
        return;
    }
    static QPointer<CHelpWindow> window;
    if (window.isNull()) {
        window = new CHelpWindow();
    }
    window->TakeInputWhile(QApplication::activeModalWidget());
    QUrl url = QUrl::fromLocalFile(path);
    if (!topic.isEmpty()) {
        url.setFragment(topic);
    }
    window->setSource(url);
    if (!topic.isEmpty()) {
        window->scrollToAnchor(topic);
    }
    window->Place(MainWindow());
    window->show();
    window->raise();
    window->activateWindow();
}

QString CommandHelpTopic(unsigned id) {
    return "cmd-" + QString::number(id);
}

QString WindowHelpTopic(unsigned templateId) {
    return "window-" + QString::number(templateId);
}

QString DialogHelpTopic(int dialogId) {
    return "dialog-" + QString::number(dialogId);
}
