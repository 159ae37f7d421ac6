#include "model/trip/convert.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_host.h"

bool CKelvoraDoc::NormalizeRates() {
    // No currency chosen as the base ("" or the blank) is none of the ten,
    // even where a place holds no name.
    const bool chosen = m_baseCurrency != kBlank && !m_baseCurrency.empty();
    const std::optional<std::size_t> base =
        chosen ? FindCurrencySlot(m_baseCurrency) : std::nullopt;
    const double baseRate = base ? ReadNumber(m_rates[*base]) : 0.0;
    if (!base || !(baseRate > 0.0)) {
        // Dividing by a rate not known yet would wipe every other rate.
        if (m_host != nullptr) {
            m_host->ShowWarning(base ? kWarnBaseRate : kWarnBaseCurrency);
        }
        return false;
    }
    // Rates already given against the base currency are kept as typed.
    if (baseRate != 1.0) {
        const CConvert convert;
        const std::string divisor = m_rates[*base];
        for (std::size_t k = 0; k < m_rates.size(); ++k) {
            if (k != *base) {
                m_rates[k] = convert.ToBaseRate(m_rates[k], divisor);
            }
        }
        m_rates[*base] = "1.0";
    }
    RecalcTotals();
    SetModifiedFlag();
    return true;
}
