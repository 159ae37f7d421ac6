/*
 * Plans a statement on a worker thread and hands percentages and the finished plan back as queued
 * calls on the context object's thread. The worker carries a copy of the generation it was started
 * with, and a call whose generation is no longer current does nothing. Stop ends the worker
 * through the flag it polls at each progress call.
 */
#include "dialogs/statement/import_reading.h"

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <memory>

CStatementReading::~CStatementReading() {
    Stop();
}

void CStatementReading::Stop() {
    if (m_worker.joinable()) {
        m_stop = true;
        m_worker.join();
    }
    ++m_generation; // a plan still on its way is shown no more
    m_reading = false;
}

void CStatementReading::Start(const CStatement& statement, const ImportOptions& options,
                              const CKelvoraDoc& doc, Progress progress, Done done) {
    // Assigning over a std::thread that is still joinable, even a finished one, ends the program,
    // so the last worker is joined first.
    Stop();
    m_reading = true;
    m_stop = false;
    const unsigned generation = m_generation;
    m_worker = std::thread([this, &statement, &doc, options, generation,
                            progress = std::move(progress), done = std::move(done)] {
        int shown = -1;
        std::optional<ImportPlan> plan =
            statement.Plan(options, doc, [&](std::size_t read, std::size_t total) {
                // Only a new whole percent is posted: 500 of 20000 gives 2, and nothing more is
                // sent until 600 gives 3. A total of 0 is divided as 1.
                const int percent = static_cast<int>(read * 100 / std::max<std::size_t>(total, 1));
                if (percent != shown) {
                    shown = percent;
                    QMetaObject::invokeMethod(
                        m_context,
                        [this, percent, generation, progress] {
                            if (generation == m_generation) {
                                progress(percent);
                            }
                        },
                        Qt::QueuedConnection);
                }
                return !m_stop;
            });
        if (!plan) {
            return;
        }
        auto result = std::make_shared<ImportPlan>(std::move(*plan));
        QMetaObject::invokeMethod(
            m_context,
            [this, result, generation, done] {
                if (generation == m_generation) {
                    // Cleared first, so that done already finds Reading() false.
                    m_reading = false;
                    done(std::move(*result));
                }
            },
            Qt::QueuedConnection);
    });
}
