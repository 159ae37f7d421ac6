#include "cli_report_support.h"
#include "model/trip/kelvora_doc.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> SmallTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.m_travelerName = "Pat Doe";
    doc.m_baseCurrency = "US $";
    doc.m_currencyNames[0] = "US $";
    doc.m_rates[0] = "1.0";
    auto r = NewRecord(Category::Meals);
    r->m_date = "03/01/94";
    r->m_currency = "US $";
    r->m_amount = "12.50";
    doc.List(Category::Meals).push_back(std::move(r));
    return TotalledTripBytes(doc);
}

// The share of the picture's upper half that is not white: the report's
// header and first lines.
double InkAtTheTop(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        }
    }
    return ink / (image.width() * image.height() / 2.0);
}

} // namespace

TEST(CliThumbnail, FirstPageOfTheReportAsAPortraitPngOfTheAskedSize) {
    CliSandbox box;
    box.Write("trip.kvr", SmallTrip());
    for (const int size : {128, 256}) {
        const std::string png = "thumb" + std::to_string(size) + ".png";
        const CliRun run = box.Run({"thumbnail", "trip.kvr", png, std::to_string(size)});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(box.Path(png)), "PNG")) << png;
        EXPECT_EQ(image.height(), size);
        // A Letter sheet: 8.5 by 11 inches.
        EXPECT_NEAR(image.width(), size * 8.5 / 11, 1.0);
        EXPECT_GT(InkAtTheTop(image), 0.002) << "the report's text is not drawn";
    }
}

TEST(CliThumbnail, BadArgumentsAreRefusedAndWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"thumbnail", "trip.kvr", "t.png", "0"},
         "kelvora-cli: the size \"0\" is no number of pixels from 1 to 2048\n"},
        {{"thumbnail", "trip.kvr", "t.png", "2049"},
         "kelvora-cli: the size \"2049\" is no number of pixels from 1 to 2048\n"},
        {{"thumbnail", "trip.kvr", "t.png", "12px"},
         "kelvora-cli: the size \"12px\" is no number of pixels from 1 to 2048\n"},
        {{"thumbnail", "missing.kvr", "t.png", "128"}, "kelvora-cli: missing.kvr: no such file\n"},
        {{"thumbnail", "trip.kvr", "trip.kvr", "128"},
         "kelvora-cli: trip.kvr: is the trip itself; give another file for the picture\n"},
        {{"thumbnail", "trip.kvr", "t.png"},
         "kelvora-cli: usage: kelvora-cli thumbnail TRIP PNG SIZE\n"},
    };
    for (const Case& c : cases) {
        CliSandbox box;
        box.Write("trip.kvr", SmallTrip());
        const std::vector<std::uint8_t> before = box.ReadBytes("trip.kvr");
        const CliRun run = box.Run(c.args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(box.Files(), std::vector<std::string>{"trip.kvr"});
        EXPECT_EQ(box.ReadBytes("trip.kvr"), before);
    }
}

TEST(CliVersion, ShortAndLongOptionPrintTheVersion) {
    CliSandbox box;
    for (const char* option : {"-v", "--version"}) {
        const CliRun run = box.Run({option});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.out.rfind("kelvora-cli ", 0), 0u) << run.out;
    }
}
