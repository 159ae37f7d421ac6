#include "cli_report_support.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"
#include "tests/support/private_tmpfs.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A trip of several printed pages: every category, two currencies.
std::vector<std::uint8_t> LongTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_organization = "Acme Widgets / Sales";
    doc.m_travelDates = "03/01/94 - 03/09/94";
    doc.m_travelerName = "Pat Doe";
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    doc.m_currencyNames[1] = "Japan \xA5";
    doc.m_rates[1] = "100.0000";
    for (Category c : kAllCategories) {
        CRecordList& list = doc.List(c);
        list.clear();
        const int count = c == Category::Transportation ? 30 : 6;
        for (int i = 0; i < count; ++i) {
            auto r = NewRecord(c);
            r->m_date = "03/0" + std::to_string(1 + i % 9) + "/94";
            r->m_receipt = "R" + std::to_string(Index(c)) + "-" + std::to_string(i);
            r->m_currency = i % 2 == 0 ? "US $" : "Japan \xA5";
            r->m_amount = i % 2 == 0 ? std::to_string(20 + i) : std::to_string(1000 * (i + 1));
            if (auto* taxi = dynamic_cast<CTaxi*>(r.get())) {
                taxi->m_mode = "Cab" + std::to_string(i);
            }
            if (auto* described = dynamic_cast<CDescribedRecord*>(r.get())) {
                described->m_description =
                    "Item" + std::to_string(Index(c)) + "-" + std::to_string(i);
            }
            list.push_back(std::move(r));
        }
    }
    return TotalledTripBytes(doc);
}

} // namespace

