#include "platform/print/pdf_page_import.h"

#include <map>
#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <vector>

namespace {

// The PDF's bytes, handed on as the writer makes them.
class CallbackPipeline : public Pipeline {
public:
    explicit CallbackPipeline(const std::function<bool(const unsigned char*, std::size_t)>& write)
        : Pipeline("receipt pages", nullptr), m_write(write) {}
    void write(unsigned char const* data, size_t len) override {
        if (!m_write(data, len)) {
            throw std::runtime_error("the file could not be written");
        }
    }
    void finish() override {}

private:
    const std::function<bool(const unsigned char*, std::size_t)>& m_write;
};

// A page's one content stream as the file stores it, still packed: the form
// that draws the page takes it without unpacking it, however large it is.
class PackedContents : public QPDFObjectHandle::StreamDataProvider {
public:
    explicit PackedContents(QPDFObjectHandle stream) : m_stream(std::move(stream)) {}
    void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override {
        bool unpacked = false;
        if (!m_stream.pipeStreamData(pipeline, &unpacked, 0, qpdf_dl_none)) {
            throw std::runtime_error("a receipt page's content cannot be read");
        }
    }

private:
    QPDFObjectHandle m_stream;
};

// A form XObject that draws page, turned as the page says it is shown, so
// that it stands as it does on the screen. qpdf's own joins the page's
// content streams unpacked, in memory; a page of one stream, the usual,
// keeps it packed instead.
QPDFObjectHandle FormOf(QPDFPageObjectHelper& page) {
    QPDFObjectHandle form = page.getFormXObjectForPage();
    QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
    if (contents.isArray() && contents.getArrayNItems() == 1) {
        contents = contents.getArrayItem(0);
    }
    if (contents.isStream()) {
        QPDFObjectHandle dict = contents.getDict();
        form.replaceStreamData(std::make_shared<PackedContents>(contents), dict.getKey("/Filter"),
                               dict.getKey("/DecodeParms"));
    }
    return form;
}

struct Source {
    // Null when qpdf cannot read the file.
    std::unique_ptr<QPDF> pdf;
    std::vector<QPDFPageObjectHelper> pages;
};

struct Placement {
    unsigned outputPage;
    QPDFObjectHandle form;
    CPdfPageImport::Rect at;
};

} // namespace

struct CPdfPageImport::Impl {
    std::map<std::string, Source> sources;
    std::vector<Placement> placements;

    Source& Open(const std::string& path) {
        auto [it, added] = sources.try_emplace(path);
        if (!added) {
            return it->second;
        }
        try {
            auto pdf = std::make_unique<QPDF>();
            pdf->setSuppressWarnings(true);
            // A trip may have hundreds of PDF receipts: each file is opened
            // only while it is read.
            pdf->processInputSource(std::make_shared<ClosedFileInputSource>(path.c_str()));
            it->second.pages = QPDFPageDocumentHelper(*pdf).getAllPages();
            it->second.pdf = std::move(pdf);
        } catch (const std::exception&) {
            it->second.pages.clear();
        }
        return it->second;
    }
};

CPdfPageImport::CPdfPageImport() : m_impl(std::make_unique<Impl>()) {}

CPdfPageImport::~CPdfPageImport() = default;

bool CPdfPageImport::Add(unsigned outputPage, const std::string& path, int page, const Rect& at) {
    Source& source = m_impl->Open(path);
    if (!source.pdf || page < 0 || static_cast<std::size_t>(page) >= source.pages.size()) {
        return false;
    }
    try {
        const QPDFObjectHandle form = FormOf(source.pages[static_cast<std::size_t>(page)]);
        m_impl->placements.push_back({outputPage, form, at});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CPdfPageImport::Empty() const {
    return m_impl->placements.empty();
}

std::string
CPdfPageImport::Write(const std::string& input,
                      const std::function<bool(const unsigned char*, std::size_t)>& write) {
    try {
        QPDF out;
        out.setSuppressWarnings(true);
        out.processFile(input.c_str());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(out).getAllPages();
        for (const Placement& placement : m_impl->placements) {
            if (placement.outputPage >= pages.size()) {
                return "the PDF has no page " + std::to_string(placement.outputPage + 1);
            }
            QPDFPageObjectHelper& page = pages[placement.outputPage];
            const QPDFObjectHandle form = out.copyForeignObject(placement.form);
            // The page's own resources, so that no other page lists the receipt.
            QPDFObjectHandle resources = page.getAttribute("/Resources", true);
            resources = resources.isDictionary() ? resources.shallowCopy()
                                                 : QPDFObjectHandle::newDictionary();
            page.getObjectHandle().replaceKey("/Resources", resources);
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            xobjects = xobjects.isDictionary() ? xobjects.shallowCopy()
                                               : QPDFObjectHandle::newDictionary();
            resources.replaceKey("/XObject", xobjects);
            int suffix = 1;
            const std::string name = resources.getUniqueResourceName("/Receipt", suffix);
            xobjects.replaceKey(name, form);
            const QPDFObjectHandle::Rectangle at(placement.at.left, placement.at.bottom,
                                                 placement.at.right, placement.at.top);
            // Drawn first, in the page's own coordinates: the heading, caption
            // and frame the page draws itself lie over it.
            const std::string content = page.placeFormXObject(form, name, at, true, true, true);
            page.addPageContents(QPDFObjectHandle::newStream(&out, "q\n" + content + "Q\n"), true);
        }
        CallbackPipeline pipeline(write);
        QPDFWriter writer(out);
        writer.setOutputPipeline(&pipeline);
        // What the pages and receipts hold is packed already: it is copied
        // as it is, neither unpacked nor packed again.
        writer.setDecodeLevel(qpdf_dl_none);
        for (const auto& [path, source] : m_impl->sources) {
            if (source.pdf) {
                writer.setMinimumPDFVersion(source.pdf->getVersionAsPDFVersion());
            }
        }
        writer.write();
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}
