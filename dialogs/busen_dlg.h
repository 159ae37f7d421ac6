#pragma once

#include "dialogs/described_editor.h"

// The Business Entertainment editor, dialog 118.
class CBusenDlg : public CDescribedEditorDlg {
    Q_OBJECT
public:
    enum : int { IDD = 118 };

    explicit CBusenDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
