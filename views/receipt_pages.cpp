/*
 * Lays out the receipt pages that follow a report's own last page. Prepare turns the trip's
 * receipts into a flat list of pages with their captions already built. Once SetListingEndPage has
 * said where the report ended, ReceiptOn maps a printer page to an index in that list and Print
 * draws it. PictureOf and OpenPdf keep recent pictures and one PDF file open between paints. PDF
 * pictures draw from that open file, so they are dropped before it closes.
 */
#include "views/receipt_pages.h"

#include "model/input_limits.h"
#include "platform/base/translations.h"
#include "platform/gdi/cp1252_qt.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_files.h"
#include "platform/gdi/kept_image.h"
#include "platform/print/print_info.h"

#include <algorithm>
#include <iterator>

namespace {

// A file name as the page shows it: the trip's texts are windows-1252.
std::string DisplayName(const std::filesystem::path& path) {
    return Cp1252FromQString(QString::fromStdString(path.filename().string()));
}

// The caption's columns, at the report's own fractions of the page width.
int ColumnX(ReportColumn column, const CRect& body) {
    // Fractions apply to body.right, measured from x = 0, not to the width between the edges: with
    // right at 1000, Amount ends at 750. Columns without a case here, such as Title and Left,
    // start at the left edge.
    const auto at = [&](double fraction) { return static_cast<int>(fraction * body.right); };
    switch (column) {
    case ReportColumn::Receipt:
        return at(0.2);
    case ReportColumn::Currency:
        return at(0.4);
    case ReportColumn::Amount:
        return at(0.75);
    case ReportColumn::Base:
        return at(0.9);
    default:
        return body.left;
    }
}

// Right-aligned texts end at their column's x, the others begin there. The alignment of the last
// text stays set in dc, which is why Print saves and restores it.
void DrawTexts(CDC& dc, const std::vector<ReportText>& texts, int y, const CRect& body) {
    for (const ReportText& text : texts) {
        dc.SetTextAlign((text.rightAligned ? TA_RIGHT : TA_LEFT) | TA_TOP);
        dc.TextOut(ColumnX(text.column, body), y, text.text);
    }
}

// The largest rectangle with the picture's proportions that fits area, centred
// across it and at its top (MM_LOENGLISH: y grows upward).
CRect FitInto(CSize picture, const CRect& area) {
    const double width = area.right - area.left;
    const double height = area.top - area.bottom;
    // The smaller ratio wins, so neither side overflows. A 1000 x 2000 picture in an area 800 wide
    // and 1000 high scales by min(0.8, 0.5) = 0.5 to 500 x 1000, and starts (800 - 500) / 2 = 150
    // from the left.
    const double scale = std::min(width / picture.cx, height / picture.cy);
    const int w = static_cast<int>(picture.cx * scale);
    const int h = static_cast<int>(picture.cy * scale);
    const int left = area.left + (static_cast<int>(width) - w) / 2;
    return CRect{left, area.top, left + w, area.top - h};
}

// The file prints once, under the first record that holds its number: the
// page says which others hold it too, so that none of them looks unproved.
std::string SharedWith(const std::vector<SharedReceiptNumber>& shared, const CRecord& record) {
    const auto it = std::find_if(shared.begin(), shared.end(), [&](const SharedReceiptNumber& s) {
        return s.number == record.m_receipt;
    });
    if (it == shared.end()) {
        return {};
    }
    std::vector<const CRecord*> others;
    // Records are told apart by address, so record has to be the trip's own object; a copy would
    // be listed as sharing with itself.
    std::copy_if(it->records.begin(), it->records.end(), std::back_inserter(others),
                 [&](const CRecord* r) { return r != &record; });
    // Both values go into one arg call, so a "%2" typed in a receipt number is not taken for a
    // placeholder.
    return Cp1252FromQString(
        Translate("Report", "Receipt #%1 is also the receipt of %2.")
            .arg(QStringFromCp1252(record.m_receipt), QStringFromCp1252(DescribeRecords(others))));
}

} // namespace

// Defined here because the header only forward-declares CPdfFile and CKeptImage, and destroying
// the unique_ptr members needs the complete types.
CReceiptPages::CReceiptPages() = default;
CReceiptPages::~CReceiptPages() = default;

