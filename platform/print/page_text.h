#pragma once

#include "platform/access/drawn_text.h"
#include "platform/gdi/dc.h"

#include <vector>

class CPrintable;

// The lines page `page` (from 1) of the printout puts out, as on paper;
// tops and heights in the device's pixels from the top of its printable
// area. Empty when the printout ends before that page.
std::vector<DrawnLine> PageLines(CPrintable& view, unsigned page, const DeviceInfo& device,
                                 bool preview = true);
