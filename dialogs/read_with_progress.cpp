#include "dialogs/read_with_progress.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <memory>

std::optional<ReceiptReading> ReadWithProgress(QWidget* parent, const std::string& fileName,
                                               const ReceiptReader& read) {
    QProgressDialog progress(QString::fromStdString("Reading " + fileName + "..."),
                             QStringLiteral("Cancel"), 0, 100, parent);
    progress.setWindowTitle(QStringLiteral("Reading Receipt"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(0);
    progress.setValue(0);

    // The reading never outlives the window: it is waited for below. What it
    // reports is posted to the window, which drops what arrives too late.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    QProgressDialog* window = &progress;
    ReadingWatch watch;
    watch.stopped = [stop] { return stop->load(); };
    watch.progress = [window](int percent) {
        QMetaObject::invokeMethod(
            window, [window, percent] { window->setValue(percent); }, Qt::QueuedConnection);
    };
    QFutureWatcher<ReceiptReading> done;
    QObject::connect(&done, &QFutureWatcher<ReceiptReading>::finished, &progress,
                     [&progress] { progress.done(QDialog::Accepted); });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [stop] { *stop = true; });
    done.setFuture(QtConcurrent::run([read, watch] { return read(watch); }));
    // Only the reading's end accepts the window; Cancel, Escape and the
    // close box reject it, and the reading then stops at its next word.
    if (progress.exec() != QDialog::Accepted) {
        *stop = true;
    }
    done.waitForFinished();
    const ReceiptReading reading = done.result();
    if (*stop || reading.stopped) {
        return std::nullopt;
    }
    return reading;
}
