#pragma once

#include "dialogs/described_editor.h"

// The Business Entertainment editor, dialog 118.
class CBusenDlg : public CDescribedEditorDlg {
public:
    enum : int { IDD = 118 };

    explicit CBusenDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);
};
