#include "model/convert.h"
#include "model/kelvora_doc.h"
#include "model/trip_host.h"

bool CKelvoraDoc::NormalizeRates() {
    const std::optional<std::size_t> base = FindCurrencySlot(m_baseCurrency);
    if (!base) {
        if (m_host != nullptr) {
            m_host->ShowWarning(kWarnBaseCurrency);
        }
        return false;
    }
    const CConvert convert;
    for (std::size_t k = 0; k < m_rates.size(); ++k) {
        if (k != *base) {
            m_rates[k] = convert.ToBaseRate(m_rates[k], m_rates[*base]);
        }
    }
    m_rates[*base] = "1.0";
    RecalcTotals();
    SetModifiedFlag();
    return true;
}
