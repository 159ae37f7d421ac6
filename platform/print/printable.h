#pragma once

#include "platform/gdi/dc.h"
#include "platform/print/print_info.h"

#include <string>

class QWidget;

// What the print loop, the PDF export and the preview ask of what they print.
// Views implement it; printing lives below them and knows them only so.
class CPrintable {
public:
    virtual ~CPrintable() = default;

    // Before a job: the print dialog, except in preview. False cancels.
    virtual bool OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
    // Before every page; clearing pInfo->m_bContinuePrinting ends the job.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;

    // The title of the printout (the document's), UTF-8; empty for none.
    virtual std::string PrintTitle() const = 0;
    // The window a preview covers and gives the keyboard back to.
    virtual QWidget* PrintWindow() = 0;
};
