#pragma once

#include "model/trip/project_totals.h"
#include "views/line_blocks.h"

#include <functional>

class CKelvoraDoc;

// The listing of one project/client as line blocks: the trip header with the
// selected name, the matching records of each category with the listing's
// own subtotals, the total and the rates. The screen and the printed page
// differ in the gaps between the sections and in the signature lines.
enum class ListingFlavour { Screen, Print };

// Hands on, in order, the blocks whose first line lies in the range, and
// fills in the sums they show. A sum that no wanted block shows is not added
// up and stays "0.0": every figure that is drawn is the sum over all matching
// records, whichever part of the listing is drawn. Returns the line number
// after the last block.
int WalkProjectListing(const CKelvoraDoc& doc, ListingFlavour flavour, LineRange range,
                       ProjectTotals& sums, const std::function<void(const LineBlock&)>& onBlock);
