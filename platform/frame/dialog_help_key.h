#pragma once

#include <QObject>
#include <QString>

class QWidget;

// F1 in a dialog opens the guide where it tells of that dialog: the
// program's dialogs at their template's topic, the standard file, font and
// print dialogs, Print Setup and the message boxes at the guide's parts on
// files, fonts, printing and messages, a dialog opened from one of these at
// the topic of the one that opened it.
class CDialogHelpKey : public QObject {
    Q_OBJECT
public:
    // Watches the keys of every window of the application while it lives.
    CDialogHelpKey();
    ~CDialogHelpKey() override;

    // The topic of the dialog that window is; empty for a window that is no
    // modal dialog.
    static QString TopicOf(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
