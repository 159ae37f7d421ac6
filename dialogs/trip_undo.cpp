#include "dialogs/trip_undo.h"

#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_host.h"
#include "model/undo/trip_change.h"

// One change on the stack. The change is made before the command is pushed,
// so the push's own redo does nothing; the stack's Undo and Redo exchange it
// before they move the stack, so that a change refused can keep its place.
class CTripUndoCommand final : public QUndoCommand {
public:
    CTripUndoCommand(CKelvoraDoc& doc, const QString& text, std::unique_ptr<CTripChange> change,
                     int run)
        : QUndoCommand(text), m_doc(doc), m_change(std::move(change)), m_run(run) {}

    int Run() const { return m_run; }
    // Exchanges the change with the trip; false when it was refused.
    bool Exchange() { return m_change->Swap(m_doc); }
    const CTripChange& Change() const { return *m_change; }

    void undo() override {}
    void redo() override {}

private:
    CKelvoraDoc& m_doc;
    std::unique_ptr<CTripChange> m_change;
    int m_run;
};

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

CTripUndoCommand* CTripUndoStack::Command(int index) const {
    return dynamic_cast<CTripUndoCommand*>(const_cast<QUndoCommand*>(m_stack.command(index)));
}

void CTripUndoStack::Undo() {
    if (!m_stack.canUndo()) {
        return;
    }
    const int undone = m_stack.index() - 1;
    if (Exchanged(undone, true)) {
        m_stack.undo();
        AfterMove(SameRun(undone - 1, undone));
    }
}

void CTripUndoStack::Redo() {
    if (!m_stack.canRedo()) {
        return;
    }
    const int redone = m_stack.index();
    if (Exchanged(redone, false)) {
        m_stack.redo();
        AfterMove(SameRun(redone, redone + 1));
    }
}

bool CTripUndoStack::Exchanged(int index, bool undo) {
    CTripUndoCommand* command = Command(index);
    if (command == nullptr || command->Exchange()) {
        return true;
    }
    const std::string step = command->text().toStdString();
    const std::string refusal = command->Change().Refusal();
    CTripHost* host = m_doc.GetHost();
    if (refusal.empty()) {
        // A run of records changed outside the steps: the stack moves past
        // the step, which can never find its records again.
        if (host != nullptr) {
            host->ShowStatus(tr("\"%1\" was left as it is: the trip has changed since in a way "
                                "its undo steps do not record.")
                                 .arg(QString::fromStdString(step))
                                 .toStdString());
        }
        if (undo) {
            m_stack.undo();
        } else {
            m_stack.redo();
        }
        return false;
    }
    const bool forGood = command->Change().RefusedForGood();
    std::string text = "\"" + step + "\" cannot be " + (undo ? "undone" : "redone") +
                       (forGood ? "" : " now") + ": " + refusal +
                       " The trip and its receipt files are left as they are";
    if (forGood) {
        // Dropped from the stack, so that the steps beyond it stay in reach.
        command->setObsolete(true);
        if (undo) {
            m_stack.undo();
            text += "; the steps before it can still be undone.";
        } else {
            m_stack.redo();
            text += "; the steps after it can still be redone.";
        }
    } else {
        text += ".";
    }
    if (host != nullptr) {
        host->ShowMessage(text);
    }
    return false;
}

void CTripUndoStack::AfterMove(bool recalculate) {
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
