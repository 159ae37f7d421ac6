#include "dialogs/receipt_category_dlg.h"

#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"

#include <algorithm>

namespace {

DlgTemplate CategoryTemplate(const std::string& fileName) {
    using D = CReceiptCategoryDlg;
    DlgControl file = Label(fileName, 7, 17, 150);
    file.id = D::IDC_FILE;
    return {D::IDD,
            "New Record from Receipt",
            220,
            112,
            8,
            "MS Sans Serif",
            true,
            {
                Label("The receipt:", 7, 7),
                file,
                Label("becomes a new record of:", 7, 31),
                RadioButton(D::IDC_TRANSPORT, "&Transport", 14, 43, 100, 10, kGroup | kTabStop),
                RadioButton(D::IDC_HOTEL, "&Hotel", 14, 55, 100, 10),
                RadioButton(D::IDC_MEALS, "&Meals", 14, 67, 100, 10),
                RadioButton(D::IDC_OTHER, "&Other", 14, 79, 100, 10),
                RadioButton(D::IDC_BUSENT, "&Bus. Entertain.", 14, 91, 100, 10),
                Button(IDOK, "OK", 163, 7, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 163, 25),
            }};
}

} // namespace

CReceiptCategoryDlg::CReceiptCategoryDlg(const std::string& fileName, QWidget* parent)
    : CDialog(CategoryTemplate(fileName), parent) {}

Category CReceiptCategoryDlg::Chosen() const {
    return m_choice >= 0 && m_choice < static_cast<int>(kAllCategories.size())
               ? kAllCategories[static_cast<std::size_t>(m_choice)]
               : Category::Meals;
}

void CReceiptCategoryDlg::Choose(Category c) {
    m_choice = static_cast<int>(std::find(kAllCategories.begin(), kAllCategories.end(), c) -
                                kAllCategories.begin());
}

void CReceiptCategoryDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_TRANSPORT, m_choice);
}
