#include "dialogs/trip_commands.h"

#include "dialogs/claim_commands.h"
#include "dialogs/rates_dlg.h"
#include "dialogs/receipts_dlg.h"
#include "dialogs/record_editor_factory.h"
#include "dialogs/statement/statement_commands.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_header.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"

#include <QApplication>

namespace {

// "&Undo Delete Meals record 03/05/96": the step's name never gives a mnemonic.
std::string MenuText(const char* verb, const QString& step) {
    QString name = step;
    return (QString(verb) + ' ' + name.replace('&', "&&")).toStdString();
}

} // namespace

CTripCommands::CTripCommands(CKelvoraDoc& doc) : m_doc(doc), m_undo(doc) {
    OnCommand(ID_DATA_TRANSPORT, [this] { OnDataTransport(); });
    OnCommand(ID_DATA_HOTEL, [this] { OnDataHotel(); });
    OnCommand(ID_DATA_MEALS, [this] { OnDataMeals(); });
    OnCommand(ID_DATA_OTHER, [this] { OnDataOther(); });
    OnCommand(ID_DATA_BUSENT, [this] { OnDataBusent(); });
    OnCommand(ID_DATA_NAMESRATES, [this] { OnDataNamesrates(); });
    OnCommand(ID_DATA_RECEIPTS, [this] { OnDataReceipts(); });
    OnCommand(ID_DATA_RECEIPT_RECORD, [this] { OnDataReceiptRecord(); });
    OnCommand(ID_DATA_MILEAGE, [this] { AddMileageToTrip(m_doc); });
    OnCommand(ID_DATA_PER_DIEM, [this] { AddPerDiemToTrip(m_doc); });
    OnCommand(ID_SORT_DATE, [this] { OnSortDate(); });
    OnCommand(ID_FILE_IMPORT, [this] { ImportTransactions(m_doc); });
    OnCommand(ID_FILE_EXPORT_CSV, [this] { ExportCsv(m_doc); });
    OnCommand(ID_EDIT_UNDO, [this] { m_undo.Undo(); });
    OnCommand(ID_EDIT_REDO, [this] { m_undo.Redo(); });
    OnUpdateCommand(ID_EDIT_UNDO, [this](CCmdUI* ui) {
        ui->Enable(m_undo.CanUndo());
        if (m_undo.CanUndo()) {
            ui->SetText(MenuText("&Undo", m_undo.UndoText()));
        }
    });
    OnUpdateCommand(ID_EDIT_REDO, [this](CCmdUI* ui) {
        ui->Enable(m_undo.CanRedo());
        if (m_undo.CanRedo()) {
            ui->SetText(MenuText("&Redo", m_undo.RedoText()));
        }
    });
}

void CTripCommands::RunEditor(Category c) {
    auto editor = MakeRecordEditor(m_doc, c);
    editor->OpenAt(0);
    m_undo.BeginRecalculatedRun();
    editor->DoModal();
    m_undo.EndRecalculatedRun();
    m_doc.RecalcTotals();
}

void CTripCommands::OnDataNamesrates() {
    CRatesDlg dlg;
    // A trip whose names and rates were never entered opens the dialog with
    // its own blank values.
    if (!HeaderNeverSet(m_doc)) {
        dlg.m_header = HeaderOf(m_doc);
    }
    dlg.m_trip = &m_doc;
    const TripHeader shown = dlg.m_header;
    // Cancel, and OK on what the dialog showed, leave the trip as it was.
    if (dlg.DoModal() != IDOK || dlg.m_header == shown) {
        return;
    }
    // The names, the rates and their restatement against the base currency
    // are one step.
    AsOneUndoStep(m_doc, "Names/Rates", [&] {
        StoreHeader(dlg.m_header, m_doc);
        if (!m_doc.NormalizeRates()) {
            m_doc.SetModifiedFlag();
        }
    });
}

void CTripCommands::OnSortDate() {
    AsOneUndoStep(m_doc, "Sort by Date", [this] { m_doc.OnSortDate(); });
}

void CTripCommands::OnDataReceipts() {
    CReceiptsDlg dlg(m_doc);
    dlg.m_receiptHooks = m_receiptHooks;
    dlg.DoModal();
}

void CTripCommands::OnDataReceiptRecord() {
    NewRecordFromReceipt(m_doc, QApplication::activeWindow(), m_receiptHooks);
}
