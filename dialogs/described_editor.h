#pragma once

#include "dialogs/editor_table.h"

// What the Other and Business Entertainment editors share: their records have
// the same fields, a description in place of a category's own fields.
class CDescribedEditorDlg : public CRecordEditorFor<CDescribedRecord> {
public:
    enum : int {
        IDC_DATE = 1017,
        IDC_RECEIPT = 1018,
        IDC_AMOUNT = 1023,
        IDC_DESCRIPTION = 1038,
    };

protected:
    using CRecordEditorFor::CRecordEditorFor;
};

// The Description box: several lines, Enter starts a new line.
DlgControl DescriptionBox(int x, int y, int cx, int cy);
