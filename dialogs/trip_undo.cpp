#include "dialogs/trip_undo.h"

#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_host.h"
#include "model/undo/trip_change.h"

namespace {

// One change on the stack. The change is made before the command is pushed,
// so the push's own redo does nothing.
class CTripUndoCommand final : public QUndoCommand {
public:
    CTripUndoCommand(CKelvoraDoc& doc, const QString& text, std::unique_ptr<CTripChange> change,
                     int run)
        : QUndoCommand(text), m_doc(doc), m_change(std::move(change)), m_run(run) {}

    int Run() const { return m_run; }
    // Whether the last undo or redo found the trip changed past it.
    bool Failed() const { return m_failed; }

    void undo() override { m_failed = !m_change->Swap(m_doc); }
    void redo() override {
        m_failed = m_pushed && !m_change->Swap(m_doc);
        m_pushed = true;
    }

private:
    CKelvoraDoc& m_doc;
    std::unique_ptr<CTripChange> m_change;
    int m_run;
    bool m_pushed = false;
    bool m_failed = false;
};

} // namespace

CTripUndoStack::CTripUndoStack(CKelvoraDoc& doc) : m_doc(doc) {
    m_stack.setUndoLimit(kLimit);
    m_doc.SetHistory(this);
    m_clean = FileBytesOf(m_doc);
}

CTripUndoStack::~CTripUndoStack() {
    if (m_doc.GetHistory() == this) {
        m_doc.SetHistory(nullptr);
    }
}

void CTripUndoStack::Add(const std::string& text, std::unique_ptr<CTripChange> change) {
    m_stack.push(
        new CTripUndoCommand(m_doc, QString::fromStdString(text), std::move(change), m_run));
}

void CTripUndoStack::MarkClean() {
    m_clean = FileBytesOf(m_doc);
    m_stack.setClean();
}

bool CTripUndoStack::Reset() {
    const bool hadSteps = m_stack.count() > 0;
    m_stack.clear();
    MarkClean();
    return hadSteps;
}

void CTripUndoStack::BeginRecalculatedRun() {
    m_run = ++m_runs;
}

void CTripUndoStack::EndRecalculatedRun() {
    m_run = 0;
}

bool CTripUndoStack::SameRun(int a, int b) const {
    if (a < 0 || b < 0 || a >= m_stack.count() || b >= m_stack.count()) {
        return false;
    }
    const auto* first = dynamic_cast<const CTripUndoCommand*>(m_stack.command(a));
    const auto* second = dynamic_cast<const CTripUndoCommand*>(m_stack.command(b));
    return first != nullptr && second != nullptr && first->Run() != 0 &&
           first->Run() == second->Run();
}

void CTripUndoStack::Undo() {
    if (m_stack.canUndo()) {
        const int undone = m_stack.index() - 1;
        m_stack.undo();
        AfterMove(undone, SameRun(undone - 1, undone));
    }
}

void CTripUndoStack::Redo() {
    if (m_stack.canRedo()) {
        const int redone = m_stack.index();
        m_stack.redo();
        AfterMove(redone, SameRun(redone, redone + 1));
    }
}

void CTripUndoStack::AfterMove(int moved, bool recalculate) {
    const auto* command = dynamic_cast<const CTripUndoCommand*>(m_stack.command(moved));
    if (command != nullptr && command->Failed()) {
        if (CTripHost* host = m_doc.GetHost()) {
            host->ShowStatus("\"" + command->text().toStdString() +
                             "\" was left as it is: the trip has changed since in a way its "
                             "undo steps do not record.");
        }
        return;
    }
    if (recalculate) {
        // Its totals as the run's closing would have made them.
        m_doc.RecalcTotals();
    }
    // The stack's own clean mark is lost once the oldest steps are dropped
    // past the limit, and a change made outside any step would fool it: the
    // file's bytes decide.
    m_doc.SetModifiedFlag(!m_clean || FileBytesOf(m_doc) != m_clean);
    if (CTripHost* host = m_doc.GetHost()) {
        host->InvalidateActiveView();
    }
    m_doc.UpdateAllViews(nullptr);
}
