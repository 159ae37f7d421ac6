#pragma once

#include "model/translatable.h"
#include "model/trip/document.h"
#include "model/trip/trip.h"

#include <string>

class CTripHistory;
class CTripHost;

// The trip's messages to the user; the program shows them in the user's
// language (context "CKelvoraDoc").
inline const std::string kWarnRates = KELVORA_TR_NOOP(
    "CKelvoraDoc", "Have you entered exchange rates for all transaction currencies?");
inline const std::string kWarnBaseCurrency =
    KELVORA_TR_NOOP("CKelvoraDoc", "The BASE CURRENCY must be one of the ten on the list!");
inline const std::string kWarnBaseRate =
    KELVORA_TR_NOOP("CKelvoraDoc", "The BASE CURRENCY has no rate yet: enter its rate first!");
inline const std::string kUndoForgotten = KELVORA_TR_NOOP(
    "CKelvoraDoc",
    "The trip was read again from its file: the changes made before can no longer be undone.");

// One open trip: everything the trip file stores (CTrip), the selected
// project/client, and the trip's own commands.
class CKelvoraDoc : public CDocument, public CTrip {
public:
    CKelvoraDoc() = default;
    ~CKelvoraDoc() override;

    bool OnNewDocument() override;
    void DeleteContents() override;
    FileResult ReadFile(const std::string& path) override;
    FileResult WriteFile(const std::string& path) const override;
    void OnSaved() override;
    // Save As takes the receipts along to the new file's folder, after the
    // receipts of a trip it replaced went to the trash.
    std::string OnSavedAs(const std::string& previousPath) override;

    // Converts every record, rebuilds the subtotals and the grand total, warns
    // once per category about unlisted currencies, and redraws the views.
    void RecalcTotals();
    // Restates the rates against the base currency (a base rate of exactly 1
    // leaves every rate as it stands) and recalculates; warns and changes
    // nothing when the base currency is not one of the ten names or its rate
    // is not a positive number. Returns false in those cases.
    bool NormalizeRates();
    // Puts each category into date order.
    void OnSortDate();

    // The user interface the trip talks to; may be null (then there is no
    // active view, and the title dialog is not shown).
    void SetHost(CTripHost* host) { m_host = host; }
    CTripHost* GetHost() const { return m_host; }

    // The trip's undo steps; null where nothing keeps any (kelvora-cli).
    // Changes become steps through AsOneUndoStep and CRecordUndoStep
    // (model/undo/trip_step.h).
    void SetHistory(CTripHistory* history) { m_history = history; }
    CTripHistory* GetHistory() const { return m_history; }
    // After the trip was read again from its file into this open trip: the
    // undo steps belong to the trip as it was before and are forgotten, and
    // the status bar says so when there were any. ReadFile calls it; whoever
    // replaces the trip's contents from its file by other means calls it too.
    void OnReloadedFromDisk();

    std::string m_selectedProject; // "1" to "5"; not stored in the file

private:
    CTripHost* m_host = nullptr;
    CTripHistory* m_history = nullptr;
};
