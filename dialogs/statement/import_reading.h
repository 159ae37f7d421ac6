#pragma once

#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"

#include <atomic>
#include <functional>
#include <thread>

class QObject;

// Plans a long statement on a worker thread, so that the dialog stays free to
// be used and left meanwhile. Each reading has its number: a newer one stops
// the older, and only the last one started reports, on the thread of the
// context object (and not at all once it is gone).
class CStatementReading {
public:
    using Progress = std::function<void(int percent)>;
    using Done = std::function<void(ImportPlan plan)>;

    explicit CStatementReading(QObject* context) : m_context(context) {}
    ~CStatementReading();
    CStatementReading(const CStatementReading&) = delete;
    CStatementReading& operator=(const CStatementReading&) = delete;

    // Reads every row of the statement with the options. The statement and
    // the trip must not change until the reading is done or stopped.
    void Start(const CStatement& statement, const ImportOptions& options, const CKelvoraDoc& doc,
               Progress progress, Done done);
    // Stops the reading under way and waits for it; what it would still
    // report is dropped.
    void Stop();
    bool Reading() const { return m_reading; }

private:
    QObject* m_context;
    std::thread m_worker;
    std::atomic<bool> m_stop = false;
    unsigned m_generation = 0;
    bool m_reading = false;
};
