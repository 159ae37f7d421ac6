#include "dialogs/receipt_number_dlg.h"

#include "model/receipt_folder.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"
#include "platform/dialog/message_box.h"

namespace {

DlgTemplate NumberTemplate() {
    using D = CReceiptNumberDlg;
    return {D::IDD,
            "Receipt Number",
            220,
            66,
            8,
            "MS Sans Serif",
            true,
            {
                Label("The receipt is filed under the transaction's receipt number,", 7, 7),
                Label("which is also stored with the transaction.", 7, 16),
                Label("Receipt &#:", 7, 33, 40),
                EditBox(D::IDC_NUMBER, 50, 31, 100, 13),
                Button(IDOK, "OK", 163, 7, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 163, 25),
            }};
}

} // namespace

CReceiptNumberDlg::CReceiptNumberDlg(QWidget* parent) : CDialog(NumberTemplate(), parent) {}

void CReceiptNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_NUMBER, m_number);
    if (pDX->m_bSaveAndValidate && !UsableAsReceiptName(pDX->LastText())) {
        MessageBox(this,
                   "A receipt number names the receipt's file: it cannot be blank, begin with "
                   "\".\", hold a \"/\" or a line break, or be too long for a file name.",
                   "Kelvora", MsgIcon::Exclamation);
        pDX->Fail();
    }
}
