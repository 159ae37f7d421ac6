#include "platform/gdi/image_files.h"

#include "model/input_limits.h"
#include "platform/gdi/pdf_limits.h"

#include <QFile>
#include <QImageReader>
#include <QPdfDocument>
#include <QtPlugin>
#include <algorithm>
#include <cmath>

// The program's own picture formats, for every reader of pictures it has.
Q_IMPORT_PLUGIN(CHeifImagePlugin)

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the picture is stored lying on its side and turned when read.
bool TurnsSideways(const QImageReader& reader) {
    return (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
}

// A PDF page has no pixels of its own: it renders sharp at any size, up to
// the finest a printout uses.
constexpr double kPdfDpi = 300.0;

class CPdfPage : public CImageSource {
public:
    CPdfPage(QPdfDocument& document, int index) : m_document(document), m_index(index) {}

    CSize GetSize() override {
        const QSizeF points = m_document.pagePointSize(m_index);
        if (points.isEmpty()) {
            return {};
        }
        return CSize{static_cast<int>(std::lround(points.width() * kPdfDpi / 72.0)),
                     static_cast<int>(std::lround(points.height() * kPdfDpi / 72.0))};
    }

    QImage Render(CSize size) override {
        if (size.cx <= 0 || size.cy <= 0) {
            return {};
        }
        return m_document.render(m_index, QSize(size.cx, size.cy));
    }

private:
    QPdfDocument& m_document;
    int m_index;
};

} // namespace

CImageFile::CImageFile(std::string path, int page) : m_path(std::move(path)), m_page(page) {
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImageBytes >> 20));
}

CSize CImageFile::GetSize() {
    QImageReader reader(FromUtf8(m_path));
    reader.setAutoTransform(true);
    if (m_page > 0 && !reader.jumpToImage(m_page)) {
        return {};
    }
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return {};
    }
    if (TurnsSideways(reader)) {
        size.transpose();
    }
    return CSize{size.width(), size.height()};
}

QImage CImageFile::Render(CSize size) {
    QImageReader reader(FromUtf8(m_path));
    reader.setAutoTransform(true);
    if (m_page > 0 && !reader.jumpToImage(m_page)) {
        return {};
    }
    if (size.cx > 0 && size.cy > 0) {
        // The reader scales the picture as stored, before turning it upright.
        QSize stored(size.cx, size.cy);
        if (TurnsSideways(reader)) {
            stored.transpose();
        }
        reader.setScaledSize(stored);
    }
    return reader.read();
}

int ImagePageCount(const std::string& path) {
    QImageReader reader(FromUtf8(path));
    if (reader.format() != "tiff") {
        return 1;
    }
    return std::max(reader.imageCount(), 0);
}

std::string PdfFileLimitProblem(const std::string& path) {
    // Mapped, not read: the check costs no memory of its own.
    QFile file(FromUtf8(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) {
        return {};
    }
    const uchar* bytes = file.map(0, file.size());
    if (bytes == nullptr) {
        return {};
    }
    std::string problem = PdfLimitProblem({bytes, static_cast<std::size_t>(file.size())});
    file.unmap(const_cast<uchar*>(bytes));
    return problem;
}

CPdfFile::CPdfFile(const std::string& path)
    : m_document(std::make_unique<QPdfDocument>()), m_limitProblem(PdfFileLimitProblem(path)) {
    if (m_limitProblem.empty()) {
        m_open = m_document->load(FromUtf8(path)) == QPdfDocument::Error::None;
    }
}

CPdfFile::~CPdfFile() = default;

int CPdfFile::PageCount() const {
    return m_open ? m_document->pageCount() : 0;
}

std::unique_ptr<CImageSource> CPdfFile::Page(int index) {
    return std::make_unique<CPdfPage>(*m_document, index);
}
