#include "platform/help/help.h"

#include "platform/dialog/message_box.h"
#include "platform/help/help_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

void ShowHelp(const QString& topic) {
    const QString path = QString::fromStdString(FindHelpFile());
    if (!QFileInfo::exists(path)) {
        AfxMessageBox("Cannot find the help file " + path.toStdString() + ".",
                      MsgIcon::Exclamation);
        return;
    }
    static QPointer<QTextBrowser> window;
    if (window.isNull()) {
        window = new QTextBrowser();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running after its
        // main window has closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setWindowTitle("Kelvora Help");
        window->setOpenExternalLinks(true);
        window->resize(640, 520);
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!topic.isEmpty()) {
        url.setFragment(topic);
    }
    window->setSource(url);
    if (!topic.isEmpty()) {
        window->scrollToAnchor(topic);
    }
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
