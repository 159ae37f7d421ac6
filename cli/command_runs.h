#pragma once

#include <iosfwd>
#include <span>
#include <string>

// The subcommands, one file each. Each gets the words after its name, writes
// its results to out and its warnings to err, and returns the exit status; it
// reports failures by throwing CliError (or any std::exception).
int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunDump(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunBuild(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunRecalc(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunRates(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunSort(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCsv(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunImport(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunSummary(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunReport(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunReadReceipt(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunThumbnail(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunMileage(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunPerDiem(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunReferenceRates(std::span<const std::string> args, std::ostream& out, std::ostream& err);
