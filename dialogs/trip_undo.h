#pragma once

#include "model/trip/trip_history.h"

#include <QUndoStack>
#include <cstdint>
#include <optional>
#include <vector>

class CKelvoraDoc;

// The undo stack of one open trip, shared by all its windows: every change
// made through AsOneUndoStep or CRecordUndoStep is a command on it. Undoing
// or redoing redraws the trip's windows and sets the modified mark by what the
// trip file would hold: back at the saved state the mark is cleared, and
// saving writes the file byte for byte as it was.
class CTripUndoStack final : public CTripHistory {
public:
    // The oldest steps go past this many.
    static constexpr int kLimit = 1000;

    explicit CTripUndoStack(CKelvoraDoc& doc);
    ~CTripUndoStack() override;
    CTripUndoStack(const CTripUndoStack&) = delete;
    CTripUndoStack& operator=(const CTripUndoStack&) = delete;

    void Add(const std::string& text, std::unique_ptr<CTripChange> change) override;
    void MarkClean() override;
    bool Reset() override;

    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    // What Undo and Redo would take back or do again ("Delete Meals record
    // 03/05/96"); empty when there is nothing.
    QString UndoText() const { return m_stack.undoText(); }
    QString RedoText() const { return m_stack.redoText(); }
    void Undo();
    void Redo();
    const QUndoStack& Stack() const { return m_stack; }

    // The steps made between these two belong to one run of an editor that
    // recalculates the trip when it closes. Undoing or redoing to a state
    // inside the run, which was never recalculated, recalculates it.
    void BeginRecalculatedRun();
    void EndRecalculatedRun();

private:
    // Whether the steps at index a and b belong to the same recalculated run.
    bool SameRun(int a, int b) const;
    // After the step at index moved was undone or redone.
    void AfterMove(int moved, bool recalculate);

    CKelvoraDoc& m_doc;
    QUndoStack m_stack;
    // The trip file's bytes when the trip was last clean; none when it never
    // was or the file could not hold the trip.
    std::optional<std::vector<std::uint8_t>> m_clean;
    int m_runs = 0;
    int m_run = 0; // the run steps are added to now; 0 for none
};
