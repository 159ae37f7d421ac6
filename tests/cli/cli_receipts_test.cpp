#include "cli_report_support.h"
#include "model/trip/kelvora_doc.h"
#include "tests/support/tiff_pages.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// A PDF of the given number of pages, written out by hand so that the test
// needs no PDF library of its own. Each of the first pages draws one of
// contents (a stream object: dictionary and data); the others are blank.
// resources, when given, are every page's.
std::string Pdf(int pages, const std::vector<std::string>& contents = {},
                const std::string& resources = {}) {
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
    std::string kids;
    for (int i = 0; i < pages; ++i) {
        kids += std::to_string(3 + i) + " 0 R ";
    }
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) +
                      " >>");
    for (int i = 0; i < pages; ++i) {
        std::string drawn;
        if (static_cast<std::size_t>(i) < contents.size()) {
            drawn = " /Contents " + std::to_string(3 + pages + i) + " 0 R";
        }
        if (!resources.empty()) {
            drawn += " /Resources " + resources;
        }
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400]" + drawn + " >>");
    }
    objects.insert(objects.end(), contents.begin(), contents.end());
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[21];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string BlankPdf(int pages) {
    return Pdf(pages);
}

// A folio of pages that carry their text, as a hotel sends its bill: each
// says which sheet it is.
std::string TextPdf(int pages) {
    std::vector<std::string> contents;
    for (int i = 1; i <= pages; ++i) {
        const std::string text = "BT /F1 14 Tf 30 350 Td (Folio 4711 sheet " + std::to_string(i) +
                                 ") Tj 0 -300 Td (Room 12 night " + std::to_string(i) + ") Tj ET";
        contents.push_back("<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text +
                           "\nendstream");
    }
    return Pdf(pages, contents,
               "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
}

// The pages of a PDF's text, as pdftotext divides them.
std::vector<std::string> TextPages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t end = text.find('\f'); end != std::string::npos;
         from = end + 1, end = text.find('\f', from)) {
        pages.push_back(text.substr(from, end - from));
    }
    return pages;
}

// data through zlib, in blocks, as a PDF's Flate filter packs it.
std::string Deflated(const std::string& data) {
    z_stream stream{};
    deflateInit(&stream, 9);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string packed;
    char block[65536];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = deflate(&stream, Z_FINISH);
        packed.append(block, sizeof block - stream.avail_out);
    }
    deflateEnd(&stream);
    return packed;
}

// A stream of mebibytes blanks packed by Flate filters times over.
std::string BlankStream(std::size_t mebibytes, int times) {
    std::string data = Deflated(std::string(mebibytes << 20, ' '));
    std::string filters = "/FlateDecode";
    for (int i = 1; i < times; ++i) {
        data = Deflated(data);
        filters += " /FlateDecode";
    }
    return "<< /Length " + std::to_string(data.size()) + " /Filter [" + filters + "] >>\nstream\n" +
           data + "\nendstream";
}

std::string Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Two records with receipts, charged to two projects, and a meal without one
// (or with the one given).
std::vector<std::uint8_t> ReceiptTrip(const char* mealReceipt = " ") {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelerName = "Pat Doe";
    doc.m_travelDates = "03/01/94 - 03/09/94";
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "Japan \xA5";
    doc.m_rates[1] = "100.0000";
    auto add = [&](Category c, const char* date, const char* receipt, const char* currency,
                   const char* amount, const char* project) {
        CRecordList& list = doc.List(c);
        if (CountsAsEmpty(list)) {
            list.clear();
        }
        auto r = NewRecord(c);
        r->m_date = date;
        r->m_receipt = receipt;
        r->m_currency = currency;
        r->m_amount = amount;
        r->m_project = project;
        list.push_back(std::move(r));
    };
    add(Category::Transportation, "03/01/94", "114", "US $", "42.50", "1");
    add(Category::Hotel, "03/02/94", "H-7", "Japan \xA5", "12500", "2");
    add(Category::Meals, "03/03/94", mealReceipt, "US $", "9.00", "2");
    return TotalledTripBytes(doc);
}

