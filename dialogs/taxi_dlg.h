#pragma once

#include "dialogs/editor_table.h"

// The Transport editor, dialog 102.
class CTaxiDlg : public CRecordEditorFor<CTaxi> {
public:
    enum : int {
        IDD = 102,
        IDC_DATE = 1000,
        IDC_RECEIPT = 1001,
        IDC_FROM = 1003,
        IDC_TO = 1004,
        IDC_AMOUNT = 1005,
        IDC_MODE = 1006,
    };

    explicit CTaxiDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);
};
