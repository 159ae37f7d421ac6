#include "platform/doc/view_accessible.h"

#include "platform/access/drawn_document_accessible.h"
#include "platform/doc/view.h"

#include <QAccessible>
#include <QPointer>

namespace {

class CViewTextSource : public CDrawnTextSource {
public:
    explicit CViewTextSource(CView* view) : m_view(view) {}

    std::vector<DrawnLine> ReadLines() override {
        return m_view ? m_view->DrawnLines() : std::vector<DrawnLine>{};
    }
    unsigned Generation() const override { return m_view ? m_view->DrawingGeneration() : 0; }
    void ShowLine(const DrawnLine& line) override {
        auto* scroll = qobject_cast<CScrollView*>(m_view.data());
        if (scroll == nullptr) {
            return;
        }
        if (line.top < 0 || line.top + line.height > scroll->ClientSize().height()) {
            const CPoint pos = scroll->GetScrollPosition();
            scroll->ScrollToPosition(CPoint{pos.x, pos.y + line.top});
        }
    }

private:
    QPointer<CView> m_view;
};

QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<CView*>(object);
    if (view == nullptr || !view->ExposesDrawnText()) {
        return nullptr;
    }
    return MakeDrawnDocumentAccessible(view, std::make_unique<CViewTextSource>(view));
}

} // namespace

void InstallViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ViewFactory);
        return true;
    }();
    (void)installed;
}
