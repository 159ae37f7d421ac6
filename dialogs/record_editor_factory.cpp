#include "dialogs/record_editor_factory.h"

#include "dialogs/busen_dlg.h"
#include "dialogs/hotel_dlg.h"
#include "dialogs/meals_dlg.h"
#include "dialogs/other_dlg.h"
#include "dialogs/taxi_dlg.h"

std::unique_ptr<CRecordEditorDlg> MakeRecordEditor(CKelvoraDoc& doc, Category c, QWidget* parent) {
    switch (c) {
    case Category::Transportation:
        return std::make_unique<CTaxiDlg>(doc, parent);
    case Category::Hotel:
        return std::make_unique<CHotelDlg>(doc, parent);
    case Category::Meals:
        return std::make_unique<CMealsDlg>(doc, parent);
    case Category::Other:
        return std::make_unique<COtherDlg>(doc, parent);
    case Category::Entertainment:
        return std::make_unique<CBusenDlg>(doc, parent);
    }
    return nullptr;
}
