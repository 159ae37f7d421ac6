#include "platform/read/receipt_text.h"

#include "model/input_limits.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QString>
#include <algorithm>
#include <dlfcn.h>
#include <leptonica/allheaders.h>
#include <memory>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

namespace {

// The recogniser reads glyphs best some 30 pixels tall: a receipt photo of a
// few hundred pixels across is enlarged, a 12-megapixel one is not.
constexpr int kMinWidth = 1000;
constexpr int kMaxWidth = 3600;
// PDF pages without text are drawn for recognition at this resolution.
constexpr double kScanDpi = 300.0;

struct PixDeleter {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixDeleter>;

PixPtr ToPix(const QImage& gray) {
    PixPtr pix(pixCreate(gray.width(), gray.height(), 8));
    if (!pix) {
        return nullptr;
    }
    l_uint32* data = pixGetData(pix.get());
    const l_int32 wpl = pixGetWpl(pix.get());
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
        for (int x = 0; x < gray.width(); ++x) {
            SET_DATA_BYTE(line, x, row[x]);
        }
    }
    return pix;
}

// Grey, at a width the recogniser reads well, and straightened when the
// picture was taken a little askew. The recogniser sets the contrast itself.
PixPtr CleanUp(const QImage& picture) {
    QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    if (gray.width() < kMinWidth) {
        gray = gray.scaledToWidth(kMinWidth, Qt::SmoothTransformation);
    } else if (gray.width() > kMaxWidth) {
        gray = gray.scaledToWidth(kMaxWidth, Qt::SmoothTransformation);
    }
    PixPtr pix = ToPix(gray);
    if (!pix) {
        return nullptr;
    }
    if (PixPtr straight{pixDeskew(pix.get(), 0)}) {
        pix = std::move(straight);
    }
    return pix;
}

// The recogniser's monitor, which it asks word by word whether to go on and
// tells how far it is.
struct Monitor {
    tesseract::ETEXT_DESC desc;
    const ReadingWatch* watch = nullptr;
    int from = 0;
    int to = 100;
    bool stopped = false;

    Monitor(const ReadingWatch& w, int first, int last) : watch(&w), from(first), to(last) {
        desc.cancel = [](void* self, int) {
            auto* monitor = static_cast<Monitor*>(self);
            monitor->stopped = monitor->stopped || monitor->watch->Stopped();
            return monitor->stopped;
        };
        desc.cancel_this = this;
        desc.progress_callback2 = [](tesseract::ETEXT_DESC* d, int, int, int, int) {
            const auto* monitor = static_cast<const Monitor*>(d->cancel_this);
            monitor->watch->Report(monitor->from +
                                   (monitor->to - monitor->from) * d->progress / 100);
            return true;
        };
    }
};

// The recogniser runs its steps on several threads through OpenMP, which wait
// for one another at each step: on a computer busy with other work, where
// those threads seldom run together, a receipt photo took 24 s instead of
// half a second. With dynamic adjustment the runtime starts only as many
// threads as there are processors free. It is a setting of the calling
// thread's, made where the recogniser links OpenMP at all.
void AdaptRecognitionThreads() {
    using SetDynamic = void (*)(int);
    if (void* found = dlsym(RTLD_DEFAULT, "omp_set_dynamic")) {
        reinterpret_cast<SetDynamic>(found)(1);
    }
}

} // namespace

std::string RecogniserLanguages(const std::vector<ReceiptLanguage>& languages) {
    std::string names;
    for (ReceiptLanguage language : languages) {
        if (!names.empty()) {
            names += "+";
        }
        names += language == ReceiptLanguage::German   ? "deu"
                 : language == ReceiptLanguage::French ? "fra"
                                                       : "eng";
    }
    return names.empty() ? "eng" : names;
}

std::optional<ReceiptLanguage> ReceiptLanguageFromCode(const std::string& code) {
    if (code == "eng") {
        return ReceiptLanguage::English;
    }
    if (code == "deu") {
        return ReceiptLanguage::German;
    }
    if (code == "fra") {
        return ReceiptLanguage::French;
    }
    return std::nullopt;
}