int PageCount(const std::string& pdfText) {
    return static_cast<int>(std::count(pdfText.begin(), pdfText.end(), '\f'));
}

class CliReceipts : public ::testing::Test {
protected:
    void SetUp() override {
        m_box.Write("trip.kvr", ReceiptTrip());
        const CliRun plain = m_box.Run({"report", "trip.kvr", "--pdf", "plain.pdf"});
        ASSERT_EQ(plain.status, 0) << plain.err;
        m_reportPages = PageCount(PdfText(m_box, "plain.pdf"));
        ASSERT_GT(m_reportPages, 0);
    }

    void AddReceipts() const {
        m_box.Write("trip.receipts/114.png", Png(300, 500));
        m_box.Write("trip.receipts/H-7.pdf", BlankPdf(2));
        m_box.Write("trip.receipts/999.jpg", Png(10, 10));
    }

    CliSandbox m_box;
    int m_reportPages = 0;
};

TEST_F(CliReceipts, TheReportIsFollowedByOnePagePerReceiptPage) {
    AddReceipts();
    const CliRun run = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(m_box, "out.pdf");
    EXPECT_EQ(PageCount(text), m_reportPages + 3);
    ExpectInOrder(text,
                  {"TOTAL TRAVEL EXPENSES", "Page " + std::to_string(m_reportPages + 1),
                   "TRANSPORTATION", "114.png", "03/01/94", "#114", "US $", "42.50",
                   "Page " + std::to_string(m_reportPages + 2), "HOTEL", "H-7.pdf, page 1 of 2",
                   "03/02/94", "#H-7", "Japan \xC2\xA5", "12500", "HOTEL", "H-7.pdf, page 2 of 2"});
    EXPECT_EQ(text.find("999.jpg"), std::string::npos);
    EXPECT_EQ(text.find("cannot be read"), std::string::npos);

    const CliRun bare = m_box.Run({"report", "trip.kvr", "--no-receipts", "--pdf", "bare.pdf"});
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(PdfText(m_box, "bare.pdf"), PdfText(m_box, "plain.pdf"));
}

// A PDF receipt's pages go into the report's PDF as they are: their text
// stays text, and they cost their own few bytes, not a picture's megabytes.
TEST_F(CliReceipts, APdfReceiptsPagesKeepTheirTextAndSize) {
    m_box.Write("trip.receipts/H-7.pdf", TextPdf(40));
    const CliRun run = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> pages = TextPages(PdfText(m_box, "out.pdf"));
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(m_reportPages + 40));
    for (int i = 1; i <= 40; ++i) {
        const std::string& page = pages[static_cast<std::size_t>(m_reportPages + i - 1)];
        const std::string n = std::to_string(i);
        ExpectInOrder(page, {"HOTEL", "H-7.pdf, page " + n + " of 40", "#H-7", "12500",
                             "Folio 4711 sheet " + n, "Room 12 night " + n});
    }
    const std::vector<std::string> plain = TextPages(PdfText(m_box, "plain.pdf"));
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), pages.begin()));
    // Drawn as pictures, the 40 pages took 9.9 MB.
    EXPECT_LT(m_box.Read("out.pdf").size(), m_box.Read("plain.pdf").size() + 120 * 1024);
}

