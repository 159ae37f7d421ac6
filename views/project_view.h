#pragma once

#include "model/trip/project_totals.h"
#include "views/paged_view.h"

#include <string>

class CKelvoraDoc;

// The project/client window: the part of the trip that belongs to the selected
// project or client, with its own subtotals and total, on the screen and
// printed page by page like the report.
class CProjectView : public CPagedView {
    Q_OBJECT
public:
    explicit CProjectView(QWidget* parent = nullptr);
    ~CProjectView() override;

    void OnInitialUpdate() override;
    // Ignores its arguments: the whole window is redrawn.
    void OnUpdate(CDocObserver* sender, long hint) override;
    void OnDraw(CDC* pDC) override;
    // Every job follows the trip's printer font as it stands then.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnKeyDown(int qtKey) override;

    // The sums of the last drawing or printed page.
    const ProjectTotals& Sums() const { return m_sums; }
    const std::string& LastSeenSelection() const { return m_lastSelection; }
    const LOGFONT& ScreenLogFont() const { return m_screenLogFont; }
    bool ListingFinished() const { return BodyFinished(); }

protected:
    int WalkPrintedBlocks(LineRange range,
                          const std::function<void(const LineBlock&)>& onBlock) override;
    // The selected project/client's name.
    std::string PageBandCentre() const override;
    // The listed records.
    std::function<bool(const CRecord&)> PrintedRecords() const override;

private:
    // The selection changed since the view last looked: take the new one and
    // redraw the whole window, so no part of it keeps the old listing.
    void NoticeSelection();

    ProjectTotals m_sums;
    std::string m_lastSelection;
    CFont m_screenFont;
    LOGFONT m_screenLogFont{};
};

CView* CreateProjectView();
