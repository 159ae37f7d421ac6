#include "cli/cli_error.h"
#include "cli/cli_host.h"
#include "cli/cli_text.h"
#include "cli/command_runs.h"
#include "cli/escaped_text.h"
#include "cli/trip_io.h"
#include "model/file/file_result.h"
#include "model/file/read_file.h"
#include "model/file/same_file.h"
#include "model/statement/statement_currency.h"
#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"
#include "model/statement/statement_records.h"
#include "model/text/ascii_text.h"
#include "model/text/cp1252.h"
#include "model/trip/record_fields.h"
#include "platform/base/translations.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::size_t PositiveNumber(std::string_view option, std::string_view value) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 1) {
        throw CliError(
            CliText("kelvora-cli", "%1 %2: give a number from 1").Arg(option).Arg(Quote(value)));
    }
    return number;
}

Category CategoryNamed(std::string_view option, std::string_view name) {
    for (Category c : kAllCategories) {
        if (SameLetters(name, CategoryName(c))) {
            return c;
        }
    }
    throw CliError(
        CliText("kelvora-cli",
                "%1: unknown category %2; use transportation, hotel, meals, other or entertainment")
            .Arg(option)
            .Arg(Quote(name)));
}

std::string CurrencyNamed(std::string_view value, const CKelvoraDoc& doc) {
    if (std::optional<std::string> name = CurrencyOfCell(value, doc)) {
        return *name;
    }
    throw CliError(
        CliText("kelvora-cli",
                "--map currency=%1: neither a currency code nor one of the trip's currencies")
            .Arg(value));
}

// --map date=1,desc=2,amount=3,currency=4 (or debit=3,credit=4 and
// indicator=5 in place of amount): the columns named here replace the guessed
// ones; "none" leaves one out, and currency=EUR takes one currency for every
// row.
void ApplyMap(std::string_view map, const CKelvoraDoc& doc, std::size_t width, ImportOptions& o) {
    std::istringstream items{std::string(map)};
    std::vector<std::string> keys;
    for (std::string item; std::getline(items, item, ',');) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) {
            throw CliError(CliText("kelvora-cli", "--map: %1 is not KEY=COLUMN").Arg(Quote(item)));
        }
        const std::string key = AsciiUpper(item.substr(0, equals)) == "DESCRIPTION"
                                    ? std::string("desc")
                                    : item.substr(0, equals);
        const std::string value = item.substr(equals + 1);
        if (std::find_if(keys.begin(), keys.end(),
                         [&](const std::string& k) { return SameLetters(k, key); }) != keys.end()) {
            throw CliError(CliText("kelvora-cli", "--map: %1 is given twice").Arg(Quote(key)));
        }
        keys.push_back(key);
        const bool none = SameLetters(value, "none");
        const auto column = [&] {
            if (none) {
                return kNoColumn;
            }
            const std::size_t number = PositiveNumber("--map " + key, value);
            if (number > width) {
                throw CliError(
                    (width == 1
                         ? CliText("kelvora-cli", "--map %1=%2: the table has only %3 column")
                         : CliText("kelvora-cli", "--map %1=%2: the table has only %3 columns"))
                        .Arg(key)
                        .Arg(value)
                        .Arg(static_cast<long long>(width)));
            }
            return static_cast<int>(number) - 1;
        };
        if (SameLetters(key, "date")) {
            o.columns.date = column();
        } else if (SameLetters(key, "desc")) {
            o.columns.description = column();
        } else if (SameLetters(key, "amount")) {
            o.columns.amount = column();
            if (o.columns.amount != kNoColumn) {
                o.columns.debit = o.columns.credit = kNoColumn;
            }
        } else if (SameLetters(key, "debit") || SameLetters(key, "credit")) {
            (SameLetters(key, "debit") ? o.columns.debit : o.columns.credit) = column();
            o.columns.amount = kNoColumn;
            o.columns.indicator = kNoColumn;
            o.marks = false;
        } else if (SameLetters(key, "indicator")) {
            o.columns.indicator = column();
        } else if (SameLetters(key, "currency") && !none && !value.empty() &&
                   !IsAsciiDigit(value.front())) {
            o.columns.currency = kNoColumn;
            o.currency = CurrencyNamed(value, doc);
        } else if (SameLetters(key, "currency")) {
            o.columns.currency = column();
        } else {
            throw CliError(CliText("kelvora-cli", "--map: unknown key %1; use date, desc, amount, "
                                                  "debit, credit, indicator and currency")
                               .Arg(Quote(key)));
        }
    }
}

