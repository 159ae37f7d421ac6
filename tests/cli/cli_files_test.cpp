#include "cli/trip_json.h"
#include "cli_runner.h"
#include "model/trip/trip_file.h"
#include "tests/model/new_trip_bytes.h"
#include "tests/model/sample_trips.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_literals;

TEST(CliBuild, AnEmptyObjectGivesTheNewTrip) {
    CliSandbox box;
    box.Write("empty.json", std::string("{}"));
    const CliRun run = box.Run({"build", "empty.json", "new.kvr"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(box.ReadBytes("new.kvr"), NewTripBytes());
}

TEST(CliDump, DumpAndBuildGiveEachOtherBack) {
    CliSandbox box;
    CKelvoraDoc doc;
    FillEveryField(doc);
    doc.m_organization =
        "Quotes \" and \\ and \x80\x81\x8D\x8F\x90\x9D\x9F\xFF and \x01\x00 end\x00"s;
    const std::vector<std::uint8_t> bytes = WriteTripBytes(doc);
    box.Write("full.kvr", bytes);

    const CliRun dump = box.Run({"dump", "full.kvr"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const Json json = Json::parse(dump.out);
    EXPECT_EQ(json, TripToJson(doc));
    EXPECT_EQ(json["organization"].get<std::string>(),
              "Quotes \" and \\ and \u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u00FF and "
              "\u0001\u0000 end\u0000"s);
    EXPECT_EQ(json["meals"][1]["mealType"], "CMeals/1/5");
    EXPECT_EQ(json["fonts"][1]["faceName"], "Times New Roman");
    EXPECT_EQ(json["fonts"][1]["underline"], 255);

    box.Write("full.json", dump.out);
    const CliRun build = box.Run({"build", "full.json", "again.kvr"});
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(box.ReadBytes("again.kvr"), bytes);
    EXPECT_EQ(box.Run({"dump", "again.kvr"}).out, dump.out);
}

TEST(CliDump, KeysComeInTheirOrder) {
    CliSandbox box;
    box.Write("new.kvr", NewTripBytes());
    const Json json = Json::parse(box.Run({"dump", "new.kvr"}).out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"organization", "travelDates", "traveler",
                                              "baseCurrency", "subtotals", "grandTotal", "projects",
                                              "currencies", "rates", "transportation", "hotel",
                                              "meals", "other", "entertainment", "fonts"}));
    const auto recordKeys = [&](const char* list) {
        std::vector<std::string> names;
        for (const auto& [key, value] : json[list][0].items()) {
            names.push_back(key);
        }
        return names;
    };
    EXPECT_EQ(recordKeys("transportation"),
              (std::vector<std::string>{"date", "receipt", "currency", "amount", "from", "to",
                                        "mode", "baseAmount", "project"}));
    EXPECT_EQ(
        recordKeys("hotel"),
        (std::vector<std::string>{"date", "receipt", "currency", "amount", "hotelName", "location",
                                  "nights", "pricePerNight", "baseAmount", "project"}));
    EXPECT_EQ(recordKeys("meals"),
              (std::vector<std::string>{"date", "receipt", "currency", "amount", "establishment",
                                        "mealType", "baseAmount", "project"}));
    EXPECT_EQ(recordKeys("entertainment"),
              (std::vector<std::string>{"date", "receipt", "currency", "amount", "description",
                                        "baseAmount", "project"}));
    std::vector<std::string> fontKeys;
    for (const auto& [key, value] : json["fonts"][0].items()) {
        fontKeys.push_back(key);
    }
    EXPECT_EQ(fontKeys, (std::vector<std::string>{"height", "width", "escapement", "orientation",
                                                  "weight", "italic", "underline", "strikeOut",
                                                  "charSet", "outPrecision", "clipPrecision",
                                                  "quality", "pitchAndFamily", "faceName"}));
}

TEST(CliBuild, MissingKeysTakeANewTripsValues) {
    CliSandbox box;
    box.Write("part.json", std::string(R"({"traveler": "Zo\u00eb", "meals": [{"amount": "12"}, {}],
                              "fonts": [{}, {"weight": 700}]})"));
    ASSERT_EQ(box.Run({"build", "part.json", "part.kvr"}).status, 0);
    const CTrip doc = ReadTripBytes(box.ReadBytes("part.kvr"));
    EXPECT_EQ(doc.m_travelerName, "Zo\xEB");
    ASSERT_EQ(doc.List(Category::Meals).size(), 2u);
    EXPECT_EQ(doc.List(Category::Meals)[0]->m_amount, "12");
    EXPECT_EQ(doc.List(Category::Meals)[0]->m_date, " ");
    EXPECT_EQ(doc.List(Category::Meals)[1]->m_amount, " ");
    EXPECT_EQ(doc.List(Category::Hotel).size(), 1u);
    EXPECT_EQ(doc.ScreenFont(), CUseFont{});
    EXPECT_EQ(doc.PrinterFont().m_weight, 700);
    EXPECT_EQ(doc.PrinterFont().m_faceName, "Arial");
    EXPECT_EQ(doc.m_rates, CTrip::New().m_rates);
}

TEST(CliBuild, ErrorsNameTheKeyAndWriteNothing) {
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {R"({"organisation": ""})", "\"organisation\" is not a key of a trip"},
        {R"({"hotel": [{"hotelname": "x"}]})", "\"hotel[0].hotelname\" is not a key of a hotel"},
        {R"({"fonts": [{"bold": 1}, {}]})", "\"fonts[0].bold\" is not a key of a font"},
        {R"({"organization": 5})", "\"organization\" must be a text"},
        {R"({"meals": [{"amount": 12}]})", "\"meals[0].amount\" must be a text"},
        {R"({"meals": ["12"]})", "\"meals[0]\" must be an object"},
        {R"({"rates": "1.0"})", "\"rates\" must be an array of 10 texts"},
        {R"({"currencies": ["", "", "", "", "", "", "", "", ""]})",
         "\"currencies\" must be an array of 10 texts"},
        {R"({"subtotals": [" ", " ", " ", " ", " ", " "]})",
         "\"subtotals\" must be an array of 5 texts"},
        {R"({"projects": ["", "", "", "", 5]})", "\"projects[4]\" must be a text"},
        {R"({"fonts": [{}]})", "\"fonts\" must be an array of 2 fonts"},
        {R"({"hotel": []})", "\"hotel\" must be an array of at least one record"},
        {R"({"other": {}})", "\"other\" must be an array of at least one record"},
        {R"({"fonts": [{"italic": 256}, {}]})",
         "\"fonts[0].italic\" must be a whole number from 0 to 255"},
        {R"({"fonts": [{}, {"quality": -1}]})",
         "\"fonts[1].quality\" must be a whole number from 0 to 255"},
        {R"({"fonts": [{"height": 2147483648}, {}]})",
         "\"fonts[0].height\" must be a whole number from -2147483648 to 2147483647"},
        {R"({"fonts": [{"strikeOut": -2147483649}, {}]})",
         "\"fonts[0].strikeOut\" must be a whole number from -2147483648 to 2147483647"},
        {R"({"fonts": [{"weight": 400.5}, {}]})", "\"fonts[0].weight\" must be a whole number"},
        {R"({"fonts": [{"weight": "400"}, {}]})", "\"fonts[0].weight\" must be a whole number"},
        {R"({"traveler": "\u4e2d"})",
         "\"traveler\" holds a character that windows-1252 cannot hold"},
        {R"({"entertainment": [{"description": "\u0080"}]})",
         "\"entertainment[0].description\" holds a character that windows-1252 cannot hold"},
        {R"({"organization": "a", "organization": "b"})", "\"organization\" is given twice"},
        {R"({"meals": [{"amount": "1"}, {"amount": "2", "date": "", "amount": "3"}]})",
         "\"meals[1].amount\" is given twice"},
        {R"({"fonts": [{}, {"weight": 1, "weight": 1}]})", "\"fonts[1].weight\" is given twice"},
        {R"({"extra": [[], {"a": {"b": 1, "b": 2}}]})", "\"extra[1].a.b\" is given twice"},
        {"[]", "the JSON must be an object"},
        {std::string(64, '[') + std::string(64, ']'), "the JSON must be an object"},
        {std::string(65, '[') + std::string(65, ']'), "is nested deeper than 64 levels"},
        {R"({"extra": [{"a": )" + std::string(62, '[') + std::string(62, ']') + "}]}",
         "\"extra[0].a[0][0][0]"},
        {"{\"organization\": ", "not valid JSON"},
        {"{\"organization\": \"\xFF\"}", "not valid JSON"},
    };
    for (const auto& c : cases) {
        CliSandbox box;
        box.Write("in.json", c.json);
        const CliRun run = box.Run({"build", "in.json", "out.kvr"});
        EXPECT_EQ(run.status, 2) << c.json;
        EXPECT_EQ(run.err.rfind("kelvora-cli: in.json: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(box.Files(), std::vector<std::string>{"in.json"}) << c.json;
    }
}

TEST(CliBuild, ATextTooLongForTheFileIsAnError) {
    CliSandbox box;
    box.Write("long.json", Json{{"travelDates", std::string(65535, 'a')}}.dump());
    const CliRun run = box.Run({"build", "long.json", "out.kvr"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("\"travelDates\" is longer than 65534 characters"), std::string::npos)
        << run.err;
    EXPECT_FALSE(box.Exists("out.kvr"));
}

TEST(CliBuild, TripsUpToTheRecordLimitAndNotBeyond) {
    CliSandbox box;
    Json json = Json::object();
    json["transportation"] = Json::array();
    for (int i = 0; i < 16373 - 4; ++i) {
        json["transportation"].push_back({{"date", "01/01/95"}, {"amount", std::to_string(i)}});
    }
    box.Write("limit.json", json.dump());
    ASSERT_EQ(box.Run({"build", "limit.json", "limit.kvr"}).status, 0);
    EXPECT_EQ(box.Run({"check", "limit.kvr"}).out, "ok\n");
    const CliRun dump = box.Run({"dump", "limit.kvr"});
    EXPECT_EQ(Json::parse(dump.out)["transportation"].size(), 16369u);

    json["hotel"] = {Json::object(), Json::object()};
    box.Write("over.json", json.dump());
    box.Write("over.kvr", std::string("keep me"));
    const CliRun over = box.Run({"build", "over.json", "over.kvr"});
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("kelvora-cli: over.kvr: The trip holds too many records"),
              std::string::npos)
        << over.err;
    EXPECT_EQ(box.Read("over.kvr"), "keep me");
}

TEST(CliCheck, ReportsWhereReadingFailed) {
    CliSandbox box;
    std::vector<std::uint8_t> bytes = NewTripBytes();
    box.Write("new.kvr", bytes);
    EXPECT_EQ(box.Run({"check", "new.kvr"}).out, "ok\n");
    EXPECT_EQ(box.Run({"check", "new.kvr"}).status, 0);

    bytes[78] = 0; // the first object's tag
    bytes[79] = 0;
    box.Write("tag.kvr", bytes);
    const CliRun tag = box.Run({"check", "tag.kvr"});
    EXPECT_EQ(tag.status, 1);
    EXPECT_EQ(tag.out, "Unexpected file format. (byte offset 78)\n");

    const std::vector<std::uint8_t> whole = NewTripBytes();
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 300);
    box.Write("cut.kvr", cut);
    const CliRun truncated = box.Run({"check", "cut.kvr"});
    EXPECT_EQ(truncated.status, 1);
    EXPECT_EQ(truncated.out, "Unexpected file format. (byte offset 298)\n");

    box.Write("empty.kvr", std::string());
    EXPECT_EQ(box.Run({"check", "empty.kvr"}).out, "Unexpected file format. (byte offset 0)\n");

    const CliRun missing = box.Run({"check", "missing.kvr"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "kelvora-cli: missing.kvr: no such file\n");
}

TEST(CliCommands, ABadFileIsAnErrorForEveryCommandThatReadsATrip) {
    CliSandbox box;
    box.Write("bad.kvr", std::string("\x03"
                                     "abc"));
    for (const char* command : {"dump", "csv", "recalc", "rates", "sort"}) {
        std::vector<std::string> args = {command, "bad.kvr"};
        if (std::string(command) != "dump" && std::string(command) != "csv") {
            args.push_back("out.kvr");
        }
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(run.err, "kelvora-cli: bad.kvr: Unexpected file format. (byte offset 4)\n")
            << command;
        EXPECT_FALSE(box.Exists("out.kvr"));
    }
}

TEST(CliCommands, HelpListsEveryCommandAndMistakesAreErrors) {
    CliSandbox box;
    const CliRun help = box.Run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"check FILE", "dump FILE", "build JSON OUT", "recalc IN OUT",
                                "rates IN OUT", "sort IN OUT", "csv IN"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    const CliRun none = box.Run({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err.rfind("kelvora-cli: ", 0), 0u);
    const CliRun unknown = box.Run({"frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err.rfind("kelvora-cli: unknown command \"frobnicate\"", 0), 0u);
    const CliRun usage = box.Run({"sort", "only-one.kvr"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, "kelvora-cli: usage: kelvora-cli sort IN OUT\n");
}

TEST(CliDump, AFailedWriteToStandardOutputIsAnError) {
    CliSandbox box;
    box.Write("new.kvr", NewTripBytes());
    const std::string command = "'" KELVORA_CLI "' dump '" + box.Path("new.kvr") +
                                "' >/dev/full 2>'" + box.Path("err.txt") + "'";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2);
    EXPECT_EQ(box.Read("err.txt"), "kelvora-cli: cannot write to standard output\n");
}

} // namespace
