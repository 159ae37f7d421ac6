#include "dialogs/hotel_dlg.h"

namespace {

using D = CHotelDlg;

// The controls in the order values and controls are exchanged.
const EditorBox<CHotel> kBoxes[] = {
    {D::IDC_AMOUNT, BoxKind::Amount, &CHotel::m_amount, 20},
    {D::IDC_DATE, BoxKind::Text, &CHotel::m_date, 9},
    {D::IDC_HOTEL_NAME, BoxKind::Text, &CHotel::m_hotelName, 20},
    {D::IDC_LOCATION, BoxKind::Text, &CHotel::m_location, 20},
    {D::IDC_NIGHTS, BoxKind::Text, &CHotel::m_nights, 3},
    {D::IDC_PRICE, BoxKind::Text, &CHotel::m_pricePerNight, 10},
    {D::IDC_RECEIPT, BoxKind::Text, &CHotel::m_receipt, 15},
    {IDC_EDITOR_COUNTER, BoxKind::Counter, nullptr},
    {IDC_EDITOR_CURRENCY, BoxKind::List, &CHotel::m_currency},
    {IDC_EDITOR_PROJECT, BoxKind::Combo, &CHotel::m_project, 2},
};

DlgTemplate HotelTemplate() {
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
                Named(EditBox(D::IDC_PRICE, 216, 61, 40, 13), "Price per Night"),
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
    : CRecordEditorFor(doc, Category::Hotel, HotelTemplate(), IDC_DATE, kBoxes,
                       &CHotel::m_hotelName, parent) {}
