#pragma once

#include "model/receipts/receipt_folder.h"
#include "model/receipts/trip_receipts.h"
#include "views/report_sections.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDC;
class CImageSource;
class CKeptImage;
class CPdfFile;
class CRecord;
struct CPrintInfo;
struct CRect;

// The receipts a printout carries after its last page: one page per receipt
// file, and one per page of a PDF or TIFF receipt of several, in report order. The views keep one
// for each print run and ask it, page by page, what a page past their own end
// shows.
class CReceiptPages {
public:
    CReceiptPages();
    ~CReceiptPages();
    CReceiptPages(const CReceiptPages&) = delete;
    CReceiptPages& operator=(const CReceiptPages&) = delete;

    // Lists the trip's receipts for a new print run (nothing when printing
    // them is off); include picks the records whose receipts print.
    void Prepare(const CKelvoraDoc& doc, bool printReceipts,
                 const std::function<bool(const CRecord&)>& include = nullptr);
    std::size_t Count() const { return m_pages.size(); }

    // The page that held the end of the report or listing; receipts follow it.
    void SetListingEndPage(unsigned page) { m_listingEnd = page; }
    // The receipt printed on page, if that page is one of the receipt pages.
    std::optional<std::size_t> ReceiptOn(unsigned page) const;
    // Whether page holds the last receipt, or the listing's end when there
    // are none: real printing stops after it.
    bool IsLastPage(unsigned page) const;

    // Prints receipt index into body, the page's rectangle below its header
    // band (MM_LOENGLISH): a caption of two lines with the record's category,
    // date, receipt number, currency and amounts, and the picture below it,
    // as large as fits with its proportions kept. A PDF receipt's page goes
    // into a PDF printout as it is (CDC::PlacePdfPage), elsewhere as a
    // picture. A receipt number other records hold too is named on a third
    // line. A file that cannot be read prints a line that says so instead,
    // and why when it passes a limit; a PDF or TIFF receipt's pages past
    // kMaxReceiptPdfPages are left out, and one page after the last it
    // prints says how many. lineHeight is the page's line step.
    void Print(CDC& dc, std::size_t index, const CRect& body, int lineHeight);

    // Adds the print dialog's "Print receipts" check box to info, checked
    // when the trip has receipts that would print and unavailable when it has
    // none. Returns where the dialog's answer will be.
    static std::size_t AddPrintOption(CPrintInfo& info, const CKelvoraDoc& doc,
                                      const std::function<bool(const CRecord&)>& include = nullptr);

private:
    struct Page {
        // The caption, taken when the run starts: the trip may change while
        // a preview stays open.
        Category category = Category::Transportation;
        std::vector<ReportText> recordLine;
        // The other records that hold the receipt number, named (or empty).
        std::string sharedWith;
        std::filesystem::path path;
        bool pdf = false;
        // The page of a PDF receipt or a TIFF file, from 0, of pages.
        int page = 0;
        int pages = 1;
        // The page after the last a receipt of pages prints (kMaxReceiptPdfPages),
        // which says how many pages were left out.
        int leftOut = 0;
    };
    // The PDF file last drawn from, kept open for its next pages.
    CPdfFile& OpenPdf(const std::filesystem::path& path);
    // The picture of receipt index, kept for the next paints of its page.
    CImageSource* PictureOf(std::size_t index);

    std::vector<Page> m_pages;
    unsigned m_listingEnd = 0;
    std::filesystem::path m_pdfPath;
    std::unique_ptr<CPdfFile> m_pdf;
    // The pictures drawn last, newest first (a preview shows two pages side
    // by side), kept from one print run to the next: the preview runs one for
    // every paint. A file changed since is read again. They go before the PDF
    // file they may draw from.
    struct Kept {
        std::filesystem::path path;
        bool pdf = false;
        int page = 0;
        std::filesystem::file_time_type written;
        std::uintmax_t bytes = 0;
        std::unique_ptr<CKeptImage> picture;
    };
    std::deque<Kept> m_pictures;
};
