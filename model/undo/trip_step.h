#pragma once

#include "model/trip/category.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class CKelvoraDoc;
class CRecordRangeChange;
class CTrip;
class CTripHistory;

// Runs change on the trip and makes all it did one undo step named text
// (UTF-8, as the Edit menu shows it after "Undo "), provided it changed what
// the trip file stores. The trip is kept whole before the change, so any
// change can use it: an import, a sort, Names/Rates with its recalculation.
// Where the trip keeps no undo steps, it only runs change.
//
//     AsOneUndoStep(doc, "Import Transactions", [&] { AddToTrip(...); doc.RecalcTotals(); });
void AsOneUndoStep(CKelvoraDoc& doc, const std::string& text, const std::function<void()>& change);

// An undo step for a change confined to a run of records of one category,
// which keeps only those records and the derived values, however long the
// trip: made before the change with the run as it is, done after it with
// what the run has become.
//
//     CRecordUndoStep step(doc, Category::Meals, index, 1);   // delete index
//     list.erase(...);
//     step.Done("Delete Meals record 03/05/96", 0);
class CRecordUndoStep {
public:
    CRecordUndoStep(CKelvoraDoc& doc, Category c, std::size_t first, std::size_t count);
    ~CRecordUndoStep();
    CRecordUndoStep(const CRecordUndoStep&) = delete;
    CRecordUndoStep& operator=(const CRecordUndoStep&) = delete;

    // The run now holds countAfter records; nothing is kept when the change
    // left the trip as it was.
    void Done(const std::string& text, std::size_t countAfter);

private:
    CKelvoraDoc& m_doc;
    std::unique_ptr<CRecordRangeChange> m_change;
};

// One undo step for a change the user makes in several moves that would each
// be a step of their own (a record added, saved in its editor, saved again):
// the trip is kept whole when it is made, the moves make no steps until Done,
// and Done makes all that changed one step named text. Without Done (the user
// gave the change up) no step is made. Where the trip keeps no undo steps, it
// does nothing.
//
//     CGatheredUndoStep step(doc);
//     /* add a record, let the user edit and save it */
//     step.Done("New Meals record from receipt 03/05/96");
class CGatheredUndoStep {
public:
    explicit CGatheredUndoStep(CKelvoraDoc& doc);
    ~CGatheredUndoStep();
    CGatheredUndoStep(const CGatheredUndoStep&) = delete;
    CGatheredUndoStep& operator=(const CGatheredUndoStep&) = delete;

    void Done(const std::string& text);

private:
    // Gives the trip its undo steps back.
    void Resume();

    CKelvoraDoc& m_doc;
    CTripHistory* m_history;
    std::unique_ptr<CTrip> m_before;
};
