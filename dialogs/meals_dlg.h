/*
 * Binds the shared record editor to CMeals and numbers the controls particular to meals; currency,
 * project and counter use the editors' common ids.
 */
#pragma once

#include "dialogs/editor_table.h"

// The Meals editor, dialog 106.
class CMealsDlg : public CRecordEditorFor<CMeals> {
public:
    enum : int {
        IDD = 106,
        IDC_DATE = 1017,
        IDC_RECEIPT = 1018,
        IDC_AMOUNT = 1023,
        IDC_ESTAB_NAME = 1028,
        IDC_MEAL_TYPE = 1030,
    };

    explicit CMealsDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);
};
