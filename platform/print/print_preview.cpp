#include "platform/print/print_preview.h"

#include "platform/print/page_text.h"
#include "platform/print/preview_host.h"
#include "platform/print/print_commands.h"
#include "platform/print/print_loop.h"
#include "platform/print/print_preview_accessible.h"
#include "platform/print/printable.h"
#include "platform/print/printer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

namespace {

constexpr int kGap = 12;    // pixels around and between the sheets
constexpr int kShadow = 3;  // the sheet's shadow
constexpr int kMaxZoom = 2; // fit, actual size, twice the actual size

int g_previewPages = 1; // when nothing stores the setting (tests, tools)

PreviewPagesStore& Store() {
    static PreviewPagesStore store;
    return store;
}

CPreviewHost* g_host = nullptr;

// The previews open now, in the order they were opened.
std::vector<CPrintPreview*>& OpenPreviews() {
    static std::vector<CPrintPreview*> previews;
    return previews;
}

} // namespace

int PreviewPagesSetting() {
    const int pages = Store().load ? Store().load() : g_previewPages;
    return pages == 2 ? 2 : 1;
}

void SetPreviewPagesSetting(int pages) {
    pages = pages == 2 ? 2 : 1;
    if (Store().save) {
        Store().save(pages);
    } else {
        g_previewPages = pages;
    }
}

void SetPreviewPagesStore(PreviewPagesStore store) {
    Store() = std::move(store);
}

void SetPreviewHost(CPreviewHost* host) {
    g_host = host;
}

CPreviewHost* PreviewHost() {
    return g_host;
}

