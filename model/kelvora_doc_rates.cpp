#include "model/convert.h"
#include "model/kelvora_doc.h"
#include "model/trip_host.h"

#include <algorithm>

bool CKelvoraDoc::NormalizeRates() {
    const std::size_t slots = std::min(m_currencyNames.size(), m_rates.size());
    const auto base = std::find(m_currencyNames.begin(),
                                m_currencyNames.begin() + static_cast<long>(slots), m_baseCurrency);
    if (base == m_currencyNames.begin() + static_cast<long>(slots)) {
        if (m_host != nullptr) {
            m_host->ShowWarning(kWarnBaseCurrency);
        }
        return false;
    }
    const auto j = static_cast<std::size_t>(base - m_currencyNames.begin());
    const CConvert convert;
    for (std::size_t k = 0; k < slots; ++k) {
        if (k != j) {
            m_rates[k] = convert.ToBaseRate(m_rates[k], m_rates[j]);
        }
    }
    m_rates[j] = "1.0";
    RecalcTotals();
    SetModifiedFlag();
    return true;
}
