/*
 * Lays out the receipt number box and lets its text through on OK only if it can name a file, so
 * code that gets IDOK can use m_number without testing it again.
 */
#include "dialogs/receipt_number_dlg.h"

#include "model/receipts/receipt_folder.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/message_box.h"

namespace {

DlgTemplate NumberTemplate() {
    using D = CReceiptNumberDlg;
    return {D::IDD,
            "Receipt Number",
            220,
            75,
            8,
            "MS Sans Serif",
            true,
            {
                Label("The receipt is filed under the", 7, 7),
                Label("transaction's receipt number, which", 7, 16),
                Label("is stored with the transaction too.", 7, 25),
                Label("Receipt &#:", 7, 42, 40),
                EditBox(D::IDC_NUMBER, 50, 40, 100, 13),
                Button(IDOK, "OK", 163, 7, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 163, 25),
            }};
}

} // namespace

CReceiptNumberDlg::CReceiptNumberDlg(QWidget* parent) : CDialog(NumberTemplate(), parent) {}

void CReceiptNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_NUMBER, m_number);
    // Runs only on the way out of the boxes. On the way in an unusable number passes, which lets
    // CReceiptsDlg show a record's faulty number for correction. The test reads the text DDX_Text
    // has just exchanged, so it has to follow it.
    if (pDX->m_bSaveAndValidate && !UsableAsReceiptName(pDX->LastText())) {
        MessageBox(this,
                   "A receipt number names the receipt's file: it cannot be blank, begin with "
                   "\".\", hold a \"/\" or a line break, or be too long for a file name.",
                   "Kelvora", MsgIcon::Exclamation);
        pDX->Fail();
    }
}