// The grey desk with the sheets on it. Each sheet is drawn by the view when
// it is painted, so nothing stale is ever shown.
class CPrintPreview::PageArea : public QWidget {
public:
    explicit PageArea(CPrintPreview& owner) : m_owner(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    PaperGeometry Paper() const { return PagedPaperGeometry(AppPrinter()); }

    int PagesOnScreen() const { return m_owner.m_zoom == 0 ? m_owner.m_pagesShown : 1; }

    // Widget pixels per device pixel.
    double Scale(QSize viewport) const {
        const PaperGeometry paper = Paper();
        const double sheetW = std::max(paper.sheet.width(), 1);
        const double sheetH = std::max(paper.sheet.height(), 1);
        if (m_owner.m_zoom > 0) {
            const double actual = logicalDpiX() / static_cast<double>(paper.device.logPixelsX);
            return actual * m_owner.m_zoom;
        }
        const int n = PagesOnScreen();
        const double byWidth = (viewport.width() - (n + 1) * kGap - kShadow) / (n * sheetW);
        const double byHeight = (viewport.height() - 2 * kGap - kShadow) / sheetH;
        return std::max(std::min(byWidth, byHeight), 0.01);
    }

    QSize SheetSize(QSize viewport) const {
        const PaperGeometry paper = Paper();
        const double scale = Scale(viewport);
        return QSize(std::max(1, qRound(paper.sheet.width() * scale)),
                     std::max(1, qRound(paper.sheet.height() * scale)));
    }

    QSize ContentSize(QSize viewport) const {
        const QSize sheet = SheetSize(viewport);
        return QSize(sheet.width() + 2 * kGap + kShadow, sheet.height() + 2 * kGap + kShadow);
    }

    std::vector<QRect> SheetRects() const {
        const QSize viewport = m_owner.m_zoom == 0 ? size() : m_owner.m_scroll->viewport()->size();
        const QSize sheet = SheetSize(viewport);
        const int n = PagesOnScreen();
        const int total = n * sheet.width() + (n - 1) * kGap;
        int x = std::max(kGap, (width() - total) / 2);
        const int y = std::max(kGap, (height() - sheet.height()) / 2);
        std::vector<QRect> rects;
        for (int i = 0; i < n; ++i) {
            rects.emplace_back(QPoint(x, y), sheet);
            x += sheet.width() + kGap;
        }
        return rects;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++m_owner.m_shownGeneration;
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        const PaperGeometry paper = Paper();
        if (paper.sheet.isEmpty()) {
            return;
        }
        const std::vector<QRect> rects = SheetRects();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const unsigned page = m_owner.m_page + static_cast<unsigned>(i);
            if (page > m_owner.m_lastPage) {
                break;
            }
            const QRect& sheet = rects[i];
            painter.fillRect(sheet.translated(kShadow, kShadow), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            if (!sheet.intersects(event->rect())) {
                continue;
            }
            painter.save();
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.setClipRect(sheet & event->rect());
            painter.translate(sheet.topLeft());
            painter.scale(sheet.width() / static_cast<double>(paper.sheet.width()),
                          sheet.height() / static_cast<double>(paper.sheet.height()));
            painter.translate(-paper.sheet.left(), -paper.sheet.top());
            painter.setClipRect(QRect(0, 0, paper.device.horzRes, paper.device.vertRes),
                                Qt::IntersectClip);
            const bool drawn = RenderPage(m_owner.m_view, page, painter, paper.device, true);
            painter.restore();
            if (!drawn) {
                // Learnt while painting: the controls change once it is over.
                QTimer::singleShot(0, &m_owner,
                                   [owner = &m_owner, page] { owner->PageMissing(page); });
                break;
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        // A click on the paper zooms in, and from the closest view back out.
        if (event->button() != Qt::LeftButton) {
            return;
        }
        for (const QRect& r : SheetRects()) {
            if (r.contains(event->position().toPoint())) {
                if (m_owner.m_zoom < kMaxZoom) {
                    m_owner.ZoomIn();
                } else {
                    m_owner.FitToView();
                }
                return;
            }
        }
    }

private:
    CPrintPreview& m_owner;
};

CPrintPreview::CPrintPreview(CPrintable& view, const CPrintInfo& info)
    : QWidget(view.PrintWindow()), m_view(view), m_lastPage(info.m_nMaxPage),
      m_pagesShown(PreviewPagesSetting()) {
    OpenPreviews().push_back(this);
    setObjectName(QStringLiteral("printPreview"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    auto make = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    m_print = make(tr("&Print..."), "previewPrint");
    m_next = make(tr("&Next Page"), "previewNext");
    m_prev = make(tr("Pre&v Page"), "previewPrev");
    m_pages = make(tr("&Two Page"), "previewPages");
    m_zoomIn = make(tr("Zoom &In"), "previewZoomIn");
    m_zoomOut = make(tr("Zoom &Out"), "previewZoomOut");
    m_close = make(tr("&Close"), "previewClose");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("previewPageLabel"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    for (QPushButton* b : {m_print, m_next, m_prev, m_pages, m_zoomIn, m_zoomOut, m_close}) {
        bar->addWidget(b);
    }
    bar->addStretch(1);
    bar->addWidget(m_pageLabel);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_area = new PageArea(*this);
    m_area->setObjectName(QStringLiteral("previewSheets"));
    InstallPreviewAccessibility();
    m_scroll->setWidget(m_area);
    m_scroll->setWidgetResizable(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(m_scroll, 1);

    connect(m_print, &QPushButton::clicked, this, &CPrintPreview::Print);
    connect(m_next, &QPushButton::clicked, this, &CPrintPreview::NextPage);
    connect(m_prev, &QPushButton::clicked, this, &CPrintPreview::PrevPage);
    connect(m_pages, &QPushButton::clicked, this,
            [this] { SetPagesShown(m_pagesShown == 1 ? 2 : 1); });
    connect(m_zoomIn, &QPushButton::clicked, this, &CPrintPreview::ZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CPrintPreview::ZoomOut);
    connect(m_close, &QPushButton::clicked, this, &CPrintPreview::Close);

    // Over the host's workspace, as a sibling of it, or over the view alone.
    QWidget* window = view.PrintWindow();
    if (g_host != nullptr) {
        m_workspace = g_host->PreviewWorkspace(window);
    }
    if (m_workspace != nullptr) {
        setParent(m_workspace->parentWidget());
        m_cover = m_workspace;
        // The view's window may close under the preview (its trip closes).
        connect(window, &QObject::destroyed, this, [this] {
            m_viewGone = true;
            Close();
        });
    } else {
        m_cover = window;
    }
    m_cover->installEventFilter(this);
    FollowCover();
    UpdateControls();
}

CPrintPreview::~CPrintPreview() {
    std::erase(OpenPreviews(), this);
    if (m_workspace != nullptr && !m_closing && g_host != nullptr) {
        g_host->PreviewShown(false);
    }
}

void CPrintPreview::FollowCover() {
    setGeometry(m_cover == m_workspace ? m_cover->geometry() : m_cover->rect());
}

std::vector<DrawnLine> CPrintPreview::ShownLines() {
    std::vector<DrawnLine> lines;
    const PaperGeometry paper = m_area->Paper();
    if (paper.sheet.isEmpty()) {
        return lines;
    }
    const std::vector<QRect> sheets = m_area->SheetRects();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const unsigned page = m_page + static_cast<unsigned>(i);
        if (page > m_lastPage) {
            break;
        }
        const QRect& sheet = sheets[i];
        const double scale = sheet.height() / static_cast<double>(paper.sheet.height());
        std::vector<DrawnLine> onPage = PageLines(m_view, page, paper.device, true);
        if (onPage.empty()) {
            break;
        }
        lines.push_back(DrawnLine{sheet.top(), 0, tr("Page %1").arg(page)});
        for (DrawnLine& line : onPage) {
            line.top = sheet.top() + qRound((line.top - paper.sheet.top()) * scale);
            line.height = std::max(1, qRound(line.height * scale));
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void CPrintPreview::NextPage() {
    const unsigned shown = static_cast<unsigned>(m_area->PagesOnScreen());
    if (m_page + shown - 1 >= m_lastPage) {
        return;
    }
    ++m_page;
    UpdateControls();
}

void CPrintPreview::PrevPage() {
    if (m_page <= 1) {
        return;
    }
    --m_page;
    UpdateControls();
}

void CPrintPreview::SetPagesShown(int pages) {
    m_pagesShown = pages == 2 ? 2 : 1;
    SetPreviewPagesSetting(m_pagesShown);
    m_zoom = 0;
    UpdateControls();
}

void CPrintPreview::ZoomIn() {
    if (m_zoom >= kMaxZoom) {
        return;
    }
    ++m_zoom;
    UpdateControls();
}

void CPrintPreview::ZoomOut() {
    if (m_zoom <= 0) {
        return;
    }
    --m_zoom;
    UpdateControls();
}

void CPrintPreview::FitToView() {
    m_zoom = 0;
    UpdateControls();
}

void CPrintPreview::Print() {
    CPrintable& view = m_view;
    Close();
    OnFilePrint(view);
}

void CPrintPreview::Close() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    std::erase(OpenPreviews(), this);
    m_cover->removeEventFilter(this);
    hide();
    if (m_workspace != nullptr && g_host != nullptr) {
        g_host->PreviewShown(false);
    }
    if (!m_viewGone) {
        QWidget* window = m_view.PrintWindow();
        window->setFocus();
        window->update();
    }
    deleteLater();
}

void CPrintPreview::PageMissing(unsigned page) {
    if (page == 0 || page > m_lastPage) {
        return;
    }
    m_lastPage = page - 1;
    m_page = std::clamp(m_page, 1u, std::max(m_lastPage, 1u));
    UpdateControls();
}

void CPrintPreview::UpdateControls() {
    const unsigned shown = static_cast<unsigned>(m_area->PagesOnScreen());
    m_next->setEnabled(m_page + shown - 1 < m_lastPage);
    m_prev->setEnabled(m_page > 1);
    m_pages->setText(m_pagesShown == 1 ? tr("&Two Page") : tr("&One Page"));
    m_pages->setEnabled(m_zoom == 0 && (m_lastPage > 1 || m_pagesShown > 1));
    m_zoomIn->setEnabled(m_zoom < kMaxZoom);
    m_zoomOut->setEnabled(m_zoom > 0);
    const unsigned lastShown = std::min(m_page + shown - 1, std::max(m_lastPage, m_page));
    m_pageLabel->setText(lastShown > m_page ? tr("Pages %1-%2").arg(m_page).arg(lastShown)
                                            : tr("Page %1").arg(m_page));
    m_area->setAccessibleName(m_pageLabel->text());

    m_scroll->setWidgetResizable(m_zoom == 0);
    if (m_zoom > 0) {
        m_area->resize(m_area->ContentSize(m_scroll->viewport()->size())
                           .expandedTo(m_scroll->viewport()->size()));
    }
    m_area->update();
}

void CPrintPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        NextPage();
        break;
    case Qt::Key_PageUp:
        PrevPage();
        break;
    case Qt::Key_Escape:
        Close();
        break;
    case Qt::Key_Plus:
        ZoomIn();
        break;
    case Qt::Key_Minus:
        ZoomOut();
        break;
    case Qt::Key_Up:
        m_scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        m_scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        m_scroll->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        m_scroll->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        break;
    }
    // Keys stay with the preview: the view beneath must not scroll.
    event->accept();
}

void CPrintPreview::wheelEvent(QWheelEvent* event) {
    // The zoomed page scrolls itself; the whole page turns to the next.
    if (m_zoom == 0) {
        m_wheelRemainder += event->angleDelta().y();
        for (; m_wheelRemainder <= -120; m_wheelRemainder += 120) {
            NextPage();
        }
        for (; m_wheelRemainder >= 120; m_wheelRemainder -= 120) {
            PrevPage();
        }
    }
    event->accept();
}

bool CPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cover && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        FollowCover();
        if (m_zoom > 0) {
            UpdateControls();
        }
    }
    return QWidget::eventFilter(watched, event);
}

CPrintPreview* FindPrintPreview(CPrintable& view) {
    for (CPrintPreview* p : OpenPreviews()) {
        if (&p->View() == &view && !p->IsClosing()) {
            return p;
        }
    }
    return nullptr;
}

CPrintPreview* WorkspacePreview() {
    for (CPrintPreview* p : OpenPreviews()) {
        if (p->OverWorkspace() && !p->IsClosing()) {
            return p;
        }
    }
    return nullptr;
}

CPrintPreview* ShowPrintPreview(CPrintable& view) {
    if (CPrintPreview* shown = FindPrintPreview(view)) {
        shown->raise();
        shown->setFocus();
        return shown;
    }
    CPrintInfo info;
    info.m_bPreview = true;
    if (!view.OnPreparePrinting(&info)) {
        return nullptr;
    }
    auto* preview = new CPrintPreview(view, info);
    if (preview->OverWorkspace()) {
        // One preview holds the workspace at a time.
        for (CPrintPreview* other : std::vector<CPrintPreview*>(OpenPreviews())) {
            if (other != preview && other->OverWorkspace()) {
                other->Close();
            }
        }
        g_host->PreviewShown(true);
    }
    preview->show();
    preview->raise();
    preview->setFocus();
    return preview;
}

void OnFilePrintPreview(CPrintable& view) {
    ShowPrintPreview(view);
}
