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

// What a "CR" or "DR" before or after a statement's amount says ("12.50 CR",
// "DR 4.00"), in any letter case.
enum class AmountMark { None, Credit, Debit };
AmountMark MarkOf(std::string_view cell);
// The cell without its mark.
std::string_view WithoutMark(std::string_view cell);

// The most whole-unit digits an amount may have: a trip holds amounts below
// a million million.
inline constexpr std::size_t kMaxWholeDigits = 12;
// Whether an amount as ParseAmount writes it has more whole digits than that.
bool TooLarge(std::string_view amount);

// The amount as ParseAmount writes it, rounded half away from zero to that
// many decimals, and written with at least two ("12.555" to two gives
// "12.56", "1234.50" to none "1235.00").
std::string RoundedAmount(std::string_view amount, int decimals);

// What a cell of an indicator column says: "D", "DR", "Debit", "S", "Soll",
// "Débit" mark a cost; "C", "CR", "Credit", "H", "Haben", "Crédit" a credit.
// None for anything else.
std::optional<AmountMark> IndicatorOf(std::string_view cell);