TEST(CliReport, PrintsEveryPageOfTheReportInOrder) {
    CliSandbox box;
    box.Write("trip.kvr", LongTrip());
    const CliRun run = box.Run({"report", "trip.kvr", "--pdf", "report.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string text = PdfText(box, "report.pdf");

    std::vector<std::string> wanted = {"Acme Widgets / Sales", "Kelvora   03/01/94 - 03/09/94",
                                       "Traveler's Name: Pat Doe", "Base Currency: US $"};
    const char* titles[] = {"TRANSPORTATION", "HOTEL", "MEALS", "OTHER", "BUSINESS ENTERTAINMENT"};
    const char* labels[] = {"Transportation", "Hotel", "Meals", "Other", "Business Entertainment"};
    const CTrip doc = ReadTripBytes(box.ReadBytes("trip.kvr"));
    for (Category c : kAllCategories) {
        wanted.push_back(titles[Index(c)]);
        wanted.push_back("Date Receipt # Trans. Currency Amount US $");
        for (const auto& r : doc.List(c)) {
            wanted.push_back(r->m_date + " #" + r->m_receipt);
            wanted.push_back(r->m_baseAmount);
            if (const auto* taxi = dynamic_cast<const CTaxi*>(r.get())) {
                wanted.push_back(taxi->m_mode);
            }
            if (const auto* described = dynamic_cast<const CDescribedRecord*>(r.get())) {
                wanted.push_back(described->m_description);
            }
        }
        wanted.push_back(std::string(labels[Index(c)]) + " Subtotal: US $ " + doc.Subtotal(c));
    }
    wanted.push_back("TOTAL TRAVEL EXPENSES: US $ " + doc.m_grandTotal);
    wanted.push_back("Exchange rates used are: Signature: _______________________________");
    wanted.push_back("US $: 1.0 Approval: ________________________________");
    wanted.push_back("Japan \xC2\xA5: 100.0000 Audit: ___________________________________");
    ExpectInOrder(text, wanted);

    // Page 1 has no header band; each later page has one with its number.
    const std::size_t pages = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f'));
    ASSERT_GE(pages, 3u);
    EXPECT_EQ(text.find("Page 1\n"), std::string::npos);
    std::vector<std::string> bands;
    for (std::size_t p = 2; p <= pages; ++p) {
        bands.push_back("Pat Doe Kelvora: 03/01/94 - 03/09/94 Page " + std::to_string(p));
    }
    ExpectInOrder(text, bands);
    EXPECT_EQ(text.find("Page " + std::to_string(pages + 1)), std::string::npos);
}

TEST(CliReport, PaperOfTheUsersLocaleUnlessGiven) {
    CliSandbox box;
    box.Write("trip.kvr", LongTrip());
    const struct {
        std::vector<std::string> env;
        std::vector<std::string> page;
        const char* paper;
    } cases[] = {
        {{"LC_PAPER=en_US.UTF-8"}, {}, "(letter)"},
        {{"LC_PAPER=fr_CA.UTF-8"}, {}, "(letter)"},
        {{"LC_PAPER=de_DE.UTF-8"}, {}, "(A4)"},
        {{"LC_PAPER=en_GB"}, {}, "(A4)"},
        {{"LC_PAPER=C"}, {}, "(A4)"},
        {{"LC_PAPER=", "LANG=en_CA.UTF-8"}, {}, "(letter)"},
        {{"LC_ALL=en_US.UTF-8", "LC_PAPER=de_DE.UTF-8"}, {}, "(letter)"},
        {{"LC_PAPER=de_DE.UTF-8"}, {"--page", "letter"}, "(letter)"},
        {{"LC_PAPER=en_US.UTF-8"}, {"--page", "a4"}, "(A4)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"report", "trip.kvr", "--pdf", "out.pdf"};
        args.insert(args.end(), c.page.begin(), c.page.end());
        ASSERT_EQ(box.Run(args, CliSandbox::Output::File, c.env).status, 0);
        const std::string info =
            "pdfinfo '" + box.Path("out.pdf") + "' > '" + box.Path("out.txt") + "'";
        ASSERT_EQ(std::system(info.c_str()), 0);
        EXPECT_NE(box.Read("out.txt").find(c.paper), std::string::npos) << c.env.back();
    }
}

TEST(CliReport, PaperSizeAndErrors) {
    CliSandbox box;
    box.Write("trip.kvr", LongTrip());
    ASSERT_EQ(box.Run({"report", "trip.kvr", "--pdf", "a4.pdf", "--page", "a4"}).status, 0);
    ASSERT_EQ(box.Run({"report", "trip.kvr", "--pdf", "letter.pdf"}).status, 0);
    const std::string info = "pdfinfo '" + box.Path("a4.pdf") + "' > '" + box.Path("a4.txt") +
                             "' && pdfinfo '" + box.Path("letter.pdf") + "' > '" +
                             box.Path("letter.txt") + "'";
    ASSERT_EQ(std::system(info.c_str()), 0);
    EXPECT_NE(box.Read("a4.txt").find("(A4)"), std::string::npos);
    EXPECT_NE(box.Read("letter.txt").find("(letter)"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"report", "trip.kvr", "--pdf", "x.pdf", "--page", "legal"},
         "kelvora-cli: unknown paper \"legal\"; use letter or a4\n"},
        {{"report", "trip.kvr", "--out", "x.pdf"}, "kelvora-cli: unknown option \"--out\"\n"},
        {{"report", "trip.kvr", "--page", "a4"}, "kelvora-cli: no output file given with --pdf\n"},
        {{"report", "missing.kvr", "--pdf", "x.pdf"}, "kelvora-cli: missing.kvr: no such file\n"},
        {{"report", "trip.kvr", "--pdf", "no/such/folder/x.pdf"},
         "kelvora-cli: no/such/folder/x.pdf: the folder does not exist\n"},
        {{"report", "trip.kvr", "--pdf", "trip.kvr"},
         "kelvora-cli: trip.kvr: is the trip itself; give another file for the PDF\n"},
        {{"report", "trip.kvr", "--pdf", "./link.kvr"},
         "kelvora-cli: ./link.kvr: is the trip itself; give another file for the PDF\n"},
    };
    const std::vector<std::uint8_t> trip = box.ReadBytes("trip.kvr");
    std::filesystem::create_symlink("trip.kvr", box.Path("link.kvr"));
    for (const Case& c : cases) {
        const CliRun run = box.Run(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_FALSE(box.Exists("x.pdf"));
    }
    EXPECT_EQ(box.ReadBytes("trip.kvr"), trip);
}

// However little room the disk has left, the PDF is there whole or not at
// all, and a failure says which file and why.
TEST(CliReport, APdfOntoAFillingDiskIsWholeOrNothing) {
    CliSandbox box;
    box.Write("trip.kvr", LongTrip());
    ASSERT_EQ(box.Run({"report", "trip.kvr", "--pdf", "whole.pdf"}).status, 0);
    const std::size_t size = box.Read("whole.pdf").size();
    std::filesystem::create_directory(box.Path("disk"));
    const PrivateTmpfs tmpfs(box.Path("disk"), 4 * size + (1 << 20));
    if (const std::string& why = tmpfs.Why(); !why.empty()) {
        GTEST_SKIP() << "needs a tmpfs of its own to fill, and there is " << why;
    }
    bool failed = false;
    bool printed = false;
    for (std::size_t leave = 0; leave <= size + 3 * 4096; leave += size / 6 + 1) {
        SCOPED_TRACE(std::to_string(leave) + " bytes left of a PDF of " + std::to_string(size));
        std::filesystem::remove(box.Path("disk/filler"));
        ASSERT_TRUE(FillUp(box.Path("disk/filler"), box.Path("disk"), leave));
        const CliRun run = box.Run({"report", "trip.kvr", "--pdf", "disk/out.pdf"});
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(box.Path("disk"))) {
            left.push_back(entry.path().filename());
        }
        std::sort(left.begin(), left.end());
        if (run.status == 0) {
            printed = true;
            EXPECT_EQ(left, (std::vector<std::string>{"filler", "out.pdf"}));
            const std::string info = "pdfinfo '" + box.Path("disk/out.pdf") + "' >/dev/null 2>&1";
            EXPECT_EQ(std::system(info.c_str()), 0);
            EXPECT_EQ(box.Read("disk/out.pdf").size(), size);
        } else {
            failed = true;
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "kelvora-cli: disk/out.pdf: the disk is full\n");
            EXPECT_EQ(left, std::vector<std::string>{"filler"});
        }
        std::filesystem::remove(box.Path("disk/out.pdf"));
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(printed);
}
