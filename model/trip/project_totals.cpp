/*
 * Adds up the base amounts of the records whose project equals a selection, per category and in
 * total. AddUpProject takes one ProjectSubtotal for each category and hands those texts to
 * ProjectTotal. The stored base amounts are used as they stand; nothing is converted here.
 */
#include "model/trip/project_totals.h"

#include "model/trip/convert.h"
#include "model/trip/kelvora_doc.h"

std::string ProjectNameOf(const CKelvoraDoc& doc, const std::string& number) {
    // "3" gives the name at index 2; an empty text, "0" or "12" gives an empty name.
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '5') {
        return doc.m_projectNames[static_cast<std::size_t>(number[0] - '1')];
    }
    return {};
}

std::string SelectedProjectName(const CKelvoraDoc& doc) {
    return ProjectNameOf(doc, doc.m_selectedProject);
}

bool MatchesSelection(const CRecord& record, const std::string& selection) {
    return record.m_project == selection;
}

bool ProjectLeavesOut(const CKelvoraDoc& doc, Category c) {
    const CRecordList& list = doc.List(c);
    return list.empty() || CountsAsEmpty(list);
}

int CountMatches(const CKelvoraDoc& doc, Category c, const std::string& selection) {
    // The same test as in ProjectSubtotal, so a category left out there counts no matches here.
    if (ProjectLeavesOut(doc, c)) {
        return 0;
    }
    int matches = 0;
    for (const auto& r : doc.List(c)) {
        if (MatchesSelection(*r, selection)) {
            ++matches;
        }
    }
    return matches;
}

std::string ProjectSubtotal(const CKelvoraDoc& doc, Category c, const std::string& selection) {
    std::string sum = "0.0";
    if (ProjectLeavesOut(doc, c)) {
        return sum;
    }
    const CConvert convert;
    for (const auto& r : doc.List(c)) {
        if (MatchesSelection(*r, selection)) {
            // Each step is rounded to two decimals by Add: "0.0" and "12.5" give "12.50".
            sum = convert.Add(sum, r->m_baseAmount);
        }
    }
    return sum;
}

std::string ProjectTotal(const std::array<std::string, kCategoryCount>& subtotals) {
    const CConvert convert;
    // Five subtotals of "0.0" come out as "0", the way Format writes zero.
    std::string total = convert.Add(subtotals[0], subtotals[1]);
    for (std::size_t i = 2; i < kCategoryCount; ++i) {
        total = convert.Add(total, subtotals[i]);
    }
    return total;
}

ProjectTotals AddUpProject(const CKelvoraDoc& doc, const std::string& selection) {
    ProjectTotals totals;
    for (Category c : kAllCategories) {
        totals.subtotals[Index(c)] = ProjectSubtotal(doc, c, selection);
    }
    totals.total = ProjectTotal(totals.subtotals);
    return totals;
}
