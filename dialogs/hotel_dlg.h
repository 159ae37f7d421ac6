/*
 * Declares the hotel editor, which adds only its control IDs and constructor; loading, storing and
 * exchanging values come from CRecordEditorFor.
 */
#pragma once

#include "dialogs/editor_table.h"

// The Hotel editor, dialog 104.
class CHotelDlg : public CRecordEditorFor<CHotel> {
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
};