// A rules file: one line a category, its name, a colon and its words
// ("meals: restaurant*, cafe"). The words of the categories it names replace
// the usual ones.
void ApplyRules(const std::string& path, ImportOptions& o) {
    const std::vector<std::uint8_t> bytes = ReadInputFile(path);
    std::istringstream lines{DecodeToUtf8(bytes, GuessEncoding(bytes))};
    std::size_t number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (TrimBlanks(line).empty() || TrimBlanks(line).starts_with('#')) {
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string where = path + ":" + std::to_string(number);
        if (colon == std::string::npos) {
            throw CliError(
                CliText("kelvora-cli", "%1: give a category, a colon and its words").Arg(where));
        }
        const Category c =
            CategoryNamed(where, TrimBlanks(std::string_view(line).substr(0, colon)));
        if (c == Category::Other) {
            throw CliError(CliText("kelvora-cli",
                                   "%1: other costs have no words; they take what no word files")
                               .Arg(where));
        }
        o.rules.Words(c) = SplitWords(std::string_view(line).substr(colon + 1));
    }
}

// Every option but --map, --rules and those that read the file again or
// guess anew.
void ApplyOption(const std::string& name, const std::string& value, ImportOptions& o) {
    if (name == "--category") {
        o.category = CategoryNamed(name, value);
    } else if (name == "--decimal" && (value == "point" || value == "comma")) {
        o.decimal = value == "point" ? DecimalSeparator::Point : DecimalSeparator::Comma;
    } else if (name == "--date-format" && DateFormatFromName(value)) {
        o.dateFormat = *DateFormatFromName(value);
    } else if (name == "--header" && (value == "yes" || value == "no")) {
        o.header = value == "yes";
    } else if (name == "--costs" && (value == "positive" || value == "negative")) {
        o.costs = value == "negative" ? CostSign::Negative : CostSign::Positive;
    } else if (name == "--project") {
        if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
            throw CliError(
                CliText("kelvora-cli", "--project: unknown project/client %1; use 1 to 5")
                    .Arg(Quote(value)));
        }
        o.project = value;
    } else if (name == "--decimal") {
        throw CliError(CliText("kelvora-cli", "--decimal: use point or comma"));
    } else if (name == "--date-format") {
        throw CliError(
            CliText("kelvora-cli",
                    "--date-format: use YYYY-MM-DD, DD/MM/YYYY, DD/MM/YY, MM/DD/YYYY or MM/DD/YY"));
    } else if (name == "--header") {
        throw CliError(CliText("kelvora-cli", "--header: use yes or no"));
    } else if (name == "--costs") {
        throw CliError(CliText("kelvora-cli", "--costs: use positive or negative"));
    } else {
        throw CliError(CliText("kelvora-cli", "unknown option %1").Arg(Quote(name)));
    }
}

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Windows1252, TextEncoding::Utf16Le,
                           TextEncoding::Utf16Be}) {
        if (SameLetters(name, EncodingName(e))) {
            return e;
        }
    }
    return std::nullopt;
}

std::optional<char> SeparatorNamed(std::string_view name) {
    if (name == "tab") {
        return '\t';
    }
    if (name.size() == 1 && std::string_view(",;|").find(name[0]) != std::string_view::npos) {
        return name[0];
    }
    return std::nullopt;
}

std::string SeparatorText(char separator) {
    return separator == '\t' ? "tab" : std::string(1, separator);
}

std::string ColumnText(int column) {
    return column == kNoColumn ? "none" : std::to_string(column + 1);
}

// How the file was read, in the options that would read it so again.
void DescribeReading(std::ostream& out, const CStatement& statement) {
    const ImportOptions& o = statement.Options();
    const std::vector<CsvRow>& rows = statement.Rows();
    out << "read as: --encoding " << EncodingName(statement.Encoding()) << " --separator "
        << Quote(SeparatorText(o.separator));
    if (o.firstRow < rows.size()) {
        out << " --first-line " << rows[o.firstRow].line;
    }
    out << " --header " << (o.header ? "yes" : "no");
    if (!o.tripCsv) {
        const ColumnMap& c = o.columns;
        out << " --map date=" << ColumnText(c.date) << ",desc=" << ColumnText(c.description);
        if (c.debit != kNoColumn || c.credit != kNoColumn) {
            out << ",debit=" << ColumnText(c.debit) << ",credit=" << ColumnText(c.credit);
        } else {
            out << ",amount=" << ColumnText(c.amount);
        }
        if (c.indicator != kNoColumn) {
            out << ",indicator=" << ColumnText(c.indicator);
        }
        out << ",currency="
            << (c.currency == kNoColumn ? Quote(Cp1252ToUtf8(o.currency)) : ColumnText(c.currency));
        if (o.dateFormat) {
            out << " --date-format " << DateFormatName(*o.dateFormat);
        }
        out << " --decimal " << (o.decimal == DecimalSeparator::Point ? "point" : "comma");
        if (!SignFromFile(o) && o.costs != CostSign::Unknown) {
            out << " --costs " << (o.costs == CostSign::Negative ? "negative" : "positive");
        }
    }
    if (statement.InvalidBytes() > 0) {
        out << " (" << statement.InvalidBytes()
            << (statement.InvalidBytes() == 1 ? " byte that is" : " bytes that are")
            << " not UTF-8 read as \"\xEF\xBF\xBD\")";
    }
    out << "\n";
}

