#include "model/trip/trip_summary.h"

#include "model/text/cp1252.h"
#include "model/text/decimal_text.h"
#include "model/trip/convert.h"
#include "model/trip/project_totals.h"

#include <algorithm>

namespace {

// Exact sums: the figures of many trips add up to what adding them by hand
// gives. A text that is no plain decimal adds as the trip's arithmetic reads it.
std::string Sum(const std::string& a, const std::string& b) {
    if (std::optional<std::string> exact = AddDecimals(a, b)) {
        return *exact;
    }
    const CConvert convert;
    return AddDecimals(convert.Add(a, "0"), convert.Add(b, "0")).value_or(convert.Add(a, b));
}

std::size_t ListedRecords(const CKelvoraDoc& doc) {
    std::size_t count = 0;
    for (Category c : kAllCategories) {
        if (!CountsAsEmpty(doc.List(c))) {
            count += doc.List(c).size();
        }
    }
    return count;
}

// "Acme" and "ACME" are one client, written two ways.
bool SameProject(const std::string& a, const std::string& b) {
    return a.size() == b.size() && Cp1252Lower(a) == Cp1252Lower(b);
}

} // namespace

TripSummary SummarizeTrip(const CKelvoraDoc& doc) {
    TripSummary s;
    s.traveler = doc.m_travelerName;
    s.organization = doc.m_organization;
    s.dates = doc.m_travelDates;
    s.baseCurrency = doc.m_baseCurrency;
    s.subtotals = doc.m_subtotals;
    s.grandTotal = doc.m_grandTotal;
    s.records = ListedRecords(doc);
    return s;
}

std::vector<ProjectSummary> SummarizeProjects(const CKelvoraDoc& doc) {
    std::vector<ProjectSummary> parts;
    for (Category c : kAllCategories) {
        const CRecordList& list = doc.List(c);
        if (CountsAsEmpty(list)) {
            continue;
        }
        for (const auto& record : list) {
            const std::string name = ProjectNameOf(doc, record->m_project);
            auto part = std::find_if(parts.begin(), parts.end(), [&](const ProjectSummary& p) {
                return SameProject(p.project, name);
            });
            if (part == parts.end()) {
                parts.push_back({name, doc.m_baseCurrency});
                part = parts.end() - 1;
                part->trips = 1;
            }
            std::string& subtotal = part->subtotals[Index(c)];
            subtotal = Sum(subtotal, record->m_baseAmount);
            ++part->records;
        }
    }
    for (ProjectSummary& part : parts) {
        part.total = "0";
        for (const std::string& subtotal : part.subtotals) {
            part.total = Sum(part.total, subtotal);
        }
    }
    return parts;
}

void AddProjects(std::vector<ProjectSummary>& totals, const std::vector<ProjectSummary>& trip) {
    for (const ProjectSummary& part : trip) {
        const auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& t) {
            return SameProject(t.project, part.project) && t.baseCurrency == part.baseCurrency;
        });
        if (found == totals.end()) {
            totals.push_back(part);
            continue;
        }
        for (std::size_t i = 0; i < kCategoryCount; ++i) {
            found->subtotals[i] = Sum(found->subtotals[i], part.subtotals[i]);
        }
        found->total = Sum(found->total, part.total);
        found->records += part.records;
        found->trips += part.trips;
    }
}

void AddTrip(std::vector<CurrencyTotal>& totals, const TripSummary& trip) {
    auto found = std::find_if(totals.begin(), totals.end(), [&](const CurrencyTotal& t) {
        return t.sums.baseCurrency == trip.baseCurrency;
    });
    if (found == totals.end()) {
        CurrencyTotal first;
        first.sums.baseCurrency = trip.baseCurrency;
        first.sums.subtotals.fill("0.0");
        first.sums.grandTotal = "0.0";
        totals.push_back(std::move(first));
        found = totals.end() - 1;
    }
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        found->sums.subtotals[i] = Sum(found->sums.subtotals[i], trip.subtotals[i]);
    }
    found->sums.grandTotal = Sum(found->sums.grandTotal, trip.grandTotal);
    found->sums.records += trip.records;
    ++found->trips;
}
