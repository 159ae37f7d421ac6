#pragma once

#include <cstdint>
#include <string_view>

// A text read as a number the way atof reads it, in every locale.
double ReadNumber(std::string_view text);
// Whether ReadNumber reads the whole text: a number with an optional sign,
// decimal point and exponent, blanks and tabs around it. A text of nothing but
// blanks reads whole too (as 0: nothing entered); "18,90", "12 EUR" or "1e"
// do not, since reading stops before their end.
bool ReadsWholeAsNumber(std::string_view text);
// A text read as a whole number the way atol reads it, as a signed 32-bit value.
std::int32_t ReadWholeNumber(std::string_view text);