// The statement's bytes: a regular file that holds text.
std::vector<std::uint8_t> ReadStatement(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (const FileResult read = ReadRegularFile(path, std::uint64_t{256} << 20, bytes); !read) {
        throw CliError(CliText("kelvora-cli", "%1: %2").Arg(path).Arg(TranslatedFailure(read)));
    }
    if (bytes.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: the file is empty").Arg(path));
    }
    return bytes;
}

// What keeps the rows from being read, in the options that would mend it.
void CheckReadable(const std::string& path, const CStatement& statement) {
    const std::string_view text = statement.Text();
    if (text.find('\0') != std::string_view::npos) {
        throw CliError(
            CliText("kelvora-cli", "%1: not a text file (it holds NUL bytes); give a CSV statement")
                .Arg(path));
    }
    const std::vector<CsvRow>& rows = statement.Rows();
    const ImportOptions& o = statement.Options();
    if (rows.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: the file holds only blank lines").Arg(path));
    }
    if (o.firstRow + (o.header ? 1 : 0) >= rows.size()) {
        throw CliError(
            CliText("kelvora-cli", "%1: the file names its columns but holds no transactions")
                .Arg(path));
    }
}

std::size_t TableWidth(const CStatement& statement) {
    std::size_t width = 0;
    const std::vector<CsvRow>& rows = statement.Rows();
    for (std::size_t r = statement.Options().firstRow; r < rows.size(); ++r) {
        width = std::max(width, rows[r].cells.size());
    }
    return width;
}

// The options' problem as the command line mends it.
std::string ProblemText(const ImportOptions& o) {
    if (o.columns.date == kNoColumn) {
        return "no column holds dates; give --map date=N";
    }
    if (o.columns.amount == kNoColumn && o.columns.debit == kNoColumn &&
        o.columns.credit == kNoColumn) {
        return "no column holds amounts; give --map amount=N or --map debit=N,credit=M";
    }
    if (!o.dateFormat) {
        return "the dates read day first and month first alike, and the trip's dates do not "
               "tell which; give --date-format DD/MM/YYYY or --date-format MM/DD/YYYY (or the "
               "YY forms)";
    }
    if (!SignFromFile(o) && o.costs == CostSign::Unknown) {
        return "nothing in the file tells whether its costs are the positive or the negative "
               "amounts; give --costs positive (a card statement) or --costs negative (a bank "
               "account)";
    }
    return OptionsProblem(o);
}

} // namespace