ReceiptText RecogniseText(const QImage& picture, const std::vector<ReceiptLanguage>& languages,
                          const ReadingWatch& watch, int from, int to) {
    ReceiptText result;
    watch.Report(from);
    const PixPtr pix = CleanUp(picture);
    // Each step before the words are read takes a while of its own.
    if (watch.Stopped()) {
        result.stopped = true;
        return result;
    }
    if (!pix) {
        result.error = "the picture is too large to be read";
        return result;
    }
    AdaptRecognitionThreads();
    tesseract::TessBaseAPI api;
    // The recogniser and its image library talk on standard error about
    // what they guessed; the reader reports what matters itself.
    setMsgSeverity(L_SEVERITY_NONE);
    api.SetVariable("debug_file", "/dev/null");
    if (api.Init(nullptr, RecogniserLanguages(languages).c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
        result.error =
            "the text recognition data for " + RecogniserLanguages(languages) + " is missing";
        return result;
    }
    if (watch.Stopped()) {
        result.stopped = true;
        return result;
    }
    // A receipt is one column of lines, words at the left and figures at the
    // right: read as one block, a total's word and its amount stay on one
    // line, where a page layout would take the figures for a column apart.
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    api.SetVariable("preserve_interword_spaces", "1");
    api.SetImage(pix.get());
    Monitor monitor(watch, from, to);
    if (watch.Stopped() || api.Recognize(&monitor.desc) != 0 || monitor.stopped) {
        result.stopped = watch.Stopped() || monitor.stopped;
        if (!result.stopped) {
            result.error = "the text recognition failed";
        }
        return result;
    }
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    api.End();
    result.text = text ? text.get() : "";
    result.recognised = true;
    watch.Report(to);
    return result;
}

ReceiptText ReadReceiptText(const std::string& path, const std::vector<ReceiptLanguage>& languages,
                            const ReadingWatch& watch) {
    const QString file = QString::fromUtf8(path.c_str());
    const QFileInfo info(file);
    if (!info.exists()) {
        return ReceiptText{{}, "there is no such file", false};
    }
    if (!info.isFile()) {
        return ReceiptText{{}, "not a regular file", false};
    }
    if (file.endsWith(".pdf", Qt::CaseInsensitive)) {
        QPdfDocument pdf;
        if (pdf.load(file) != QPdfDocument::Error::None || pdf.pageCount() == 0) {
            return ReceiptText{{}, "not a PDF file that can be read", false};
        }
        ReceiptText result;
        // As many pages as a printout carries of it.
        const int pages = std::min(pdf.pageCount(), kMaxReceiptPdfPages);
        for (int page = 0; page < pages; ++page) {
            if (watch.Stopped()) {
                result.stopped = true;
                return result;
            }
            const int from = 100 * page / pages;
            watch.Report(from);
            QString text = pdf.getAllText(page).text();
            if (text.trimmed().isEmpty()) {
                const QSizeF points = pdf.pagePointSize(page);
                const QSize pixels = (points * kScanDpi / 72.0).toSize();
                const ReceiptText scanned = RecogniseText(pdf.render(page, pixels), languages,
                                                          watch, from, 100 * (page + 1) / pages);
                if (scanned.stopped || !scanned.error.empty()) {
                    return scanned;
                }
                text = QString::fromUtf8(scanned.text.c_str());
                result.recognised = true;
            }
            // The PDF's own text breaks its lines with separators of its own.
            text.replace(QChar::LineSeparator, u'\n')
                .replace(QChar::ParagraphSeparator, u'\n')
                .replace(u'\r', u'\n');
            result.text += text.toStdString() + "\n";
        }
        watch.Report(100);
        return result;
    }
    watch.Report(0);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return ReceiptText{{},
                           "not a picture that can be read (" + reader.errorString().toStdString() +
                               ")",
                           false};
    }
    // Decoding a photo takes a little of the time, recognising it the rest.
    return RecogniseText(picture, languages, watch, 5, 100);
}
