#include "model/allowances/mileage_rates.h"

#include "model/text/ascii_text.h"
#include "model/text/exact_amount.h"

std::optional<NamedMileageRate> ParseNamedMileageRate(std::string_view line) {
    line = TrimBlanks(line);
    const std::size_t slash = line.rfind('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    NamedMileageRate rate;
    const std::string unit = AsciiUpper(TrimBlanks(line.substr(slash + 1)));
    if (unit != "KM" && unit != "MI") {
        return std::nullopt;
    }
    rate.unit = unit == "MI" ? DistanceUnit::Miles : DistanceUnit::Kilometres;
    const std::string_view before = TrimBlanks(line.substr(0, slash));
    const std::size_t space = before.find_last_of(" \t");
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    rate.name = std::string(TrimBlanks(before.substr(0, space)));
    rate.rate = std::string(before.substr(space + 1));
    if (rate.name.empty() || !ParseExactAmount(rate.rate)) {
        return std::nullopt;
    }
    return rate;
}

std::string NamedMileageRateText(const NamedMileageRate& rate) {
    return rate.name + " " + rate.rate + " /" + std::string(UnitText(rate.unit));
}

std::vector<NamedMileageRate> DefaultMileageRates() {
    return {{"Car", "0.30", DistanceUnit::Kilometres}};
}
