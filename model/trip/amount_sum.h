#pragma once

#include "model/trip/convert.h"

#include <cstdint>
#include <optional>
#include <string>

// A subtotal of base amounts that writes exactly what adding them one by one
// with CConvert::Add writes ("0.0" before the first), kept in whole cents
// while that stays exact, so that a long list is summed without reading and
// writing the running text at every record.
class CAmountSum {
public:
    void Add(const CBaseAmount& amount);
    std::string Text() const;

private:
    bool m_added = false;
    std::optional<std::int64_t> m_cents = 0;
    std::string m_text; // the running text once the cents were given up
};
