#include "cli/commands.h"

#include "cli/cli_error.h"
#include "cli/escaped_text.h"
#include "cli/pending_outputs.h"
#include "cli/trip_io.h"
#include "model/version.h"
#include "platform/base/translations.h"

#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <ostream>

namespace {

// To add a subcommand, declare its function in commands.h and add one line here.
constexpr Command kCommands[] = {
    {"check", "FILE",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "print \"ok\" when FILE reads as a trip, or where reading failed; warn of receipts "
         "that would not print as they should: shared receipt numbers, links out of the "
         "receipt folder, files no receipt page can show, files that belong to no record, "
         "a missing folder"),
     RunCheck},
    {"dump", "FILE", QT_TRANSLATE_NOOP("kelvora-cli", "print the whole trip as JSON"), RunDump},
    {"build", "JSON OUT",
     QT_TRANSLATE_NOOP("kelvora-cli",
                       "write the trip that JSON describes (a missing key takes a new trip's "
                       "value)"),
     RunBuild},
    {"recalc", "IN OUT",
     QT_TRANSLATE_NOOP("kelvora-cli", "convert every amount and total the trip again"), RunRecalc},
    {"rates", "IN OUT",
     QT_TRANSLATE_NOOP("kelvora-cli",
                       "restate the rates against the base currency, then recalculate"),
     RunRates},
    {"sort", "IN OUT", QT_TRANSLATE_NOOP("kelvora-cli", "sort each category by date"), RunSort},
    {"csv", "IN", QT_TRANSLATE_NOOP("kelvora-cli", "print the trip's transactions as CSV"), RunCsv},
    {"import",
     "TRIP CSV OUT [--map LIST] [--category NAME] [--separator S] [--decimal point|comma] "
     "[--date-format F] [--encoding E] [--header yes|no] [--first-line N] "
     "[--costs positive|negative] [--project N] [--duplicates skip|add] [--credits skip|add] "
     "[--all-dates] [--rules FILE]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "add the transactions of a bank or card statement in CSV to the trip, as the Import "
         "Transactions dialog does; prints how it read the file (options that read it so again), "
         "lists the rows it skipped on standard error. LIST names columns from 1: "
         "date=N,desc=N,amount=N,currency=N|CODE, or debit=N,credit=N in place of amount, and "
         "indicator=N for a column of D/C marks. Credits are added only with --credits add, "
         "rows outside the trip's dates only with --all-dates"),
     RunImport},
    {"summary", "FILE... [--by project]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "print one CSV line per trip and the totals of each base currency, or with --by project "
         "one line per project/client name and base currency; names the files that do not read "
         "on standard error and exits with 1 after them"),
     RunSummary},
    {"report", "FILE --pdf OUT [--page letter|a4] [--project N] [--no-receipts]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "print the trip's report (or the listing of project/client N, 1 to 5) into a PDF file, "
         "followed by its receipts unless --no-receipts"),
     RunReport},
    {"read-receipt", "FILE [--trip TRIP] [--language LIST]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "read a receipt (a photo, a scan or a PDF) offline and print what it says as JSON: "
         "{\"date\", \"amount\", \"currency\", \"merchant\"}, null where nothing was found; "
         "--trip settles ambiguous dates by the trip's days and takes its base currency where the "
         "receipt names none; LIST is eng, deu or fra joined by + (all three when not given)"),
     RunReadReceipt},
    {"thumbnail", "TRIP PNG SIZE",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "draw the first page of the trip's report into a PNG picture whose longer side is SIZE "
         "pixels, as file managers show trips"),
     RunThumbnail},
    {"mileage",
     "TRIP OUT --date D --from A --to B --distance N --rate R [--unit km|mi] [--project N]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "add a distance driven as a Transport record in the base currency: N kilometres (or "
         "miles) at R a unit, rounded to cents"),
     RunMileage},
    {"per-diem",
     "TRIP OUT --table FILE --country NAME --depart \"MM/DD/YY HH:MM\" --return "
     "\"MM/DD/YY HH:MM\" [--breakfast DATES] [--lunch DATES] [--dinner DATES]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "add one Meals record a day of the country's daily allowance from the rate table FILE, "
         "less the meals provided on the comma-separated DATES"),
     RunPerDiem},
    {"reference-rates", "TRIP FILE OUT [--date MM/DD/YY]",
     QT_TRANSLATE_NOOP(
         "kelvora-cli",
         "set the trip's rates from a file of euro reference rates (the daily or 90-day XML, or "
         "the CSV or its zip file) for its first travel day or the date given, restated against "
         "the "
         "base currency"),
     RunReferenceRates},
};

