/*
 * Keeps a running subtotal in whole cents and changes over for good to text added by CConvert once
 * an amount has no cents or the sum reaches kExactCents.
 */
#include "model/trip/amount_sum.h"

#include <cstdlib>

void CAmountSum::Add(const CBaseAmount& amount) {
    if (m_cents && amount.cents && std::llabs(*m_cents + *amount.cents) < kExactCents) {
        *m_cents += *amount.cents;
        m_added = true;
        return;
    }
    const CConvert convert;
    if (m_cents) {
        // Text() writes from m_cents, so it must run before the reset.
        m_text = Text();
        m_cents.reset();
    }
    m_text = convert.Add(m_text, amount.text);
    m_added = true;
}

std::string CAmountSum::Text() const {
    if (!m_added) {
        return "0.0";
    }
    if (!m_cents) {
        return m_text;
    }
    // What CConvert::Format writes for a whole number of cents.
    if (*m_cents == 0) {
        return "0";
    }
    // The sign is written apart because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
    const std::int64_t magnitude = std::llabs(*m_cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) {
        fraction.insert(0, "0");
    }
    return (*m_cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}