void CReceiptPages::Prepare(const CKelvoraDoc& doc, bool printReceipts,
                            const std::function<bool(const CRecord&)>& include) {
    m_pages.clear();
    // Zero means the end is not known yet: until SetListingEndPage is called again, no page counts
    // as a receipt page or as the last one.
    m_listingEnd = 0;
    // Photos and TIFF pictures survive into the next run, where PictureOf checks them against the
    // file. PDF pictures have to go before m_pdf does.
    std::erase_if(m_pictures, [](const Kept& kept) { return kept.pdf; });
    m_pdf.reset();
    m_pdfPath.clear();
    if (!printReceipts) {
        return;
    }
    const ReceiptListing listing = ListTripReceipts(doc);
    const std::vector<ReceiptPageSource> order = ReceiptPrintOrder(doc, listing, include);
    const std::vector<SharedReceiptNumber> shared =
        order.empty() ? std::vector<SharedReceiptNumber>() : SharedReceiptNumbers(doc);
    for (const ReceiptPageSource& source : order) {
        Page page;
        page.category = source.record->GetCategory();
        page.recordLine = FirstLineTexts(*source.record);
        page.sharedWith = SharedWith(shared, *source.record);
        page.path = source.path;
        const std::string extension = ReceiptExtensionOf(source.path);
        page.pdf = extension == ".pdf";
        // Only PDF and TIFF files hold pages; a photo is not opened here.
        int count = 1;
        if (page.pdf) {
            count = CPdfFile(source.path.string()).PageCount();
        } else if (extension == ".tif" || extension == ".tiff") {
            count = ImagePageCount(source.path.string());
        }
        // A file that cannot be read still takes one page, which says so.
        count = std::max(count, 1);
        const int printed = std::min(count, kMaxReceiptPdfPages);
        page.pages = count;
        // Each printed page is a copy of the same caption with its own page number. Were the limit
        // 50, a file of 53 pages would give pages 0 to 49 and then one notice with page 50 and
        // leftOut 3.
        for (int i = 0; i < printed; ++i) {
            page.page = i;
            m_pages.push_back(page);
        }
        if (printed < count) {
            page.page = printed;
            page.leftOut = count - printed;
            m_pages.push_back(std::move(page));
        }
    }
}

std::size_t CReceiptPages::AddPrintOption(CPrintInfo& info, const CKelvoraDoc& doc,
                                          const std::function<bool(const CRecord&)>& include) {
    const bool any = !ReceiptPrintOrder(doc, ListTripReceipts(doc), include).empty();
    // R is the print dialog's own Properties key, C its Cancel key on some desktops.
    info.m_options.push_back(
        CPrintOption{TranslateUtf8("Report", "Print rec&eipts"), any, any, nullptr});
    return info.m_options.size() - 1;
}

std::optional<std::size_t> CReceiptPages::ReceiptOn(unsigned page) const {
    if (m_listingEnd == 0 || page <= m_listingEnd) {
        return std::nullopt;
    }
    // Receipts start on the page after the listing's end: with the end on page 3, page 4 is index
    // 0. The early return above keeps this unsigned subtraction from wrapping around.
    const std::size_t index = page - m_listingEnd - 1;
    if (index >= m_pages.size()) {
        return std::nullopt;
    }
    return index;
}

bool CReceiptPages::IsLastPage(unsigned page) const {
    // With the listing's end on page 3 and two receipts, page 5 is the last; without receipts it
    // is page 3 itself.
    return m_listingEnd != 0 && page >= m_listingEnd + m_pages.size();
}

// The reference holds until a call with another path or the next Prepare, since both close the
// file.
CPdfFile& CReceiptPages::OpenPdf(const std::filesystem::path& path) {
    if (!m_pdf || m_pdfPath != path) {
        // Pages of the file that closes cannot be drawn any more.
        std::erase_if(m_pictures, [](const Kept& kept) { return kept.pdf; });
        m_pdf.reset();
        m_pdf = std::make_unique<CPdfFile>(path.string());
        m_pdfPath = path;
    }
    return *m_pdf;
}

// The result belongs to m_pictures and may be gone after the next call here, to OpenPdf or to
// Prepare. Null means that a PDF has no such page.
CImageSource* CReceiptPages::PictureOf(std::size_t index) {
    constexpr std::size_t kKept = 2;
    const Page& page = m_pages.at(index);
    std::error_code ec;
    // The error_code forms do not throw when the file is missing. Time and size are part of the
    // match, so a file rewritten under the same name is read again.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(page.path, ec);
    const std::uintmax_t bytes = ec ? 0 : std::filesystem::file_size(page.path, ec);
    for (auto it = m_pictures.begin(); it != m_pictures.end(); ++it) {
        if (it->path == page.path && it->page == page.page && it->written == written &&
            it->bytes == bytes) {
            // Moves the match to the front and keeps the others in order, so the picture used
            // longest ago stays at the back.
            std::rotate(m_pictures.begin(), it, it + 1);
            return m_pictures.front().picture.get();
        }
    }
    std::unique_ptr<CImageSource> source;
    if (!page.pdf) {
        source = std::make_unique<CImageFile>(page.path.string(), page.page);
    } else if (CPdfFile& pdf = OpenPdf(page.path); page.page < pdf.PageCount()) {
        source = pdf.Page(page.page);
    }
    // Failures are not kept, so the next paint tries the file again.
    if (!source) {
        return nullptr;
    }
    m_pictures.push_front({page.path, page.pdf, page.page, written, bytes,
                           std::make_unique<CKeptImage>(std::move(source))});
    if (m_pictures.size() > kKept) {
        m_pictures.pop_back();
    }
    return m_pictures.front().picture.get();
}