// Every page of a TIFF receipt prints, as a PDF's do.
TEST_F(CliReceipts, EveryPageOfATiffReceiptPrints) {
    m_box.Write("trip.receipts/H-7.tif", TiffPages(40, 60, {0, 128, 255}));
    const CliRun run = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(m_box, "out.pdf");
    EXPECT_EQ(PageCount(text), m_reportPages + 3);
    ExpectInOrder(text, {"H-7.tif, page 1 of 3", "H-7.tif, page 2 of 3", "H-7.tif, page 3 of 3"});
    EXPECT_EQ(text.find("cannot be read"), std::string::npos);

    m_box.Write("trip.receipts/H-7.tif", TiffPages(1, 1, std::vector<std::uint8_t>(101, 9)));
    const CliRun check = m_box.Run({"check", "trip.kvr"});
    EXPECT_EQ(check.out, "ok\n");
    EXPECT_EQ(check.err, "warning: the receipt file trip.receipts/H-7.tif has 101 pages; a report "
                         "prints its first 100\n");
}

TEST_F(CliReceipts, AProjectListingCarriesOnlyItsRecordsReceipts) {
    AddReceipts();
    const CliRun run = m_box.Run({"report", "trip.kvr", "--project", "2", "--pdf", "p2.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(m_box, "p2.pdf");
    ExpectInOrder(text, {"H-7.pdf, page 1 of 2", "H-7.pdf, page 2 of 2"});
    EXPECT_EQ(text.find("114.png"), std::string::npos);

    const CliRun bare =
        m_box.Run({"report", "trip.kvr", "--project", "2", "--no-receipts", "--pdf", "b.pdf"});
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(PageCount(PdfText(m_box, "b.pdf")), PageCount(text) - 2);
}

TEST_F(CliReceipts, AReceiptThatCannotBeReadPrintsAPageSayingSo) {
    m_box.Write("trip.receipts/114.png", "not a picture");
    m_box.Write("trip.receipts/H-7.pdf", "%PDF-1.4 cut short");
    const CliRun run = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(m_box, "out.pdf");
    EXPECT_EQ(PageCount(text), m_reportPages + 2);
    ExpectInOrder(text, {"TOTAL TRAVEL EXPENSES", "The receipt file 114.png cannot be read.",
                         "The receipt file H-7.pdf cannot be read."});
}

TEST_F(CliReceipts, CheckNamesEveryReceiptThatWouldNotPrintAsItShould) {
    // Numbered records and no folder: the trip was moved without it.
    const CliRun moved = m_box.Run({"check", "trip.kvr"});
    EXPECT_EQ(moved.out, "ok\n");
    EXPECT_EQ(moved.err,
              "warning: the receipt folder trip.receipts is missing, and records hold receipt "
              "numbers\n");

    m_box.Write("trip.kvr", ReceiptTrip("114"));
    AddReceipts();
    const std::string png = Png(300, 500);
    m_box.Write("trip.receipts/H-7-2.png", png.substr(0, png.size() / 2));
    m_box.Write("trip.receipts/114-2.sh", "#!/bin/sh\n");
    m_box.Write("secret.txt", "not a receipt");
    std::filesystem::create_symlink(m_box.Path("secret.txt"),
                                    m_box.Path("trip.receipts/114-3.png"));
    const CliRun run = m_box.Run({"check", "trip.kvr"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n");
    EXPECT_EQ(run.err,
              "warning: the receipt number 114 is held by 2 records: Transportation, 03/01/94; "
              "Meals, 03/03/94\n"
              "warning: the receipt file trip.receipts/114-3.png is a link that leads out of the "
              "receipt folder, and is no receipt\n"
              "warning: the receipt file trip.receipts/114-2.sh is not a picture or PDF file\n"
              "warning: the receipt file trip.receipts/H-7-2.png cannot be read as a picture "
              "(Unable to read image data)\n"
              "warning: the receipt file trip.receipts/999.jpg belongs to no record's receipt "
              "number\n");

    // The link is never printed; a shared receipt prints once, saying whose
    // it is too.
    const CliRun report = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
    ASSERT_EQ(report.status, 0) << report.err;
    const std::string text = PdfText(m_box, "out.pdf");
    EXPECT_EQ(text.find("114-3.png"), std::string::npos);
    EXPECT_EQ(text.find("not a receipt"), std::string::npos);
    ExpectInOrder(text, {"TRANSPORTATION", "114.png", "#114",
                         "Receipt #114 is also the receipt of Meals, 03/03/94."});
    EXPECT_EQ(text.find("MEALS", text.find("114.png")), std::string::npos);
}

// A PDF that unpacks to far more than it holds, and one of very many pages:
// the report prints what the limits allow, within bounded memory, each page
// saying what it left out, and check warns of both.
TEST_F(CliReceipts, PdfReceiptsPastTheLimitsAreLeftOutAndNamed) {
    const std::string page = BlankStream(110, 1);
    m_box.Write("trip.receipts/114.pdf", Pdf(5, {page, page, page, page, page}));
    m_box.Write("trip.receipts/H-7.pdf", Pdf(150));
    const CliRun run = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_LT(run.peakKiB, 300 * 1024); // the pages unpack to 550 MiB
    const std::string text = PdfText(m_box, "out.pdf");
    EXPECT_EQ(PageCount(text), m_reportPages + 1 + 100 + 1);
    ExpectInOrder(text,
                  {"The receipt file 114.pdf cannot be read: it unpacks to more than 512 MiB.",
                   "H-7.pdf, page 100 of 150", "H-7.pdf, pages 101 to 150 of 150",
                   "50 more pages of the receipt file H-7.pdf are left out: a receipt "
                   "prints at most 100 pages."});

    const CliRun check = m_box.Run({"check", "trip.kvr"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "ok\n");
    EXPECT_EQ(check.err,
              "warning: the receipt file trip.receipts/114.pdf cannot be read: it unpacks to more "
              "than 512 MiB\n"
              "warning: the receipt file trip.receipts/H-7.pdf has 150 pages; a report prints its "
              "first 100\n");
}

TEST_F(CliReceipts, APdfPageOrPicturePastItsLimitIsNotRead) {
    const struct {
        std::string content;
        std::string problem;
    } cases[] = {
        // Flate over Flate: a few kilobytes for 200 MiB.
        {BlankStream(200, 2), "a page or picture in it unpacks to more than 128 MiB"},
        // A length that says nothing of where the data ends.
        {"<< /Length 99 0 R /Filter /FlateDecode >>\nstream\n" +
             Deflated(std::string(std::size_t{200} << 20, ' ')) + "\nendstream",
         "a page or picture in it unpacks to more than 128 MiB"},
        {"<< /Type /XObject /Subtype /Image /Width 100000 /Height 100000 /BitsPerComponent 8 "
         "/ColorSpace /DeviceRGB /Length 3 >>\nstream\nabc\nendstream",
         "a picture in it is larger than 256 MiB"},
        // Within the limits: a page of 100 MiB that a scan in colour can take.
        {BlankStream(100, 1), ""},
    };
    for (const auto& c : cases) {
        m_box.Write("trip.receipts/H-7.pdf", Pdf(1, {c.content}));
        const CliRun run = m_box.Run({"report", "trip.kvr", "--pdf", "out.pdf"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_LT(run.peakKiB, 300 * 1024) << c.problem;
        const std::string text = PdfText(m_box, "out.pdf");
        if (c.problem.empty()) {
            EXPECT_EQ(text.find("cannot be read"), std::string::npos);
            continue;
        }
        EXPECT_NE(text.find("The receipt file H-7.pdf cannot be read: " + c.problem + "."),
                  std::string::npos)
            << text;
        // Reading the receipt's figures stops at the same limit.
        const CliRun read = m_box.Run({"read-receipt", "trip.receipts/H-7.pdf"});
        EXPECT_EQ(read.status, 2);
        EXPECT_EQ(read.err, "kelvora-cli: trip.receipts/H-7.pdf: not read: " + c.problem + "\n");
        EXPECT_LT(read.peakKiB, 300 * 1024) << c.problem;
    }
}

} // namespace
