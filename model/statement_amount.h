#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class DecimalSeparator { Point, Comma };

// The amount a cell of a statement holds, written as the program writes
// amounts: an optional "-", the whole units without leading zeros or
// thousands separators, "." and at least two decimals ("1.234,5" with a
// decimal comma gives "1234.50"). The cell may group thousands with the other
// separator, blanks or apostrophes (in threes), put the sign before or after
// the number or the number in parentheses, and carry a currency code or
// symbol before or after it. Empty when it holds no such number.
std::optional<std::string> ParseAmount(std::string_view text, DecimalSeparator decimal);

// The separator that reads the most of the cells; where both read the same
// number of them, the one their last separators point to (a comma followed by
// one or two digits is a decimal comma); else the point.
DecimalSeparator GuessDecimalSeparator(std::span<const std::string> cells);

// The amount with the opposite sign ("12.50" and "-12.50"); zero stays unsigned.
std::string NegatedAmount(const std::string& amount);
