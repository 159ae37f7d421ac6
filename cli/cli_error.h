#pragma once

#include <stdexcept>
#include <string>

// A failure that ends a command: RunCli prints it as "kelvora-cli: <text>" on
// standard error and exits with 2.
class CliError : public std::runtime_error {
public:
    explicit CliError(const std::string& text) : std::runtime_error(text) {}
};
