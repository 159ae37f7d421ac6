// Receipts in the picture formats phones and scanners write besides JPEG and
// PNG: TIFF, WebP and HEIC read, measured and drawn like any picture, every
// page of a TIFF file of several, and a HEIC file cut short named as one no
// page can show.
#include "platform/gdi/image_check.h"
#include "platform/gdi/image_files.h"
#include "tests/support/tiff_pages.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QRgb kColour = qRgb(30, 120, 200);

QImage Picture() {
    QImage image(300, 500, QImage::Format_RGB888);
    image.fill(kColour);
    return image;
}

// A HEIC photo as a phone stores it: the picture above, encoded once with
// libheif's own tool (heif-enc -q 60), kept beside the test so that the test
// needs no encoder.
bool WriteHeic(const QString& path) {
    return QFile::copy(QStringLiteral(KELVORA_SOURCE_DIR "/tests/receipts/blue-300x500.heic"),
                       path);
}

} // namespace

class ReceiptFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void picturesOfEveryFormatPrint_data();
    void picturesOfEveryFormatPrint();
    void aHeicCutShortIsNamed();
    void everyPageOfATiffIsItsOwn();
};

void ReceiptFormatsTest::picturesOfEveryFormatPrint_data() {
    QTest::addColumn<QString>("extension");
    QTest::newRow("TIFF") << "tif";
    QTest::newRow("WebP") << "webp";
    QTest::newRow("HEIC") << "heic";
}

void ReceiptFormatsTest::picturesOfEveryFormatPrint() {
    QFETCH(QString, extension);
    QTemporaryDir dir;
    const QString path = dir.filePath("114." + extension);
    if (extension == "heic") {
        QVERIFY(WriteHeic(path));
    } else {
        QVERIFY2(Picture().save(path), qPrintable(extension));
    }
    QCOMPARE(ReceiptFileProblem(path.toStdString()), std::string());
    CImageFile file(path.toStdString());
    QCOMPARE(file.GetSize(), (CSize{300, 500}));
    const QImage drawn = file.Render(CSize{150, 250});
    QCOMPARE(drawn.size(), QSize(150, 250));
    const QRgb centre = drawn.pixel(75, 125);
    QVERIFY2(qAbs(qRed(centre) - qRed(kColour)) < 12 &&
                 qAbs(qGreen(centre) - qGreen(kColour)) < 12 &&
                 qAbs(qBlue(centre) - qBlue(kColour)) < 12,
             qPrintable(QString::number(centre, 16)));
}

void ReceiptFormatsTest::aHeicCutShortIsNamed() {
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.heic");
    QVERIFY(WriteHeic(whole));
    QFile file(whole);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString cut = dir.filePath("cut.heic");
    QFile out(cut);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 3));
    out.close();
    QVERIFY(!ReceiptFileProblem(cut.toStdString()).empty());
    QVERIFY(CImageFile(cut.toStdString()).Render(CSize{30, 50}).isNull());
}

void ReceiptFormatsTest::everyPageOfATiffIsItsOwn() {
    QTemporaryDir dir;
    const QString path = dir.filePath("scan.tif");
    const std::vector<std::uint8_t> greys = {0, 128, 255};
    const std::string bytes = TiffPages(30, 50, greys);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    QCOMPARE(ImagePageCount(path.toStdString()), 3);
    QCOMPARE(ReceiptFileProblem(path.toStdString()), std::string());
    for (int page = 0; page < 3; ++page) {
        CImageFile image(path.toStdString(), page);
        QCOMPARE(image.GetSize(), (CSize{30, 50}));
        const QImage drawn = image.Render(CSize{15, 25});
        QCOMPARE(drawn.size(), QSize(15, 25));
        QCOMPARE(qGray(drawn.pixel(7, 12)),
                 static_cast<int>(greys[static_cast<std::size_t>(page)]));
    }
    QVERIFY(CImageFile(path.toStdString(), 3).Render(CSize{15, 25}).isNull());

    // A TIFF of one page, as Qt writes one.
    const QString single = dir.filePath("one.tif");
    QVERIFY(Picture().save(single));
    QCOMPARE(ImagePageCount(single.toStdString()), 1);
}

QTEST_MAIN(ReceiptFormatsTest)
#include "gui_receipt_formats.moc"
