#pragma once

#include "model/trip/kelvora_doc.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The figures of one trip that a summary over many trips shows. Texts are
// windows-1252 as the trip holds them; the subtotals and the grand total are
// those the trip's last recalculation stored.
struct TripSummary {
    std::string traveler;
    std::string organization;
    std::string dates;
    std::string baseCurrency;
    std::array<std::string, kCategoryCount> subtotals;
    std::string grandTotal;
    std::size_t records = 0; // the records the report lists
};

// The part of one or more trips charged to one project/client name, in one
// base currency.
struct ProjectSummary {
    std::string project; // the project/client's name; empty for records charged to none
    std::string baseCurrency;
    std::array<std::string, kCategoryCount> subtotals{"0.0", "0.0", "0.0", "0.0", "0.0"};
    std::string total = "0.0";
    std::size_t records = 0;
    std::size_t trips = 0;
};

TripSummary SummarizeTrip(const CKelvoraDoc& doc);

// The trip's records by the name of the project/client they are charged to,
// in the order the names first occur: a record charged to "1" to "5" counts
// for that place's name (two places of one name count as one project, and
// names that differ only in their letters' case are one name, written as it
// is first met), any other record for the empty name. Each part adds up the records'
// base-currency amounts as the project/client listing does.
std::vector<ProjectSummary> SummarizeProjects(const CKelvoraDoc& doc);

// Adds the parts of one trip into the running totals, keeping apart what
// differs in name (letter case aside) or base currency; new names come last,
// and a name keeps the spelling met first.
void AddProjects(std::vector<ProjectSummary>& totals, const std::vector<ProjectSummary>& trip);

// The trips' figures added up for each base currency, in the order the base
// currencies first occur; the traveler, organization and dates stay empty.
struct CurrencyTotal {
    TripSummary sums;
    std::size_t trips = 0;
};
void AddTrip(std::vector<CurrencyTotal>& totals, const TripSummary& trip);