// The words of an argument list; a text in double quotes, such as
// "MM/DD/YY HH:MM", is one word.
std::size_t WordCount(std::string_view text) {
    std::size_t count = 0;
    bool inWord = false;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        }
        const bool blank = (c == ' ' || c == '\t' || c == '\n') && !quoted;
        count += !blank && !inWord;
        inWord = !blank;
    }
    return count;
}

// A command's summary in the user's language.
std::string Summary(const Command& command) {
    return TranslateUtf8("kelvora-cli", std::string(command.summary).c_str());
}

void PrintHelp(std::ostream& out) {
    out << TranslateUtf8("kelvora-cli",
                         "Usage: kelvora-cli [--ignore-lock] COMMAND ARGUMENTS...\n"
                         "Checks, converts and changes Kelvora trip files (.kvr).\n\n"
                         "Commands:\n");
    for (const Command& command : Commands()) {
        out << "  " << command.name << ' ' << command.arguments << "\n      " << Summary(command)
            << "\n";
    }
    out << TranslateUtf8(
        "kelvora-cli",
        "  --help\n      print this list\n"
        "  -v, --version\n      print the version of Kelvora\n"
        "  --ignore-lock (before the command)\n"
        "      write a trip even while Kelvora has it open; its window then asks\n"
        "      before it saves over what was written\n\n"
        "A command that writes a trip waits while another kelvora-cli writes it, and\n"
        "refuses a trip open in Kelvora, naming who has it open.\n\n"
        "check exits with 1 when the file does not read. On any error kelvora-cli prints\n"
        "one line on standard error, exits with 2 and writes no output file.\n");
}

// What a command printed must have reached standard output before its files
// take their places: a full disk or a closed pipe there is a failure too.
void FlushOutput(std::ostream& out) {
    out.flush();
    if (!out) {
        throw CliError(TranslateUtf8("kelvora-cli", "cannot write to standard output"));
    }
}

} // namespace

std::span<const Command> Commands() {
    return kCommands;
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const bool ignoreLocks = !args.empty() && args[0] == "--ignore-lock";
    SetIgnoreLocks(ignoreLocks);
    if (ignoreLocks) {
        args = args.subspan(1);
    }
    if (args.empty()) {
        err << "kelvora-cli: "
            << TranslateUtf8("kelvora-cli", "no command given; \"kelvora-cli --help\" lists them")
            << "\n";
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help" || args[0] == "--version" ||
        args[0] == "-v") {
        try {
            if (args[0] == "--version" || args[0] == "-v") {
                out << "kelvora-cli " << kKelvoraVersion << "\n";
            } else {
                PrintHelp(out);
            }
            FlushOutput(out);
        } catch (const CliError& e) {
            err << "kelvora-cli: " << e.what() << "\n";
            return 2;
        }
        return 0;
    }
    const auto command = std::find_if(kCommands, std::end(kCommands),
                                      [&](const Command& c) { return c.name == args[0]; });
    if (command == std::end(kCommands)) {
        err << "kelvora-cli: "
            << Translate("kelvora-cli", "unknown command \"%1\"; \"kelvora-cli --help\" lists them")
                   .arg(QString::fromStdString(EscapedText(args[0])))
                   .toStdString()
            << "\n";
        return 2;
    }
    const std::span<const std::string> rest = args.subspan(1);
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        out << TranslateUtf8("kelvora-cli", "usage:") << " kelvora-cli " << command->name << ' '
            << command->arguments << "\n      " << Summary(*command) << "\n";
        return 0;
    }
    const std::string_view arguments = command->arguments;
    const std::size_t required = WordCount(arguments.substr(0, arguments.find('[')));
    // Optional groups may be given in any number; the command checks them. A
    // word ending in "..." may be repeated.
    const bool repeats = arguments.find("...") != std::string_view::npos;
    if (rest.size() < required || (!repeats && rest.size() > WordCount(arguments))) {
        err << "kelvora-cli: " << TranslateUtf8("kelvora-cli", "usage:") << " kelvora-cli "
            << command->name << ' ' << command->arguments << "\n";
        return 2;
    }
    // The trips' locks go once their files have taken their places, or not.
    struct LocksHeld {
        ~LocksHeld() { ReleaseTripLocks(); }
    } locks;
    try {
        const int status = command->run(rest, out, err);
        FlushOutput(out);
        PendingOutputs().CommitAll();
        return status;
    } catch (const std::exception& e) {
        PendingOutputs().DiscardAll();
        err << "kelvora-cli: " << EscapedText(e.what()) << "\n";
        return 2;
    }
}