void CReceiptPages::Print(CDC& dc, std::size_t index, const CRect& body, int lineHeight) {
    const Page& page = m_pages.at(index);
    const unsigned oldAlign = dc.GetTextAlign();

    std::string source = DisplayName(page.path);
    // The notice page names the range it stands for: page 50 of 53 with leftOut 3 reads ", pages
    // 51 to 53 of 53". A single page left out takes the wording below.
    if (page.leftOut > 1) {
        source += Cp1252FromQString(Translate("Report", ", pages %1 to %2 of %3")
                                        .arg(page.page + 1)
                                        .arg(page.pages)
                                        .arg(page.pages));
    } else if (page.pages > 1) {
        source += Cp1252FromQString(
            Translate("Report", ", page %1 of %2").arg(page.page + 1).arg(page.pages));
    }
    DrawTexts(dc, SectionTitleTexts(page.category), body.top, body);
    // Shares the title's line: the category stands at the left and the file name ends at the Base
    // column.
    DrawTexts(dc, {{ReportColumn::Base, true, source}}, body.top, body);
    DrawTexts(dc, page.recordLine, body.top - lineHeight, body);
    if (!page.sharedWith.empty()) {
        DrawTexts(dc, {{ReportColumn::Left, false, page.sharedWith}}, body.top - 2 * lineHeight,
                  body);
    }

    // Three lines are set aside even when sharedWith is empty, so the picture's top does not
    // depend on it.
    const CRect area{body.left, body.top - 3 * lineHeight, body.right, body.bottom};
    if (page.leftOut > 0) {
        const bool one = page.leftOut == 1;
        DrawTexts(dc,
                  {{ReportColumn::Left, false,
                    Cp1252FromQString(
                        (one ? Translate("Report", "%1 more page of the receipt file %2 is left "
                                                   "out: a receipt prints at most %3 pages.")
                             : Translate("Report", "%1 more pages of the receipt file %2 are left "
                                                   "out: a receipt prints at most %3 pages."))
                            .arg(page.leftOut)
                            .arg(QStringFromCp1252(DisplayName(page.path)))
                            .arg(kMaxReceiptPdfPages))}},
                  area.top, body);
        dc.SetTextAlign(oldAlign);
        return;
    }
    // Counting pages draws nothing, so it reads no picture either.
    bool drawn = dc.GetPainter() == nullptr;
    CImageSource* picture = drawn ? nullptr : PictureOf(index);
    if (!drawn && picture && area.top > area.bottom) {
        const CSize size = picture->GetSize();
        if (size.cx > 0 && size.cy > 0) {
            const CRect at = FitInto(size, area);
            // Only a PDF page is first offered to PlacePdfPage; when that declines, or for other
            // files, the picture is stretched into the same rectangle.
            drawn = (page.pdf && dc.PlacePdfPage(at, page.path.string(), page.page)) ||
                    dc.StretchImage(at, *picture);
            if (drawn) {
                // A white page of a PDF receipt still shows where it ends.
                dc.MoveTo(at.left, at.top);
                dc.LineTo(at.right, at.top);
                dc.LineTo(at.right, at.bottom);
                dc.LineTo(at.left, at.bottom);
                dc.LineTo(at.left, at.top);
            }
        }
    }
    if (!drawn) {
        // A PDF past a limit of model/input_limits.h says which.
        std::string problem;
        if (page.pdf) {
            // PictureOf has normally just opened this file, so the call reuses it. With no limit
            // passed, problem stays empty and %2 disappears from the sentence.
            if (const std::string& limit = OpenPdf(page.path).LimitProblem(); !limit.empty()) {
                problem = ": " + limit;
            }
        }
        DrawTexts(dc,
                  {{ReportColumn::Left, false,
                    Cp1252FromQString(Translate("Report", "The receipt file %1 cannot be read%2.")
                                          .arg(QStringFromCp1252(DisplayName(page.path)),
                                               QStringFromCp1252(problem)))}},
                  area.top, body);
    }
    dc.SetTextAlign(oldAlign);
}
