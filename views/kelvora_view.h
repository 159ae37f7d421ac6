#pragma once

#include "platform/doc/view.h"
#include "platform/gdi/dc.h"
#include "views/receipt_pages.h"

class CKelvoraDoc;
class CUseFont;
struct ReportText;

// The report window: the trip's costs laid out as a report on the screen, and
// the same report printed page by page with a header band and signature lines.
class CKelvoraView : public CScrollView {
    Q_OBJECT
public:
    explicit CKelvoraView(QWidget* parent = nullptr);
    ~CKelvoraView() override;

    CKelvoraDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnDraw(CDC* pDC) override;
    void OnKeyDown(int qtKey) override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    bool CanPrint() const override { return true; }
    // The header band of every page after the first; moves the page's top down.
    virtual void PrintPageHeader(CDC* pDC, CPrintInfo* pInfo);

    // Whether the next printout carries the trip's receipts after the report;
    // the print dialog sets it again for every print.
    void SetPrintReceipts(bool on) { m_printReceipts = on; }

    // The Fonts menu.
    void OnFontsScreen();
    void OnFontsPrinter();

    const LOGFONT& ScreenLogFont() const { return m_screenLogFont; }
    const LOGFONT& PrinterLogFont() const { return m_printerLogFont; }

private:
    // Scrolling sizes with the given vertical page step.
    void SetReportScrollSizes(int pageDown);
    // Height of one report line on the screen: the screen font's character height.
    int ScreenLineHeight();
    // Opens the font dialog on a description; on confirmation the description,
    // its font object and the trip's setting take the chosen font.
    void ChooseFont(LOGFONT& logFont, CFont& font, CUseFont& setting);
    void DrawText(CDC* pDC, int x, int y, const ReportText& text);

    CFont m_screenFont;
    LOGFONT m_screenLogFont{};
    int m_screenLogPixelsY = 96; // vertical dots per inch of the display

    CFont m_printerFont;
    LOGFONT m_printerLogFont{};
    int m_firstLine = 0;      // the line after which the page being printed starts
    int m_reportFinished = 0; // 1 once a printed page has held the report's end
    int m_printLineHeight = 0;
    bool m_printReceipts = true;
    CReceiptPages m_receipts;
};

// The shell makes report windows through this.
CView* CreateKelvoraView();
