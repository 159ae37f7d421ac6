/*
 * Adds only a dialog id and constructor; control ids are inherited.
 */
#pragma once

#include "dialogs/described_editor.h"

// The Other editor, dialog 108.
class COtherDlg : public CDescribedEditorDlg {
public:
    enum : int { IDD = 108 };

    explicit COtherDlg(CKelvoraDoc& doc, QWidget* parent = nullptr);
};
