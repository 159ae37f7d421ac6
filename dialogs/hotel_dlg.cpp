#include "dialogs/hotel_dlg.h"

#include "platform/dialog/ddx.h"

namespace {

DlgTemplate HotelTemplate() {
    using D = CHotelDlg;
    return {D::IDD,
            "Hotel",
            261,
            137,
            8,
            "MS Sans Serif",
            true,
            {
                Label("Date", 6, 11),
                Label("(mm/dd/yy)", 6, 18),
                EditBox(D::IDC_DATE, 45, 6, 40, 13),
                Label("Trans Currency", 4, 33),
                CurrencyList(58, 29, 82, 90),
                Label("Amount", 20, 52),
                Label("(no commas)", 7, 63),
                EditBox(D::IDC_AMOUNT, 58, 52, 67, 13),
                Label("Proj/Client #", 88, 9),
                ProjectBox(134, 7, 33, 42),
                Label("Receipt #", 172, 9),
                EditBox(D::IDC_RECEIPT, 216, 6, 40, 13),
                Label("Hotel Name", 143, 32),
                EditBox(D::IDC_HOTEL_NAME, 191, 27, 65, 13),
                Label("Location", 152, 49),
                EditBox(D::IDC_LOCATION, 191, 44, 65, 13),
                Label("No. of Nights", 132, 66),
                EditBox(D::IDC_NIGHTS, 178, 61, 14, 13),
                Label("@", 200, 66),
                EditBox(D::IDC_PRICE, 216, 61, 40, 13),
                CounterLabel(107, 122),
                CounterBox(163, 117, 16),
                SaveButton(186, 91),
                PreviousButton(3, 116, 43),
                NextButton(58, 116, 43),
                DoneButton(206, 116),
                NewButton(4, 91),
                DeleteButton(64, 91),
                InsertButton(124, 91),
            }};
}

} // namespace

CHotelDlg::CHotelDlg(CKelvoraDoc& doc, QWidget* parent)
    : CRecordEditorDlg(doc, Category::Hotel, HotelTemplate(), IDC_DATE, parent) {}

void CHotelDlg::LoadValues(const CRecord& record) {
    const auto& r = static_cast<const CHotel&>(record);
    m_date = r.m_date;
    m_receipt = r.m_receipt;
    m_currency = r.m_currency;
    m_amount = r.m_amount;
    m_hotelName = r.m_hotelName;
    m_location = r.m_location;
    m_nights = r.m_nights;
    m_pricePerNight = r.m_pricePerNight;
    m_project = r.m_project;
}

void CHotelDlg::StoreValues(CRecord& record) const {
    auto& r = static_cast<CHotel&>(record);
    r.m_date = m_date;
    r.m_receipt = m_receipt;
    r.m_currency = m_currency;
    r.m_amount = m_amount;
    r.m_hotelName = m_hotelName;
    r.m_location = m_location;
    r.m_nights = m_nights;
    r.m_pricePerNight = m_pricePerNight;
    r.m_project = m_project;
}

void CHotelDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_AMOUNT, m_amount);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_DATE, m_date);
    DDV_MaxChars(pDX, 9);
    DDX_Text(pDX, IDC_HOTEL_NAME, m_hotelName);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_LOCATION, m_location);
    DDV_MaxChars(pDX, 20);
    DDX_Text(pDX, IDC_NIGHTS, m_nights);
    DDV_MaxChars(pDX, 3);
    DDX_Text(pDX, IDC_PRICE, m_pricePerNight);
    DDV_MaxChars(pDX, 10);
    DDX_Text(pDX, IDC_RECEIPT, m_receipt);
    DDX_Text(pDX, IDC_EDITOR_COUNTER, m_counter);
    DDX_CBString(pDX, IDC_EDITOR_CURRENCY, m_currency);
    DDX_CBString(pDX, IDC_EDITOR_PROJECT, m_project);
}
