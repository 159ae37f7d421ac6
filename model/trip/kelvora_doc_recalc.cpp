#include "model/trip/amount_sum.h"
#include "model/trip/convert.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_host.h"

#include <array>

void CKelvoraDoc::RecalcTotals() {
    if (m_host == nullptr || !m_host->HasActiveView()) {
        return;
    }
    const CConvert convert;
    std::array<CRateValue, kCurrencySlots> rates;
    for (std::size_t k = 0; k < rates.size(); ++k) {
        rates[k] = convert.ReadRate(m_rates[k]);
    }
    m_grandTotal = "0.0";
    for (Category c : kAllCategories) {
        CAmountSum subtotal;
        // Records of one currency tend to follow each other: its slot is
        // looked up again only when the name changes.
        const std::string* lastName = nullptr;
        std::optional<std::size_t> slot;
        for (const auto& record : List(c)) {
            if (lastName == nullptr || *lastName != record->m_currency) {
                // A name that stands in several slots converts with its first
                // slot only, so that no record is added twice.
                slot = FindCurrencySlot(record->m_currency);
                lastName = &record->m_currency;
            }
            if (slot) {
                CBaseAmount base = convert.ToBase(record->m_amount, rates[*slot]);
                subtotal.Add(base);
                record->m_baseAmount = std::move(base.text);
            } else if (record->m_amount != kBlank) {
                // The rest of this category keeps what it had; one warning each.
                m_host->ShowWarning(kWarnRates);
                break;
            }
        }
        Subtotal(c) = subtotal.Text();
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