int RunImport(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const std::string& csvPath = args[1];
    const std::string& outPath = args[2];
    if (IsSameFile(outPath, csvPath)) {
        throw CliError(
            CliText("kelvora-cli", "%1: is the statement itself; give another OUT").Arg(outPath));
    }
    if (IsSameFile(outPath, args[0])) {
        throw CliError(CliText("kelvora-cli",
                               "%1: is the trip read; give another OUT, so the trip stays as it is")
                           .Arg(outPath));
    }
    LockTripForWriting(outPath);
    CKelvoraDoc doc;
    LoadTrip(args[0], doc);
    CStatement statement(ReadStatement(csvPath), doc);

    // The encoding and the separator read the file anew, and the first line
    // guesses anew, so they come first.
    std::vector<std::pair<std::string, std::string>> options;
    bool allDates = false;
    for (std::size_t i = 3; i < args.size(); i += 2) {
        if (args[i] == "--all-dates") {
            if (allDates) {
                throw CliError(CliText("kelvora-cli", "--all-dates is given twice"));
            }
            allDates = true;
            --i;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw CliError(CliText("kelvora-cli", "%1 needs a value").Arg(args[i]));
        }
        if (std::find_if(options.begin(), options.end(),
                         [&](const auto& o) { return o.first == args[i]; }) != options.end()) {
            throw CliError(
                CliText("kelvora-cli", "%1 is given twice; give each option once").Arg(args[i]));
        }
        options.emplace_back(args[i], args[i + 1]);
    }
    for (const auto& [name, value] : options) {
        if (name == "--encoding") {
            const std::optional<TextEncoding> e = EncodingNamed(value);
            if (!e) {
                throw CliError(CliText(
                    "kelvora-cli", "--encoding: use UTF-8, windows-1252, UTF-16LE or UTF-16BE"));
            }
            statement.SetEncoding(*e, doc);
        }
    }
    for (const auto& [name, value] : options) {
        if (name == "--separator") {
            const std::optional<char> s = SeparatorNamed(value);
            if (!s) {
                throw CliError(
                    CliText("kelvora-cli", "--separator: use \",\", \";\", \"|\" or tab"));
            }
            statement.SetSeparator(*s, doc);
        }
    }
    for (const auto& [name, value] : options) {
        if (name == "--first-line") {
            const std::size_t line = PositiveNumber(name, value);
            if (!statement.SetFirstLine(line, doc) &&
                (statement.Rows().empty() || statement.Rows().back().line < line)) {
                throw CliError(CliText("kelvora-cli", "--first-line %1: the file has no row there")
                                   .Arg(value));
            }
        }
    }
    CheckReadable(csvPath, statement);
    ImportOptions& o = statement.Options();
    bool addRecordsInTrip = false;
    bool addCredits = false;
    for (const auto& [name, value] : options) {
        if (name == "--duplicates") {
            if (value != "skip" && value != "add") {
                throw CliError(CliText("kelvora-cli", "--duplicates: use skip or add"));
            }
            addRecordsInTrip = value == "add";
        } else if (name == "--credits") {
            if (value != "skip" && value != "add") {
                throw CliError(CliText("kelvora-cli", "--credits: use skip or add"));
            }
            addCredits = value == "add";
        } else if (name == "--map") {
            ApplyMap(value, doc, TableWidth(statement), o);
        } else if (name == "--rules") {
            ApplyRules(value, o);
        } else if (name != "--encoding" && name != "--separator" && name != "--first-line") {
            ApplyOption(name, value, o);
        }
    }
    if (const std::string problem = ProblemText(o); !problem.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: %2")
                           .Arg(csvPath)
                           .Arg(TranslatedModelText("Model", problem)));
    }
    DescribeReading(out, statement);

    // Every row skipped is named as it is met: a plan keeps only the first.
    ImportPlan plan = *statement.Plan(o, doc, {}, allDates, [&](const SkippedRow& row) {
        err << EscapedText(csvPath) << ":" << row.line << ": skipped: " << EscapedText(row.reason)
            << "\n";
    });
    std::size_t inTrip = 0;
    std::size_t credits = 0;
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        PlannedRow& r = plan.records.Row(i);
        r.include = (!r.inTrip || addRecordsInTrip) && (!r.credit || addCredits);
        inTrip += r.inTrip && !addRecordsInTrip;
        credits += r.credit && !addCredits && !(r.inTrip && !addRecordsInTrip);
        if (r.include && CutLength(plan.records, i) > 0) {
            err << csvPath << ":" << plan.records[i].line << ": the description is cut to "
                << DescriptionLimit(r.category) << " characters\n";
        }
    }
    if (plan.ReplacedCount() > 0) {
        err << EscapedText(csvPath) << ": " << plan.ReplacedCount()
            << " characters that a trip cannot hold were replaced by their nearest letters or "
               "\"?\"\n";
    }
    for (const std::string& name : UnlistedCurrencies(plan, doc)) {
        err << EscapedText(csvPath) << ": the trip has no rate for " << Cp1252ToUtf8(name)
            << " yet; its records convert once Names/Rates lists it\n";
    }
    if (const std::string problem = AddProblem(plan, doc); !problem.empty()) {
        throw CliError(CliText("kelvora-cli", "%1: %2")
                           .Arg(csvPath)
                           .Arg(TranslatedModelText("Model", problem)));
    }
    const std::size_t added = AddToTrip(plan, o.project, doc);
    CliHost host(err);
    doc.SetHost(&host);
    doc.RecalcTotals();
    SaveTrip(outPath, doc);
    out << "added " << added << (added == 1 ? " record" : " records") << "; left out " << inTrip
        << " already in the trip";
    if (credits > 0) {
        out << ", " << credits << (credits == 1 ? " credit" : " credits") << " (--credits add)";
    }
    if (plan.outsideTrip > 0) {
        out << ", " << plan.outsideTrip << " outside the trip's dates (--all-dates)";
    }
    out << "; skipped " << plan.skippedCount << " unreadable"
        << (plan.skippedCount == 1 ? " row" : " rows") << "\n";
    return 0;
}
