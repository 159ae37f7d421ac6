#pragma once

#include "model/category.h"
#include "platform/doc/view.h"
#include "platform/gdi/dc.h"
#include "views/project_lines.h"
#include "views/receipt_pages.h"

#include <string>

class CKelvoraDoc;

// The project/client window: the part of the trip that belongs to the selected
// project or client, with its own subtotals and total, on the screen and
// printed page by page like the report.
class CProjectView : public CScrollView {
    Q_OBJECT
public:
    explicit CProjectView(QWidget* parent = nullptr);
    ~CProjectView() override;

    CKelvoraDoc* GetDocument() const;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    // Ignores its arguments: the whole window is redrawn.
    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    bool CanPrint() const override { return true; }
    // The header band of every page after the first; moves the page's top down.
    virtual void PrintPageHeader(CDC* pDC, CPrintInfo* pInfo);
    void OnKeyDown(int qtKey) override;

    // The sums of the last drawing or printed page.
    const ListingSums& Sums() const { return m_sums; }
    const std::string& LastSeenSelection() const { return m_lastSelection; }
    const LOGFONT& ScreenLogFont() const { return m_screenLogFont; }
    const LOGFONT& PrinterLogFont() const { return m_printerLogFont; }
    bool ListingFinished() const { return m_listingFinished != 0; }
    // Whether the next printout carries the receipts of the listed records;
    // the print dialog sets it again for every print.
    void SetPrintReceipts(bool on) { m_printReceipts = on; }

private:
    // The selection changed since the view last looked: take the new one and
    // redraw the whole window, so no part of it keeps the old listing.
    void NoticeSelection();
    void DrawBlock(CDC* pDC, const ListingBlock& block, int y, const ListingColumnX& x);

    ListingSums m_sums;
    std::string m_lastSelection;
    CFont m_screenFont;
    CFont m_printerFont;
    LOGFONT m_screenLogFont{};
    LOGFONT m_printerLogFont{};
    int m_firstLine = 0;
    int m_listingFinished = 0;
    int m_printLineHeight = 0;
    bool m_printReceipts = true;
    CReceiptPages m_receipts;
};

CView* CreateProjectView();
