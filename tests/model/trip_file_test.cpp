#include "model/trip/archive.h"
#include "model/trip/trip_file.h"
#include "new_trip_bytes.h"
#include "sample_trips.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Offsets in the new trip's 319 bytes.
constexpr std::size_t kNamesCount = 22;
constexpr std::size_t kRatesCount = 34;
constexpr std::size_t kTaxiCount = 76;
constexpr std::size_t kTaxiTag = 78;
constexpr std::size_t kTaxiSchema = 80;
constexpr std::size_t kTaxiNameLength = 82;
constexpr std::size_t kTaxiName = 84;
constexpr std::size_t kHotelName = 107 + 8;
constexpr std::size_t kFontCount = 227;
constexpr std::size_t kSecondFontTag = 280;

Bytes NewTrip() {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    return WriteTripBytes(doc);
}

void ExpectSameTrip(const CTrip& a, const CTrip& b) {
    EXPECT_EQ(a.m_organization, b.m_organization);
    EXPECT_EQ(a.m_travelDates, b.m_travelDates);
    EXPECT_EQ(a.m_travelerName, b.m_travelerName);
    EXPECT_EQ(a.m_baseCurrency, b.m_baseCurrency);
    EXPECT_EQ(a.m_subtotals, b.m_subtotals);
    EXPECT_EQ(a.m_grandTotal, b.m_grandTotal);
    EXPECT_EQ(a.m_projectNames, b.m_projectNames);
    EXPECT_EQ(a.m_currencyNames, b.m_currencyNames);
    EXPECT_EQ(a.m_rates, b.m_rates);
    EXPECT_EQ(a.ScreenFont(), b.ScreenFont());
    EXPECT_EQ(a.PrinterFont(), b.PrinterFont());
    for (Category c : kAllCategories) {
        ASSERT_EQ(a.List(c).size(), b.List(c).size());
        for (std::size_t i = 0; i < a.List(c).size(); ++i) {
            const CRecord& ra = *a.List(c)[i];
            const CRecord& rb = *b.List(c)[i];
            EXPECT_STREQ(ra.ClassName(), rb.ClassName());
            const auto fa = ra.Fields();
            const auto fb = rb.Fields();
            ASSERT_EQ(fa.size(), fb.size());
            for (std::size_t f = 0; f < fa.size(); ++f) {
                EXPECT_EQ(*fa[f], *fb[f]) << ra.ClassName() << " record " << i << " field " << f;
            }
        }
    }
}

std::size_t FailureOffset(const Bytes& bytes) {
    try {
        ReadTripBytes(bytes);
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::Cause::BadFormat);
        EXPECT_EQ(std::string(e.what()), kUnexpectedFileFormat);
        return e.GetOffset();
    }
    ADD_FAILURE() << "the file was read";
    return 0;
}

