#include "platform/gdi/image_check.h"

#include "model/receipts/receipt_folder.h"
#include "platform/base/translations.h"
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
        return Translate("ImageCheck", "cannot be read: %1")
            .arg(QString::fromStdString(limit))
            .toStdString();
    }
    QPdfDocument document;
    switch (document.load(path)) {
    case QPdfDocument::Error::None:
        return document.pageCount() > 0
                   ? std::string()
                   : Translate("ImageCheck", "is a PDF file without pages").toStdString();
    case QPdfDocument::Error::IncorrectPassword:
        return Translate("ImageCheck", "is a PDF file protected by a password").toStdString();
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return Translate("ImageCheck", "is a PDF file protected in a way Kelvora cannot read")
            .toStdString();
    default:
        return Translate("ImageCheck", "cannot be read as a PDF file").toStdString();
    }
}

std::string PictureProblem(const QString& path) {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        return Translate("ImageCheck", "cannot be read as a picture").toStdString();
    }
    reader.setScaledSize(
        size.scaled(kProbeSide, kProbeSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (reader.read().isNull()) {
        // Pictures that do not shrink as they decode are decoded whole first.
        const double bytes = 4.0 * size.width() * size.height();
        if (bytes > QImageReader::allocationLimit() * 1024.0 * 1024.0) {
            return Translate("ImageCheck", "is a picture too large to show (%1 x %2 pixels)")
                .arg(size.width())
                .arg(size.height())
                .toStdString();
        }
        return Translate("ImageCheck", "cannot be read as a picture (%1)")
            .arg(reader.errorString())
            .toStdString();
    }
    return {};
}

} // namespace

std::string ReceiptFileProblem(const std::string& path) {
    const QString file = QString::fromStdString(path);
    const std::string extension = ReceiptExtensionOf(std::filesystem::path(path));
    if (extension.empty()) {
        return Translate("ImageCheck", "is not a picture or PDF file").toStdString();
    }
    if (!QFileInfo(file).isReadable()) {
        return Translate("ImageCheck", "cannot be read").toStdString();
    }
    return extension == ".pdf" ? PdfProblem(file) : PictureProblem(file);
}
