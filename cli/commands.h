#pragma once

#include "cli/command_runs.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One subcommand: it gets the words after its name, writes its results to out
// and its warnings to err, and returns the exit status. It reports failures by
// throwing CliError (or any std::exception).
using CommandFn = int (*)(std::span<const std::string> args, std::ostream& out, std::ostream& err);

struct Command {
    std::string_view name;
    // The argument names, one word each, as --help shows them; RunCli checks
    // that exactly this many arguments are given, where the words in square
    // brackets may be left out together.
    std::string_view arguments;
    std::string_view summary;
    CommandFn run;
};

// Every subcommand, in the order --help lists them.
std::span<const Command> Commands();

// Runs the command line without the program's name; returns the exit status.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);
