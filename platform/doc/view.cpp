#include "platform/doc/view.h"

#include "model/file/same_file.h"
#include "platform/access/drawn_text.h"
#include "platform/dialog/message_box.h"
#include "platform/doc/doc_frame.h"
#include "platform/doc/file_messages.h"
#include "platform/print/print_dialog.h"
#include "platform/print/printer.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

CView::CView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CView::~CView() {
    if (m_document != nullptr) {
        m_document->RemoveView(this);
    }
}

void CView::AttachDocument(CDocument* doc) {
    if (m_document != nullptr) {
        m_document->RemoveView(this);
    }
    m_document = doc;
    if (m_document != nullptr) {
        m_document->AddView(this);
    }
}

CDocFrame* CView::GetParentFrame() const {
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<CDocFrame*>(w)) {
            return frame;
        }
    }
    return nullptr;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CDocObserver*, long) {
    Invalidate(true);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

bool CView::OnPreparePrinting(CPrintInfo*) {
    return false;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

std::string CView::PrintTitle() const {
    return m_document != nullptr ? m_document->GetTitle() : std::string();
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo->m_bPreview) {
        return true;
    }
    QPrinter& printer = AppPrinter();
    if (!RunPrintDialog(*this, *pInfo, printer, this)) {
        return false;
    }
    // Print to File over the document's own file would put the printout in
    // the document's place.
    const std::string pdf = printer.outputFileName().toStdString();
    if (!pdf.empty() && m_document != nullptr && !m_document->GetPathName().empty() &&
        IsSameFile(pdf, m_document->GetPathName())) {
        AfxMessageBox(OwnFileMessage(pdf), MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void CView::OnKeyDown(int) {}

void CView::Invalidate(bool) {
    update();
    DrawingChanged();
}

std::unique_ptr<CDC> CView::GetDC() {
    return std::make_unique<CDC>(nullptr, ScreenDevice());
}

DeviceInfo CView::ScreenDevice() const {
    DeviceInfo info;
    QScreen* scr = screen();
    if (scr == nullptr) {
        return info;
    }
    info.horzRes = scr->geometry().width();
    info.vertRes = scr->geometry().height();
    info.logPixelsX = static_cast<int>(scr->logicalDotsPerInchX());
    info.logPixelsY = static_cast<int>(scr->logicalDotsPerInchY());
    info.printing = false;
    return info;
}

void CView::paintEvent(QPaintEvent* event) {
    ++m_drawingGeneration;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    CDC dc(&painter, ScreenDevice());
    dc.SetClipDevice(CRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    PreparePaintDC(dc);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

void CView::PreparePaintDC(CDC& dc) {
    dc.SetMapMode(MM_TEXT);
}

void CView::keyPressEvent(QKeyEvent* event) {
    OnKeyDown(event->key());
    QWidget::keyPressEvent(event);
}

CScrollView::CScrollView(QWidget* parent)
    : CView(parent), m_vbar(new QScrollBar(Qt::Vertical, this)),
      m_hbar(new QScrollBar(Qt::Horizontal, this)) {
    m_vbar->hide();
    m_hbar->hide();
    // The bars are focus-less so the view keeps the keys.
    m_vbar->setFocusPolicy(Qt::NoFocus);
    m_hbar->setFocusPolicy(Qt::NoFocus);
    connect(m_vbar, &QScrollBar::valueChanged, this, [this](int value) {
        const int dy = m_shownPos.y - value;
        m_shownPos.y = value;
        ScrollContents(0, dy);
    });
    connect(m_hbar, &QScrollBar::valueChanged, this, [this](int value) {
        const int dx = m_shownPos.x - value;
        m_shownPos.x = value;
        ScrollContents(dx, 0);
    });
    // The arrows and the trough step through OnVScroll and OnHScroll, so a
    // view that keeps track of its scrolling sees them as it sees the keys;
    // dragging the scroll box moves the bar by itself.
    for (QScrollBar* bar : {m_vbar, m_hbar}) {
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
            const int code = ScrollCode(action);
            if (code < 0) {
                return;
            }
            // The handler steps from the bar's value, not from the position
            // the bar has already moved to.
            bar->setSliderPosition(bar->value());
            if (bar == m_vbar) {
                OnVScroll(code);
            } else {
                OnHScroll(code);
            }
        });
    }
}

int CScrollView::ScrollCode(int sliderAction) {
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    default:
        return -1;
    }
}

void CScrollView::SetScrollSizes(int mapMode, CSize total, CSize page, CSize line) {
    m_mapMode = mapMode;
    m_total = CSize{std::max(total.cx, 0), std::max(total.cy, 0)};
    // Zero sizes take the usual defaults: a tenth of the total, a tenth of a page.
    m_page =
        CSize{page.cx > 0 ? page.cx : m_total.cx / 10, page.cy > 0 ? page.cy : m_total.cy / 10};
    m_line = CSize{line.cx > 0 ? line.cx : m_page.cx / 10, line.cy > 0 ? line.cy : m_page.cy / 10};
    m_line.cx = std::max(m_line.cx, 1);
    m_line.cy = std::max(m_line.cy, 1);
    m_page.cx = std::max(m_page.cx, 1);
    m_page.cy = std::max(m_page.cy, 1);
    UpdateBars();
    update();
}

CPoint CScrollView::GetScrollPosition() const {
    return CPoint{m_hbar->value(), m_vbar->value()};
}

void CScrollView::ScrollToPosition(CPoint pt) {
    m_hbar->setValue(pt.x);
    m_vbar->setValue(pt.y);
}

void CScrollView::ResizeParentToFit(bool shrinkOnly) {
    CDocFrame* parent = GetParentFrame();
    QWidget* frame = parent != nullptr ? parent->FrameWidget() : nullptr;
    if (frame == nullptr) {
        return;
    }
    const QSize border = frame->size() - size();
    QSize want(m_total.cx + border.width(), m_total.cy + border.height());
    if (shrinkOnly) {
        want = want.boundedTo(frame->size());
    }
    frame->resize(want);
}

void CScrollView::OnVScroll(int code) {
    m_vbar->setValue(Step(m_vbar, code, m_line.cy, m_page.cy));
}

void CScrollView::OnHScroll(int code) {
    m_hbar->setValue(Step(m_hbar, code, m_line.cx, m_page.cx));
}

void CScrollView::ScrollForKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_PageUp:
        OnVScroll(SB_PAGEUP);
        break;
    case Qt::Key_PageDown:
        OnVScroll(SB_PAGEDOWN);
        break;
    case Qt::Key_Up:
        OnVScroll(SB_LINEUP);
        break;
    case Qt::Key_Down:
        OnVScroll(SB_LINEDOWN);
        break;
    case Qt::Key_Left:
        OnHScroll(SB_LINELEFT);
        break;
    case Qt::Key_Right:
        OnHScroll(SB_LINERIGHT);
        break;
    default:
        break;
    }
}

int CScrollView::Step(const QScrollBar* bar, int code, int line, int page) {
    // Widened so that a step near the end of a very long report cannot overflow.
    const long long pos = bar->value();
    long long next = pos;
    switch (code) {
    case SB_LINEUP:
        next = pos - line;
        break;
    case SB_LINEDOWN:
        next = pos + line;
        break;
    case SB_PAGEUP:
        next = pos - page;
        break;
    case SB_PAGEDOWN:
        next = pos + page;
        break;
    case SB_TOP:
        next = bar->minimum();
        break;
    case SB_BOTTOM:
        next = bar->maximum();
        break;
    default:
        break;
    }
    return static_cast<int>(std::clamp<long long>(next, bar->minimum(), bar->maximum()));
}

QSize CScrollView::ClientSize() const {
    return QSize(width() - (m_vbar->isVisible() ? m_vbar->sizeHint().width() : 0),
                 height() - (m_hbar->isVisible() ? m_hbar->sizeHint().height() : 0));
}

void CScrollView::ShowDrawnLine(const DrawnLine& line) {
    if (line.top < 0 || line.top + line.height > ClientSize().height()) {
        const CPoint pos = GetScrollPosition();
        ScrollToPosition(CPoint{pos.x, pos.y + line.top});
    }
}

void CScrollView::PreparePaintDC(CDC& dc) {
    dc.SetMapMode(m_mapMode);
    dc.SetViewportOrg(-m_hbar->value(), -m_vbar->value());
}

void CScrollView::resizeEvent(QResizeEvent* event) {
    CView::resizeEvent(event);
    UpdateBars();
}

void CScrollView::wheelEvent(QWheelEvent* event) {
    // Three lines per notch, as the desktop usually scrolls.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    if (notches != 0) {
        const long long delta = static_cast<long long>(notches) * 3 * m_line.cy;
        const long long next =
            std::clamp<long long>(m_vbar->value() - delta, m_vbar->minimum(), m_vbar->maximum());
        m_vbar->setValue(static_cast<int>(next));
    }
    event->accept();
}

