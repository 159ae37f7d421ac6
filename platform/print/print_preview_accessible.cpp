#include "platform/print/print_preview_accessible.h"

#include "platform/access/drawn_document_accessible.h"
#include "platform/access/drawn_text.h"

#include <QAccessible>
#include <QPointer>
#include <memory>
#include <utility>

namespace {

// Reads the preview while it lives: the object is the preview itself.
class CPreviewTextSource : public CDrawnTextSource {
public:
    CPreviewTextSource(QObject* object, CShownLines* lines) : m_object(object), m_lines(lines) {}

    std::vector<DrawnLine> ReadLines() override {
        return m_object ? m_lines->ShownLines() : std::vector<DrawnLine>{};
    }
    unsigned Generation() const override { return m_object ? m_lines->ShownGeneration() : 0; }

private:
    QPointer<QObject> m_object;
    CShownLines* m_lines;
};

std::unique_ptr<CPreviewTextSource> PreviewOf(QObject* object) {
    for (QObject* o = object->parent(); o != nullptr; o = o->parent()) {
        if (auto* lines = dynamic_cast<CShownLines*>(o)) {
            return std::make_unique<CPreviewTextSource>(o, lines);
        }
    }
    return nullptr;
}

QAccessibleInterface* PreviewFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") ||
        object->objectName() != QLatin1String("previewSheets")) {
        return nullptr;
    }
    auto* sheets = qobject_cast<QWidget*>(object);
    std::unique_ptr<CPreviewTextSource> preview = PreviewOf(object);
    if (sheets == nullptr || preview == nullptr) {
        return nullptr;
    }
    return MakeDrawnDocumentAccessible(sheets, std::move(preview));
}

} // namespace

void InstallPreviewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&PreviewFactory);
        return true;
    }();
    (void)installed;
}