void PutWord(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

TEST(TripFile, NewTripIsExactlyTheKnown319Bytes) {
    const Bytes expected = NewTripBytes();
    ASSERT_EQ(expected.size(), 319u);
    EXPECT_EQ(NewTrip(), expected);
}

TEST(TripFile, NewTripReadsBackBlank) {
    const CTrip doc = ReadTripBytes(NewTripBytes());
    CKelvoraDoc fresh;
    fresh.OnNewDocument();
    ExpectSameTrip(doc, fresh);
    for (Category c : kAllCategories) {
        ASSERT_EQ(doc.List(c).size(), 1u);
        for (const std::string* field : doc.List(c).front()->Fields()) {
            EXPECT_EQ(*field, " ");
        }
    }
    EXPECT_EQ(doc.ScreenFont(), CUseFont{});
    EXPECT_EQ(doc.PrinterFont(), CUseFont{});
}

TEST(TripFile, EveryFieldSurvivesARoundTrip) {
    CKelvoraDoc doc;
    FillEveryField(doc);
    const Bytes bytes = WriteTripBytes(doc);
    const CTrip back = ReadTripBytes(bytes);
    ExpectSameTrip(doc, back);
    EXPECT_EQ(WriteTripBytes(back), bytes);
}

TEST(TripFile, ClassesAndObjectsAreNumberedFromOneCounter) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.List(Category::Transportation).push_back(NewRecord(Category::Transportation));
    doc.List(Category::Transportation).push_back(NewRecord(Category::Transportation));
    doc.List(Category::Hotel).push_back(NewRecord(Category::Hotel));
    doc.List(Category::Entertainment).push_back(NewRecord(Category::Entertainment));
    const Bytes bytes = WriteTripBytes(doc);

    // CTaxi 1 (objects 2-4), CHotel 5 (6, 7), CMeals 8, COther 10, CBusen 12
    // (13, 14), CUseFont 15 (16, 17).
    const Bytes blank = {0x01, 0x20};
    std::size_t at = kTaxiCount;
    const auto expectWord = [&](std::uint16_t word) {
        ASSERT_LT(at + 1, bytes.size());
        EXPECT_EQ(bytes[at] | bytes[at + 1] << 8, word) << "at offset " << at;
        at += 2;
    };
    const auto expectNewClass = [&](const std::string& name) {
        expectWord(0xFFFF);
        expectWord(1);
        expectWord(static_cast<std::uint16_t>(name.size()));
        EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(at),
                              bytes.begin() + static_cast<long>(at + name.size())),
                  name);
        at += name.size();
    };
    const auto skipBlanks = [&](std::size_t fields) { at += fields * blank.size(); };
    expectWord(3);
    expectNewClass("CTaxi");
    skipBlanks(9);
    expectWord(0x8001);
    skipBlanks(9);
    expectWord(0x8001);
    skipBlanks(9);
    expectWord(2);
    expectNewClass("CHotel");
    skipBlanks(10);
    expectWord(0x8005);
    skipBlanks(10);
    expectWord(1);
    expectNewClass("CMeals");
    skipBlanks(8);
    expectWord(1);
    expectNewClass("COther");
    skipBlanks(7);
    expectWord(2);
    expectNewClass("CBusen");
    skipBlanks(7);
    expectWord(0x800C);
    skipBlanks(7);
    expectWord(2);
    expectNewClass("CUseFont");
    at += 37;
    expectWord(0x800F);
    EXPECT_EQ(at + 37, bytes.size());

    const CTrip back = ReadTripBytes(bytes);
    ExpectSameTrip(doc, back);
}

TEST(TripFile, TextsTakeTheShortOrTheLongLengthForm) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {256, {0xFF, 0x00, 0x01}},
        {65534, {0xFF, 0xFE, 0xFF}},
    };
    for (const Case& c : cases) {
        CKelvoraDoc doc;
        doc.OnNewDocument();
        doc.m_organization.assign(c.length, 'a');
        const Bytes bytes = WriteTripBytes(doc);
        ASSERT_EQ(bytes.size(), 319 + c.length + c.prefix.size() - 1) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        const CTrip back = ReadTripBytes(bytes);
        EXPECT_EQ(back.m_organization, doc.m_organization);
    }
}

TEST(TripFile, ATextTooLongForTheFileIsNotWritten) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.List(Category::Meals).front()->m_amount.assign(65535, '1');
    try {
        WriteTripBytes(doc);
        FAIL() << "written";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::Cause::TextTooLong);
    }
}

TEST(TripFile, FontFieldsKeepTheirWidths) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    doc.PrinterFont().m_strikeOut = 1;
    doc.PrinterFont().m_italic = 0xAB;
    const Bytes bytes = WriteTripBytes(doc);
    const std::size_t font = kSecondFontTag + 2;
    EXPECT_EQ(Bytes(bytes.begin() + font, bytes.begin() + font + 4),
              (Bytes{0xEF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes[font + 20], 0xAB);
    EXPECT_EQ(Bytes(bytes.begin() + font + 22, bytes.begin() + font + 26),
              (Bytes{0x01, 0x00, 0x00, 0x00}));
}

TEST(TripFile, EveryCutOffFileIsRejected) {
    CKelvoraDoc doc;
    FillEveryField(doc);
    const Bytes bytes = WriteTripBytes(doc);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_LE(FailureOffset(cut), length) << "cut at " << length;
    }
}

TEST(TripFile, BytesAfterTheFontListAreIgnored) {
    Bytes bytes = NewTripBytes();
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0x00, 0x13});
    const CTrip doc = ReadTripBytes(bytes);
    EXPECT_EQ(WriteTripBytes(doc), NewTripBytes());
}

