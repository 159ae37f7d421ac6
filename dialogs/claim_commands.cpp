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

std::string Tr(const char* text) {
    return QCoreApplication::translate("ClaimCommands", text).toStdString();
}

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
    AsOneUndoStep(doc, Tr(QT_TRANSLATE_NOOP("ClaimCommands", "Add Mileage")),
                  [&] { problem = AddMileage(doc, dlg.m_claim); });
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
    AsOneUndoStep(doc, Tr(QT_TRANSLATE_NOOP("ClaimCommands", "Add Per Diem")),
                  [&] { outcome = AddPerDiem(doc, dlg.m_rate, dlg.m_claim); });
    if (!outcome.problem.empty()) {
        Tell(outcome.problem, MsgIcon::Exclamation);
    } else if (outcome.added == 0) {
        std::string text = NoAllowanceText(dlg.m_rate, dlg.m_claim);
        text[0] = 'A';
        MessageBox(QApplication::activeWindow(),
                   QCoreApplication::translate("ClaimCommands", "%1: nothing was added.")
                       .arg(QString::fromStdString(text))
                       .toStdString(),
                   "Kelvora", MsgIcon::Information);
    } else if (!outcome.addedCurrency.empty()) {
        const QString currency = QStringFromCp1252(outcome.addedCurrency);
        MessageBox(QApplication::activeWindow(),
                   QCoreApplication::translate(
                       "ClaimCommands",
                       "The allowance is in %1, which the trip did not list: %1 now stands among "
                       "its currencies with the rate 0.0. Enter its rate in Names/Rates, and the "
                       "allowance is converted.")
                       .arg(currency)
                       .toStdString(),
                   "Kelvora", MsgIcon::Information);
    }
}
