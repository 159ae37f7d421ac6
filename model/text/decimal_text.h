#pragma once

#include <optional>
#include <string>
#include <string_view>

// Exact arithmetic on amounts written in decimal ("-1234.5"), so that a sum of
// many amounts is what adding them by hand gives, never a binary fraction off.

// The sum of two decimal texts, with as many decimals as the longer has; a
// blank or empty text counts as zero. None when either is not a decimal.
std::optional<std::string> AddDecimals(std::string_view a, std::string_view b);

// The decimal text with exactly that many decimals, rounded half away from
// zero ("12.555" with 2 gives "12.56", "0" gives "0.00"). None when it is no
// decimal.
std::optional<std::string> FixedDecimals(std::string_view text, int decimals);
