#pragma once

#include "dialogs/record_editor.h"

#include <memory>

// The record editor of a category: CTaxiDlg, CHotelDlg, CMealsDlg, COtherDlg
// or CBusenDlg.
std::unique_ptr<CRecordEditorDlg> MakeRecordEditor(CKelvoraDoc& doc, Category c,
                                                   QWidget* parent = nullptr);
