#pragma once

#include "platform/gdi/gdi_types.h"

// The state of one print or preview run, handed to the view's printing
// operations.
struct CPrintInfo {
    unsigned m_nCurPage = 1;         // counting from 1
    bool m_bPreview = false;         // a print preview rather than real printing
    bool m_bContinuePrinting = true; // OnPrepareDC clears it to end the job
    CRect m_rectDraw;                // printable area in the current mapping, set per page
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 0xFFFF; // no page count: the end is decided page by page
};
