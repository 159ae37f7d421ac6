#include "platform/gdi/image_check.h"

#include "model/receipts/receipt_folder.h"
#include "platform/gdi/image_files.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>

namespace {

// Small enough to decode quickly, large enough that a picture cut short
// fails to decode.
constexpr int kProbeSide = 64;

std::string PdfProblem(const QString& path) {
    if (const std::string limit = PdfFileLimitProblem(path.toStdString()); !limit.empty()) {
        return "cannot be read: " + limit;
    }
    QPdfDocument document;
    switch (document.load(path)) {
    case QPdfDocument::Error::None:
        return document.pageCount() > 0 ? std::string() : "is a PDF file without pages";
    case QPdfDocument::Error::IncorrectPassword:
        return "is a PDF file protected by a password";
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return "is a PDF file protected in a way Kelvora cannot read";
    default:
        return "cannot be read as a PDF file";
    }
}

std::string PictureProblem(const QString& path) {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        return "cannot be read as a picture";
    }
    reader.setScaledSize(
        size.scaled(kProbeSide, kProbeSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (reader.read().isNull()) {
        // Pictures that do not shrink as they decode are decoded whole first.
        const double bytes = 4.0 * size.width() * size.height();
        if (bytes > QImageReader::allocationLimit() * 1024.0 * 1024.0) {
            return "is a picture too large to show (" + std::to_string(size.width()) + " x " +
                   std::to_string(size.height()) + " pixels)";
        }
        return "cannot be read as a picture (" + reader.errorString().toStdString() + ")";
    }
    return {};
}

} // namespace

std::string ReceiptFileProblem(const std::string& path) {
    const QString file = QString::fromStdString(path);
    const std::string extension = ReceiptExtensionOf(std::filesystem::path(path));
    if (extension.empty()) {
        return "is not a picture or PDF file";
    }
    if (!QFileInfo(file).isReadable()) {
        return "cannot be read";
    }
    return extension == ".pdf" ? PdfProblem(file) : PictureProblem(file);
}
