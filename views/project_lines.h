#pragma once

#include "model/category.h"
#include "views/report_sections.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CKelvoraDoc;
class CRecord;

// The listing of one project/client: the trip header with the selected name,
// the matching records of each category with the listing's own subtotals, the
// total and the rates. It is a sequence of line blocks numbered by their first
// line from 1; the screen and the printed page differ in the gaps between the
// sections and in the signature lines.
enum class ListingFlavour { Screen, Print };

// The listing places its texts in the trip report's columns.
using ListingColumn = ReportColumn;
using ListingText = ReportText;
inline constexpr std::size_t kListingColumnCount = kReportColumnCount;
// The x position of each column, as one drawing places them.
using ListingColumnX = std::array<int, kListingColumnCount>;

// One block: the texts of its own line, and how far the pen moves down after
// it (its size, except for a printed rates title that is left out).
struct ListingBlock {
    int line = 0;
    int advance = 0;
    std::vector<ListingText> texts;
};

// The listing's own sums. A sum that no wanted block shows is not added up
// and stays "0.0": every figure that is drawn is the sum over all matching
// records, whichever part of the listing is drawn.
struct ListingSums {
    std::array<std::string, kCategoryCount> subtotals;
    std::string total;
};

// Hands on, in order, the blocks whose first line lies in (first, last], and
// fills in the sums they show. Returns the line number after the last block.
int WalkProjectListing(const CKelvoraDoc& doc, ListingFlavour flavour, int first, int last,
                       ListingSums& sums, const std::function<void(const ListingBlock&)>& emit);

// The selected project/client's name; empty when the selection names none.
std::string SelectedProjectName(const CKelvoraDoc& doc);
// A record belongs to the selection when its number text is exactly the
// selected one.
bool MatchesSelection(const CRecord& record, const std::string& selection);
