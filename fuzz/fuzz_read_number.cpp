// Feeds arbitrary texts to the reading of numbers and the arithmetic over
// them. Reading follows the C library's strtod and strtoll after the blanks
// and tabs it skips, and every result is a plain decimal close to the exact
// value of the numbers read.
#include "model/trip/convert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <string>

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

void Check(bool sound) {
    if (!sound) {
        std::abort();
    }
}

// What reading the text must give: the part after blanks and tabs as the C
// library reads it in the C locale, except that hexadecimal, infinity and
// not-a-number are not numbers here, so only their sign and leading zero read.
double ExpectedNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || std::isspace(static_cast<unsigned char>(text[i]))) {
        return 0.0;
    }
    const std::string rest = text.substr(i);
    std::size_t j = (rest[0] == '+' || rest[0] == '-') ? 1 : 0;
    const bool negative = rest[0] == '-';
    const std::string body = rest.substr(j);
    const auto lower = [&](std::size_t k) {
        return k < body.size()
                   ? static_cast<char>(std::tolower(static_cast<unsigned char>(body[k])))
                   : '\0';
    };
    if (lower(0) == 'i' || lower(0) == 'n') {
        return 0.0;
    }
    if (lower(0) == '0' && lower(1) == 'x') {
        return negative ? -0.0 : 0.0;
    }
    const double value = std::strtod(rest.c_str(), nullptr);
    return std::clamp(value, -kMax, kMax);
}

std::int32_t ExpectedWholeNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || std::isspace(static_cast<unsigned char>(text[i]))) {
        return 0;
    }
    const long long value = std::strtoll(text.c_str() + i, nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool SameNumber(double got, double expected) {
    // Below the smallest normal number the reading may round to zero.
    return got == expected || (std::fabs(got) < 1e-300 && std::fabs(expected) < 1e-300);
}

// "-"? digits "." exactly `decimals` digits, or "0.0" where allowed.
bool IsPlainDecimal(const std::string& text, int decimals) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == i ||
        text.size() - point - 1 != static_cast<std::size_t>(decimals)) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (i != point && !std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// The text is the exact value rounded to `decimals` places, give or take what
// a double can hold.
bool IsCloseTo(const std::string& text, double exact, int decimals) {
    const double read = ReadNumber(text);
    const double unit = std::pow(10.0, -decimals);
    return std::fabs(read - exact) <= unit / 2 + std::fabs(exact) * 1e-14;
}

void CheckQuotient(const CConvert& convert, const std::string& a, const std::string& b) {
    const std::string result = convert.ToBase(a, b);
    if (result == "0.0") {
        return;
    }
    Check(IsPlainDecimal(result, 2));
    Check(IsCloseTo(result, std::clamp(ReadNumber(a) / ReadNumber(b), -kMax, kMax), 2));
}

// A restated rate reads whole as a number within 1e-13 of the quotient.
void CheckRate(const CConvert& convert, const std::string& a, const std::string& b) {
    const std::string result = convert.ToBaseRate(a, b);
    if (result == "0.0" || result == a) {
        return;
    }
    Check(ReadsWholeAsNumber(result));
    const double exact = std::clamp(ReadNumber(a) / ReadNumber(b), -kMax, kMax);
    Check(std::fabs(ReadNumber(result) - exact) <= std::fabs(exact) * 1e-13 ||
          std::fabs(exact) > 1e307 || std::fabs(exact) < 1e-290);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string a = input.ConsumeRandomLengthString(400);
    const std::string b = input.ConsumeBytesAsString(input.remaining_bytes());
    const CConvert convert;

    for (const std::string* text : {&a, &b}) {
        const double value = ReadNumber(*text);
        Check(std::isfinite(value));
        Check(SameNumber(value, ExpectedNumber(*text)));
        Check(ReadWholeNumber(*text) == ExpectedWholeNumber(*text));
        const std::string formatted = convert.Format(value);
        Check(formatted == "0" || IsPlainDecimal(formatted, 2));
        Check(IsCloseTo(formatted, value, 2));
    }
    CheckQuotient(convert, a, b);
    CheckRate(convert, a, b);
    const std::string sum = convert.Add(a, b);
    Check(sum == "0" || IsPlainDecimal(sum, 2));
    Check(IsCloseTo(sum, std::clamp(ReadNumber(a) + ReadNumber(b), -kMax, kMax), 2));
    return 0;
}
