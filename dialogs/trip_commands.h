#pragma once

#include "dialogs/receipt_record.h"
#include "dialogs/trip_undo.h"
#include "model/trip/category.h"
#include "platform/base/cmd_target.h"

class CKelvoraDoc;

// The Data menu and Sort by Date of one trip: the record editors, Names/Rates,
// mileage and per diem, the receipts and sorting; the import and export of its
// transactions as CSV; and Edit > Undo and Redo, on the trip's one undo stack.
class CTripCommands : public CCmdTarget {
public:
    explicit CTripCommands(CKelvoraDoc& doc);

    void OnDataTransport() { RunEditor(Category::Transportation); }
    void OnDataHotel() { RunEditor(Category::Hotel); }
    void OnDataMeals() { RunEditor(Category::Meals); }
    void OnDataOther() { RunEditor(Category::Other); }
    void OnDataBusent() { RunEditor(Category::Entertainment); }
    void OnDataNamesrates();
    void OnDataReceipts();
    void OnDataReceiptRecord();
    void OnSortDate();

    CTripUndoStack& UndoStack() { return m_undo; }
    // What New record from receipt... asks of the desktop, replaceable for tests.
    ReceiptRecordHooks& ReceiptHooks() { return m_receiptHooks; }

private:
    // Opens the category's editor at its first record and recalculates once
    // it has closed, however it closed.
    void RunEditor(Category c);

    CKelvoraDoc& m_doc;
    CTripUndoStack m_undo;
    ReceiptRecordHooks m_receiptHooks = DesktopReceiptRecordHooks();
};
