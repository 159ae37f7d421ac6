#include "dialogs/read_with_progress.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <memory>

namespace {

// What the reading's thread and the window share: nothing else of the
// window's is touched by the reading, which may outlive it once cancelled.
struct Shared {
    std::atomic<bool> stop{false};
    std::atomic<int> percent{0};
};

constexpr int kShowProgressEveryMs = 100;

} // namespace

std::optional<ReceiptReading> ReadWithProgress(QWidget* parent, const std::string& fileName,
                                               const ReceiptReader& read) {
    QProgressDialog progress(QString::fromStdString("Reading " + fileName + "..."),
                             QStringLiteral("Cancel"), 0, 100, parent);
    progress.setWindowTitle(QStringLiteral("Reading Receipt"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 48);
    progress.setValue(0);

    auto shared = std::make_shared<Shared>();
    ReadingWatch watch;
    watch.stopped = [shared] { return shared->stop.load(); };
    watch.progress = [shared](int percent) { shared->percent = percent; };
    QTimer shown;
    shown.setInterval(kShowProgressEveryMs);
    QObject::connect(&shown, &QTimer::timeout, &progress,
                     [&progress, shared] { progress.setValue(shared->percent.load()); });
    shown.start();
    QFutureWatcher<ReceiptReading> done;
    QObject::connect(&done, &QFutureWatcher<ReceiptReading>::finished, &progress,
                     [&progress] { progress.done(QDialog::Accepted); });
    done.setFuture(QtConcurrent::run([read, watch] { return read(watch); }));
    // Only the reading's end accepts the window. Cancel, Escape and the
    // close box reject it and are done with at once: the reading stops at
    // its next word, on its own, and what it read is dropped.
    if (progress.exec() != QDialog::Accepted) {
        shared->stop = true;
        return std::nullopt;
    }
    ReceiptReading reading = done.result();
    if (reading.stopped) {
        return std::nullopt;
    }
    return reading;
}
