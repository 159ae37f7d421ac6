#include "platform/doc/view_accessible.h"

#include "platform/access/drawn_document_accessible.h"
#include "platform/access/drawn_text.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

// Reads the window while it lives.
class CViewTextSource : public CDrawnTextSource {
public:
    CViewTextSource(QWidget* widget, CReadableWindow* window)
        : m_widget(widget), m_window(window) {}

    std::vector<DrawnLine> ReadLines() override {
        return m_widget ? m_window->DrawnLines() : std::vector<DrawnLine>{};
    }
    unsigned Generation() const override { return m_widget ? m_window->DrawingGeneration() : 0; }
    void ShowLine(const DrawnLine& line) override {
        if (m_widget) {
            m_window->ShowDrawnLine(line);
        }
    }

private:
    QPointer<QWidget> m_widget;
    CReadableWindow* m_window;
};

QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    auto* window = dynamic_cast<CReadableWindow*>(object);
    if (widget == nullptr || window == nullptr || !window->ExposesDrawnText()) {
        return nullptr;
    }
    return MakeDrawnDocumentAccessible(widget, std::make_unique<CViewTextSource>(widget, window));
}

} // namespace

void InstallViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ViewFactory);
        return true;
    }();
    (void)installed;
}
