#include "dialogs/claim_commands.h"

#include "dialogs/mileage_dlg.h"
#include "dialogs/per_diem_dlg.h"
#include "model/allowances/mileage.h"
#include "model/trip/kelvora_doc.h"
#include "model/undo/trip_step.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/message_box.h"
#include "platform/gdi/cp1252_qt.h"

#include <QApplication>

namespace {

void Tell(const std::string& cp1252, MsgIcon icon) {
    MessageBox(QApplication::activeWindow(), QStringFromCp1252(cp1252).toStdString(), "Kelvora",
               icon);
}

} // namespace

void AddMileageToTrip(CKelvoraDoc& doc) {
    CMileageDlg dlg(doc);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    std::string problem;
    AsOneUndoStep(doc, "Add Mileage", [&] { problem = AddMileage(doc, dlg.m_claim); });
    if (!problem.empty()) {
        Tell(problem, MsgIcon::Exclamation);
    }
}

void AddPerDiemToTrip(CKelvoraDoc& doc) {
    CPerDiemDlg dlg;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    PerDiemOutcome outcome;
    AsOneUndoStep(doc, "Add Per Diem", [&] { outcome = AddPerDiem(doc, dlg.m_rate, dlg.m_claim); });
    if (!outcome.problem.empty()) {
        Tell(outcome.problem, MsgIcon::Exclamation);
    } else if (outcome.added == 0) {
        std::string text = NoAllowanceText(dlg.m_rate, dlg.m_claim);
        text[0] = 'A';
        MessageBox(QApplication::activeWindow(), text + ": nothing was added.", "Kelvora",
                   MsgIcon::Information);
    } else if (!outcome.addedCurrency.empty()) {
        Tell("The allowance is in " + outcome.addedCurrency +
                 ", which the trip did not list: " + outcome.addedCurrency +
                 " now stands among its currencies with the rate 0.0. Enter its rate in "
                 "Names/Rates, and the allowance is converted.",
             MsgIcon::Information);
    }
}
