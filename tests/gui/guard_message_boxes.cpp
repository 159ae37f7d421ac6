// A message box that no test answers keeps its test waiting until ctest's
// timeout. Every GUI test program watches for one instead: a box still up
// after a few seconds fails the test that is running, naming the box's text,
// and is closed so that the test goes on to its end.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Tests answer the boxes they expect within a few hundredths of a second.
constexpr qint64 kGraceMs = 3000;
constexpr int kLookMs = 100;

struct Watched {
    QPointer<QMessageBox> box;
    QElapsedTimer since;
};

void Look(Watched& watched) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != watched.box) {
        watched.box = box;
        watched.since.start();
        return;
    }
    if (box == nullptr || watched.since.elapsed() < kGraceMs) {
        return;
    }
    const QString what =
        QString("a message box nobody expected: \"%1\": %2").arg(box->windowTitle(), box->text());
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    watched.box = nullptr;
    box->reject();
}

void StartWatching() {
    // The event loop is not running yet while the application is being made.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto* timer = new QTimer(QCoreApplication::instance());
            auto watched = std::make_shared<Watched>();
            QObject::connect(timer, &QTimer::timeout, [watched] { Look(*watched); });
            timer->start(kLookMs);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatching)
