#include "model/kelvora_doc.h"
#include "model/sort_by_date.h"

void CKelvoraDoc::OnSortDate() {
    for (Category c : kAllCategories) {
        SortByDate(List(c));
    }
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}
