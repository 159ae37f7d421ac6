#include "cli/options.h"

#include "cli/cli_error.h"
#include "model/text/cp1252.h"

#include <algorithm>

CliOptions::CliOptions(std::span<const std::string> args, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            throw CliError("unknown option \"" + name + "\"");
        }
        if (i + 1 >= args.size()) {
            throw CliError(name + " needs a value");
        }
        if (!m_values.emplace(name, args[i + 1]).second) {
            throw CliError(name + " is given twice");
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
    throw CliError(std::string(name) + " is missing");
}

std::string TripText(std::string_view option, const std::string& utf8) {
    if (std::optional<std::string> text = Utf8ToCp1252(utf8)) {
        return *text;
    }
    throw CliError(std::string(option) + ": \"" + utf8 +
                   "\" holds a character that a trip cannot hold");
}

std::string ProjectNumber(const std::string& value) {
    if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
        throw CliError("--project: unknown project/client \"" + value + "\"; use 1 to 5");
    }
    return value;
}
