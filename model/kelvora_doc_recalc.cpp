#include "model/convert.h"
#include "model/kelvora_doc.h"
#include "model/trip_host.h"

void CKelvoraDoc::RecalcTotals() {
    if (m_host == nullptr || !m_host->HasActiveView()) {
        return;
    }
    const CConvert convert;
    m_subtotals.fill("0.0");
    m_grandTotal = "0.0";
    for (Category c : kAllCategories) {
        std::string& subtotal = Subtotal(c);
        for (const auto& record : List(c)) {
            // A name that stands in several slots converts with its first slot
            // only, so that no record is added twice.
            if (const std::optional<std::size_t> slot = FindCurrencySlot(record->m_currency)) {
                record->m_baseAmount = convert.ToBase(record->m_amount, m_rates[*slot]);
                subtotal = convert.Add(subtotal, record->m_baseAmount);
            } else if (record->m_amount != kBlank) {
                // The rest of this category keeps what it had; one warning each.
                m_host->ShowWarning(kWarnRates);
                break;
            }
        }
        SetModifiedFlag();
    }
    std::string total = convert.Add(Subtotal(Category::Transportation), Subtotal(Category::Hotel));
    total = convert.Add(total, Subtotal(Category::Meals));
    total = convert.Add(total, Subtotal(Category::Other));
    m_grandTotal = convert.Add(total, Subtotal(Category::Entertainment));
    SetModifiedFlag();
    m_host->InvalidateActiveView();
    UpdateAllViews(nullptr);
}