void CScrollView::UpdateBars() {
    const int barW = m_vbar->sizeHint().width();
    const int barH = m_hbar->sizeHint().height();
    // Each bar takes room from the other direction, so decide both together.
    bool needV = m_total.cy > height();
    bool needH = m_total.cx > width() - (needV ? barW : 0);
    needV = m_total.cy > height() - (needH ? barH : 0);
    needH = m_total.cx > width() - (needV ? barW : 0);
    const int clientW = std::max(width() - (needV ? barW : 0), 0);
    const int clientH = std::max(height() - (needH ? barH : 0), 0);

    m_vbar->setRange(0, needV ? m_total.cy - clientH : 0);
    m_vbar->setPageStep(std::max(std::min(m_page.cy, clientH), 1));
    m_vbar->setSingleStep(m_line.cy);
    m_hbar->setRange(0, needH ? m_total.cx - clientW : 0);
    m_hbar->setPageStep(std::max(std::min(m_page.cx, clientW), 1));
    m_hbar->setSingleStep(m_line.cx);

    m_vbar->setGeometry(width() - barW, 0, barW, clientH);
    m_hbar->setGeometry(0, height() - barH, clientW, barH);
    m_vbar->setVisible(needV);
    m_hbar->setVisible(needH);
}

void CScrollView::ScrollContents(int dx, int dy) {
    const QSize client = ClientSize();
    scroll(dx, dy, QRect(0, 0, client.width(), client.height()));
}
