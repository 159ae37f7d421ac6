#pragma once

#include <optional>
#include <string>

class QPrinter;

// What the print server says of the program's printer. Printing into a file
// asks it nothing.

// Whether the print server offers the printer now.
bool PrinterAvailable(const QPrinter& printer);

// Why the print server refused the job whose painter has just ended on the
// printer; nothing when it took it. Qt hands the job over without telling
// whether it was taken, so this asks the print server's client library for
// the answer to that last request.
std::optional<std::string> JobRefusal(const QPrinter& printer);

// The printer's name (or the file's, when printing into one) in quotes, as
// the user's messages give it; UTF-8.
std::string PrinterDisplayName(const QPrinter& printer);
