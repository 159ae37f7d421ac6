/*
 * Sorts each category's list on its own, then tells every view.
 */
#include "model/trip/kelvora_doc.h"
#include "model/trip/sort_by_date.h"

void CKelvoraDoc::OnSortDate() {
    for (Category c : kAllCategories) {
        SortByDate(List(c));
    }
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}
