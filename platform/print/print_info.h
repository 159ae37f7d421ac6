#pragma once

#include "platform/gdi/gdi_types.h"

#include <functional>
#include <string>
#include <vector>

// A check box a view adds to the print dialog; the dialog writes the user's
// choice back into checked.
struct CPrintOption {
    std::string label; // UTF-8, with "&" before the letter that reaches it
    bool checked = true;
    bool enabled = true;
    // For an option that changes which pages print: gives the view each
    // choice while the dialog is up, so its page range can follow.
    std::function<void(bool)> apply;
};

// The state of one print or preview run, handed to the view's printing
// operations.
struct CPrintInfo {
    unsigned m_nCurPage = 1;         // counting from 1
    bool m_bPreview = false;         // a print preview rather than real printing
    bool m_bContinuePrinting = true; // OnPrepareDC clears it to end the job
    CRect m_rectDraw;                // printable area in the current mapping, set per page
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 0xFFFF; // no page count: the end is decided page by page
    std::vector<CPrintOption> m_options;
};
