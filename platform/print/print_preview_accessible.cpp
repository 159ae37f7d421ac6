#include "platform/print/print_preview_accessible.h"

#include "platform/access/drawn_document_accessible.h"
#include "platform/print/print_preview.h"

#include <QAccessible>
#include <QPointer>

namespace {

class CPreviewTextSource : public CDrawnTextSource {
public:
    explicit CPreviewTextSource(CPrintPreview* preview) : m_preview(preview) {}

    std::vector<DrawnLine> ReadLines() override {
        return m_preview ? m_preview->ShownLines() : std::vector<DrawnLine>{};
    }
    unsigned Generation() const override { return m_preview ? m_preview->ShownGeneration() : 0; }

private:
    QPointer<CPrintPreview> m_preview;
};

CPrintPreview* PreviewOf(QObject* object) {
    for (QObject* o = object->parent(); o != nullptr; o = o->parent()) {
        if (auto* preview = qobject_cast<CPrintPreview*>(o)) {
            return preview;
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
    CPrintPreview* preview = PreviewOf(object);
    if (sheets == nullptr || preview == nullptr) {
        return nullptr;
    }
    return MakeDrawnDocumentAccessible(sheets, std::make_unique<CPreviewTextSource>(preview));
}

} // namespace

void InstallPreviewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&PreviewFactory);
        return true;
    }();
    (void)installed;
}
