#include "cli/options.h"

#include "cli/cli_error.h"
#include "cli/cli_text.h"
#include "model/text/cp1252.h"

#include <algorithm>

CliOptions::CliOptions(std::span<const std::string> args, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            throw CliError(CliText("kelvora-cli", "unknown option \"%1\"").Arg(name));
        }
        if (i + 1 >= args.size()) {
            throw CliError(CliText("kelvora-cli", "%1 needs a value").Arg(name));
        }
        if (!m_values.emplace(name, args[i + 1]).second) {
            throw CliError(CliText("kelvora-cli", "%1 is given twice").Arg(name));
        }
    }
}

std::optional<std::string> CliOptions::Get(std::string_view name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

std::string CliOptions::Required(std::string_view name) const {
    if (std::optional<std::string> value = Get(name)) {
        return *value;
    }
    throw CliError(CliText("kelvora-cli", "%1 is missing").Arg(name));
}

std::string TripText(std::string_view option, const std::string& utf8) {
    if (std::optional<std::string> text = Utf8ToCp1252(utf8)) {
        return *text;
    }
    throw CliError(CliText("kelvora-cli", "%1: \"%2\" holds a character that a trip cannot hold")
                       .Arg(option)
                       .Arg(utf8));
}

std::string ProjectNumber(const std::string& value) {
    if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
        throw CliError(
            CliText("kelvora-cli", "--project: unknown project/client \"%1\"; use 1 to 5")
                .Arg(value));
    }
    return value;
}