// Files the program cannot have written, each with the offset of the item at fault.
TEST(TripFile, FilesTheProgramNeverWritesAreRejected) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        std::size_t offset;
    };
    const auto word = [](std::size_t at, std::uint16_t v) {
        return [=](Bytes& b) { PutWord(b, at, v); };
    };
    const auto text = [](std::size_t at, const std::string& s) {
        return [=](Bytes& b) { std::copy(s.begin(), s.end(), b.begin() + static_cast<long>(at)); };
    };
    const Case cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }, 0},
        {"nine currency names", word(kNamesCount, 9), kNamesCount},
        {"eleven rates", word(kRatesCount, 11), kRatesCount},
        {"no transportation record", word(kTaxiCount, 0), kTaxiCount},
        {"more records than bytes", word(kTaxiCount, 0xFFFF), kTaxiCount},
        {"one font", word(kFontCount, 1), kFontCount},
        {"three fonts", word(kFontCount, 3), kFontCount},
        {"tag 0", word(kTaxiTag, 0), kTaxiTag},
        {"tag 1", word(kTaxiTag, 1), kTaxiTag},
        {"tag 0x7FFF", word(kTaxiTag, 0x7FFF), kTaxiTag},
        {"tag 0x8000", word(kTaxiTag, 0x8000), kTaxiTag},
        {"schema 2", word(kTaxiSchema, 2), kTaxiSchema},
        {"schema 0", word(kTaxiSchema, 0), kTaxiSchema},
        {"class name in capitals", text(kTaxiName, "CTAXI"), kTaxiNameLength},
        {"unknown class name", text(kTaxiName, "CTaxj"), kTaxiNameLength},
        {"class name of 64 characters", word(kTaxiNameLength, 64), kTaxiNameLength},
        {"class name of 63 characters", word(kTaxiNameLength, 63), kTaxiNameLength},
        {"meals in the hotel list", text(kHotelName, "CMeals"), kHotelName - 2},
        {"tag of a class not described", word(kSecondFontTag, 0x800C), kSecondFontTag},
        {"tag of another list's class", word(kSecondFontTag, 0x8001), kSecondFontTag},
        {"tag of an object, not a class", word(kSecondFontTag, 0x8002), kSecondFontTag},
        {"long form of a short text",
         [](Bytes& b) {
             b.insert(b.begin() + 1, {0x00, 0x00});
             b[0] = 0xFF;
         },
         0},
        {"text length 0xFFFF",
         [](Bytes& b) {
             b[0] = 0xFF;
             b.insert(b.begin() + 1, {0xFF, 0xFF});
             b.resize(b.size() + 0xFFFF);
         },
         0},
        {"class described twice",
         [](Bytes& b) {
             const Bytes again = {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, 'C',
                                  'U',  's',  'e',  'F',  'o',  'n',  't'};
             b.erase(b.begin() + kSecondFontTag, b.begin() + kSecondFontTag + 2);
             b.insert(b.begin() + kSecondFontTag, again.begin(), again.end());
         },
         kSecondFontTag + 4},
    };
    for (const Case& c : cases) {
        Bytes bytes = NewTripBytes();
        c.change(bytes);
        EXPECT_EQ(FailureOffset(bytes), c.offset) << c.what;
    }
}

Bytes TripWithTaxis(std::size_t count) {
    CKelvoraDoc doc;
    doc.OnNewDocument();
    CRecordList& list = doc.List(Category::Transportation);
    while (list.size() < count) {
        list.push_back(NewRecord(Category::Transportation));
    }
    return WriteTripBytes(doc);
}

TEST(TripFile, AtMost16373RecordsAreWritten) {
    // With the other four lists' one record each.
    const Bytes bytes = (TripWithTaxis(16373 - 4));
    const CTrip back = ReadTripBytes(bytes);
    EXPECT_EQ(back.List(Category::Transportation).size(), 16369u);
    try {
        (TripWithTaxis(16373 - 4 + 1));
        FAIL() << "written";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::Cause::TooManyItems);
    }
}

TEST(TripFile, AFileWithMoreItemsThanTheWriterAllowsIsRejected) {
    Bytes bytes = (TripWithTaxis(16373 - 4));
    // One more transportation record: its count, then a tag and nine blanks.
    PutWord(bytes, kTaxiCount, 16370);
    const std::size_t listEnd = kTaxiTag + 29 + 16368 * 20;
    Bytes record = {0x01, 0x80};
    for (int i = 0; i < 9; ++i) {
        record.insert(record.end(), {0x01, 0x20});
    }
    bytes.insert(bytes.begin() + static_cast<long>(listEnd), record.begin(), record.end());
    EXPECT_EQ(FailureOffset(bytes), bytes.size() - 39);
}

} // namespace
