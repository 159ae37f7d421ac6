#pragma once

#include "model/trip/records.h"
#include "platform/gdi/gdi_types.h"

// The trip keeps each font as a setting with wider numbers than a LOGFONT
// holds, and a face name of any length.

// Takes the low 16 bits of each number (the low 8 of the strike-out). A face
// name longer than a LOGFONT holds (31 characters) is cut to 31.
LOGFONT LogFontFromSetting(const CUseFont& setting);

// Widens each number with its sign; the strike-out byte becomes a 32-bit number.
void StoreLogFont(const LOGFONT& lf, CUseFont& setting);
