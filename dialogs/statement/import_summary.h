#pragma once

#include "model/statement/statement_file.h"
#include "model/statement/statement_plan.h"

#include <QString>
#include <cstddef>

class CKelvoraDoc;

// What Add will do with the plan, as the dialog says it under the table: how
// many transactions it adds, what it leaves out and why, or what keeps it
// from adding any.
struct ImportSummary {
    QString text;
    std::size_t added = 0;
    bool canAdd = false; // the options read the rows and the trip takes them
};
ImportSummary SummarizeImport(const ImportPlan& plan, const CStatement& statement,
                              const CKelvoraDoc& doc);
