// A test that meets a message box it does not answer. It must fail within
// seconds with the box's text, not wait for ctest's timeout: ctest passes it
// only on that failure's line.
#include "platform/dialog/message_box.h"

#include <QTest>

class GuardProbe : public QObject {
    Q_OBJECT
private slots:
    void aBoxNobodyAnswers() {
        AfxMessageBox("Unexpected file format.");
        QVERIFY(true);
    }
};

QTEST_MAIN(GuardProbe)
#include "guard_probe.moc"
