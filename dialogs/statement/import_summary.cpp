/*
 * Turns a plan into the sentences under the import table and decides whether Add is possible.
 * Problems come first: one with the options, or else one with adding to this trip, replaces the
 * account of what is added and left out. Otherwise a sentence is added for each count above zero,
 * and all are joined with spaces. Nothing is changed here, so the summary has to be made again
 * after a tick or an option changes.
 */
#include "dialogs/statement/import_summary.h"

#include "model/statement/statement_records.h"
#include "model/text/cp1252.h"

#include <QStringList>

namespace {

QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Goes through all the records on each call, so a summary without a problem passes over them three
// times for its counts of unticked rows.
template <typename Test> std::size_t CountRows(const CPlannedRecords& records, Test test) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        count += test(records.Row(i)) ? 1 : 0;
    }
    return count;
}

// "12 characters", "1 row", ...
QString Count(std::size_t n, const char* one, const char* many) {
    // Only 1 takes the singular: "1 row", but "0 rows" and "2 rows".
    return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

// What the amounts of either sign add up to, while the file does not tell
// which are the costs.
QString SignTotalsText(const ImportPlan& plan, const ImportOptions& o) {
    QString text;
    // Empty as soon as the signs are settled: by the file itself, by its being a trip's CSV, or by
    // the user's choice.
    if (!SignFromFile(o) && !o.tripCsv && o.costs == CostSign::Unknown) {
        // Unchosen, the amounts read as the file writes them.
        const SignTotals t = TotalsBySign(plan);
        text = QString("Positive amounts: %1, %2 in all; negative: %3, %4.")
                   .arg(Count(t.positive, "row", "rows"), QString::fromStdString(t.positiveSum),
                        Count(t.negative, "row", "rows"), QString::fromStdString(t.negativeSum));
    }
    return text;
}

} // namespace

ImportSummary SummarizeImport(const ImportPlan& plan, const CStatement& statement,
                              const CKelvoraDoc& doc) {
    // The trip is asked only when the options have no problem, so the text names one problem at a
    // time.
    std::string problem = OptionsProblem(statement.Options());
    if (problem.empty()) {
        problem = AddProblem(plan, doc);
    }
    const std::size_t added = plan.IncludedCount();
    QStringList text;
    if (!problem.empty()) {
        text << QString::fromStdString(problem);
    } else {
        text << (added == 0
                     ? QString("No transaction will be added.")
                     : Count(added, "transaction", "transactions") + " will be added to the trip.");
        // The three counts below look at unticked rows, so ticking a row takes it out of them.
        // They can overlap: an unticked credit outside the trip's dates counts in both of those
        // sentences.
        const std::size_t leftOut =
            CountRows(plan.records, [](const PlannedRow& r) { return r.inTrip && !r.include; });
        if (leftOut > 0) {
            text << Count(leftOut, "row is", "rows are") + " already in the trip and left out.";
        }
        const std::size_t credits =
            CountRows(plan.records, [](const PlannedRow& r) { return r.credit && !r.include; });
        if (credits > 0) {
            text << Count(credits, "credit is", "credits are") + " listed unticked.";
        }
        const std::size_t outside = CountRows(
            plan.records, [](const PlannedRow& r) { return r.outsideTrip && !r.include; });
        if (outside > 0) {
            text << Count(outside, "row lies", "rows lie") + " outside the trip's dates, unticked.";
        }
        if (plan.skippedCount > 0) {
            text << Count(plan.skippedCount, "row cannot", "rows cannot") + " be read.";
        }
        if (statement.InvalidBytes() > 0) {
            text << Count(statement.InvalidBytes(), "byte", "bytes") +
                        " of the file are not UTF-8 and read as \"\uFFFD\".";
        }
        if (plan.ReplacedCount() > 0) {
            text << Count(plan.ReplacedCount(), "character", "characters") +
                        " that a trip cannot hold became the nearest letter or \"?\".";
        }
        QStringList unlisted;
        // The names come in windows-1252 and are converted before they are joined.
        for (const std::string& name : UnlistedCurrencies(plan, doc)) {
            unlisted << Utf8(name);
        }
        if (!unlisted.isEmpty()) {
            text << "Enter the rate of " + unlisted.join(", ") + " with Data > Names/Rates.";
        }
    }
    // Outside the branches above, so that the totals also stand beside a problem, where they can
    // help in choosing the sign.
    if (const QString totals = SignTotalsText(plan, statement.Options()); !totals.isEmpty()) {
        text << totals;
    }
    // The number of ticked rows is returned even with a problem; canAdd needs both no problem and
    // at least one such row.
    return {text.join(' '), added, problem.empty() && added > 0};
}
