#pragma once

#include "model/trip/category.h"

#include <array>
#include <string>

class CKelvoraDoc;
class CRecord;

// The part of a trip that belongs to one project/client. The selection is the
// number text "1" to "5" of one of the trip's five names; a record belongs to
// it when its own number text is exactly that text, compared whole, letter
// case included and without trimming.

// The name a project/client number stands for; empty when it names none.
std::string ProjectNameOf(const CKelvoraDoc& doc, const std::string& number);
// The name the trip's selection stands for.
std::string SelectedProjectName(const CKelvoraDoc& doc);

bool MatchesSelection(const CRecord& record, const std::string& selection);

// A category that counts as having no records (no list, or one record without
// an amount) is left out of a project/client's part, even when that record's
// number matches.
bool ProjectLeavesOut(const CKelvoraDoc& doc, Category c);

// The records of the category that belong to the selection.
int CountMatches(const CKelvoraDoc& doc, Category c, const std::string& selection);

// The base-currency amounts of the matching records added up in list order
// from "0.0"; "0.0" when none matches or the category is left out.
std::string ProjectSubtotal(const CKelvoraDoc& doc, Category c, const std::string& selection);

// The five subtotals added up in category order.
std::string ProjectTotal(const std::array<std::string, kCategoryCount>& subtotals);

struct ProjectTotals {
    std::array<std::string, kCategoryCount> subtotals;
    std::string total;
};

// Every subtotal and the total of the selection.
ProjectTotals AddUpProject(const CKelvoraDoc& doc, const std::string& selection);
