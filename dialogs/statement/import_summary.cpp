#include "dialogs/statement/import_summary.h"

#include "model/statement/statement_records.h"
#include "model/text/cp1252.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <climits>

namespace {

QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

template <typename Test> std::size_t CountRows(const CPlannedRecords& records, Test test) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        count += test(records.Row(i)) ? 1 : 0;
    }
    return count;
}

// The summary's texts belong to the dialog that shows them.
QString Tr(const char* text) {
    return QCoreApplication::translate("CImportDlg", text);
}

// A text that counts: "1 row is", "12 rows are"... English has the one and
// the many forms in the code; a translation has the forms of its language.
QString Count(std::size_t n, const char* one, const char* many) {
    const int count = static_cast<int>(std::min<std::size_t>(n, INT_MAX));
    return QCoreApplication::translate("CImportDlg", n == 1 ? one : many, nullptr, count);
}

// What the amounts of either sign add up to, while the file does not tell
// which are the costs.
QString SignTotalsText(const ImportPlan& plan, const ImportOptions& o) {
    QString text;
    if (!SignFromFile(o) && !o.tripCsv && o.costs == CostSign::Unknown) {
        // Unchosen, the amounts read as the file writes them.
        const SignTotals t = TotalsBySign(plan);
        text = Tr(QT_TRANSLATE_NOOP("CImportDlg",
                                    "Positive amounts: %1, %2 in all; negative: %3, %4."))
                   .arg(Count(t.positive, QT_TRANSLATE_N_NOOP("CImportDlg", "%n row"),
                              QT_TRANSLATE_N_NOOP("CImportDlg", "%n rows")),
                        QString::fromStdString(t.positiveSum),
                        Count(t.negative, QT_TRANSLATE_N_NOOP("CImportDlg", "%n row"),
                              QT_TRANSLATE_N_NOOP("CImportDlg", "%n rows")),
                        QString::fromStdString(t.negativeSum));
    }
    return text;
}

} // namespace

ImportSummary SummarizeImport(const ImportPlan& plan, const CStatement& statement,
                              const CKelvoraDoc& doc) {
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
                     ? Tr(QT_TRANSLATE_NOOP("CImportDlg", "No transaction will be added."))
                     : Count(added,
                             QT_TRANSLATE_N_NOOP("CImportDlg",
                                                 "%n transaction will be added to the trip."),
                             QT_TRANSLATE_N_NOOP("CImportDlg",
                                                 "%n transactions will be added to the trip.")));
        const std::size_t leftOut =
            CountRows(plan.records, [](const PlannedRow& r) { return r.inTrip && !r.include; });
        if (leftOut > 0) {
            text << Count(
                leftOut,
                QT_TRANSLATE_N_NOOP("CImportDlg", "%n row is already in the trip and left out."),
                QT_TRANSLATE_N_NOOP("CImportDlg", "%n rows are already in the trip and left out."));
        }
        const std::size_t credits =
            CountRows(plan.records, [](const PlannedRow& r) { return r.credit && !r.include; });
        if (credits > 0) {
            text << Count(credits,
                          QT_TRANSLATE_N_NOOP("CImportDlg", "%n credit is listed unticked."),
                          QT_TRANSLATE_N_NOOP("CImportDlg", "%n credits are listed unticked."));
        }
        const std::size_t outside = CountRows(
            plan.records, [](const PlannedRow& r) { return r.outsideTrip && !r.include; });
        if (outside > 0) {
            text << Count(outside,
                          QT_TRANSLATE_N_NOOP("CImportDlg",
                                              "%n row lies outside the trip's dates, unticked."),
                          QT_TRANSLATE_N_NOOP("CImportDlg",
                                              "%n rows lie outside the trip's dates, unticked."));
        }
        if (plan.skippedCount > 0) {
            text << Count(plan.skippedCount,
                          QT_TRANSLATE_N_NOOP("CImportDlg", "%n row cannot be read."),
                          QT_TRANSLATE_N_NOOP("CImportDlg", "%n rows cannot be read."));
        }
        if (statement.InvalidBytes() > 0) {
            text << Count(
                statement.InvalidBytes(),
                QT_TRANSLATE_N_NOOP("CImportDlg",
                                    "%n byte of the file are not UTF-8 and read as \"\uFFFD\"."),
                QT_TRANSLATE_N_NOOP("CImportDlg",
                                    "%n bytes of the file are not UTF-8 and read as \"\uFFFD\"."));
        }
        if (plan.ReplacedCount() > 0) {
            text << Count(
                plan.ReplacedCount(),
                QT_TRANSLATE_N_NOOP(
                    "CImportDlg",
                    "%n character that a trip cannot hold became the nearest letter or \"?\"."),
                QT_TRANSLATE_N_NOOP(
                    "CImportDlg",
                    "%n characters that a trip cannot hold became the nearest letter or \"?\"."));
        }
        QStringList unlisted;
        for (const std::string& name : UnlistedCurrencies(plan, doc)) {
            unlisted << Utf8(name);
        }
        if (!unlisted.isEmpty()) {
            text << Tr(QT_TRANSLATE_NOOP("CImportDlg",
                                         "Enter the rate of %1 with Data > Names/Rates."))
                        .arg(unlisted.join(", "));
        }
    }
    if (const QString totals = SignTotalsText(plan, statement.Options()); !totals.isEmpty()) {
        text << totals;
    }
    return {text.join(' '), added, problem.empty() && added > 0};
}
