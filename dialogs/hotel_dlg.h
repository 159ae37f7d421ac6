#pragma once

#include "dialogs/record_editor.h"

// The Hotel editor, dialog 104.
class CHotelDlg : public CRecordEditorDlg {
    Q_OBJECT
public:
    enum : int {
        IDD = 104,
        IDC_DATE = 1017,
        IDC_RECEIPT = 1018,
        IDC_HOTEL_NAME = 1019,
        IDC_LOCATION = 1020,
        IDC_NIGHTS = 1021,
        IDC_PRICE = 1022,
        IDC_AMOUNT = 1023,
    };

    explicit CHotelDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);

    void LoadValues(const CRecord& record) override;
    void StoreValues(CRecord& record) const override;

    std::string m_amount, m_date, m_hotelName, m_location, m_nights, m_pricePerNight, m_receipt,
        m_currency, m_project;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
