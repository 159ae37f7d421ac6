#include "model/trip/currency_table.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

// Debian's copy of the ISO 4217 list (package iso-codes).
const char* const kIsoCodesFile = "/usr/share/iso-codes/json/iso_4217.json";

// Codes of that list that name no currency a traveller pays in: funds and
// units of account. The X.. codes (metals, testing, supranational units) are
// left out by their first letter.
const std::set<std::string> kFunds = {"BOV", "CHE", "CHW", "CLF", "COU",
                                      "MXV", "USN", "UYI", "UYW"};
// Currencies the list still names that have been replaced since it was
// written: the Bulgarian lev and the Croatian kuna by the euro, the old
// Sierra Leone leone, the Cuban convertible peso, the Zimbabwe dollar and
// the Netherlands Antillean guilder.
const std::set<std::string> kReplacedSince = {"BGN", "HRK", "SLL", "CUC", "ZWL", "ANG"};
// Currencies newer than the list: Zimbabwe gold and the Caribbean guilder.
const std::set<std::string> kNewerThanList = {"ZWG", "XCG"};

// Code to name of every currency in Debian's list.
std::map<std::string, std::string> IsoCurrencies() {
    std::ifstream in(kIsoCodesFile);
    EXPECT_TRUE(in) << kIsoCodesFile << " is missing: tools/setup.sh installs iso-codes";
    std::map<std::string, std::string> codes;
    if (!in) {
        return codes;
    }
    const nlohmann::json data = nlohmann::json::parse(in);
    for (const auto& c : data.at("4217")) {
        codes[c.at("alpha_3").get<std::string>()] = c.at("name").get<std::string>();
    }
    return codes;
}

TEST(CurrencyTable, EveryCurrencyInUseHasExactlyOneEntry) {
    const auto iso = IsoCurrencies();
    ASSERT_FALSE(iso.empty());
    for (const auto& [code, name] : iso) {
        if (code[0] == 'X' || kFunds.contains(code) || kReplacedSince.contains(code)) {
            continue;
        }
        int entries = 0;
        for (const CurrencyEntry& e : CurrencyTable()) {
            entries += e.isoCode == code ? 1 : 0;
        }
        EXPECT_EQ(entries, 1) << code << " (" << name << ")";
    }
    for (const CurrencyEntry& e : CurrencyTable()) {
        const std::string code(e.isoCode);
        if (e.inUse) {
            EXPECT_TRUE(iso.contains(code) || kNewerThanList.contains(code))
                << e.name << ": " << code << " is no code of a currency in use";
            EXPECT_FALSE(kReplacedSince.contains(code)) << e.name;
        } else {
            EXPECT_FALSE(iso.contains(code)) << e.name << ": " << code << " is still in use";
        }
    }
}

TEST(CurrencyTable, NamesAndCodesAreUnique) {
    std::set<std::string_view> names;
    std::set<std::string_view> codes;
    for (const CurrencyEntry& e : CurrencyTable()) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(codes.insert(e.isoCode).second) << e.isoCode;
        EXPECT_EQ(e.isoCode.size(), 3u) << e.name;
        for (char c : e.isoCode) {
            EXPECT_TRUE(c >= 'A' && c <= 'Z') << e.name;
        }
    }
}

// Stored trips hold these names byte for byte, in windows-1252.
TEST(CurrencyTable, StartsWithTheNamesTripsHaveAlwaysUsed) {
    const char* const names[] = {
        "US $",
        "Japan \xA5",
        "Hong Kong $",
        "Singapore $",
        "Korea won",
        "Indonesia rupiah",
        "Malaysia ringgit",
        "Taiwan NT$",
        "Thailand baht",
        "China yuan",
        "Argentina peso",
        "Australia $",
        "Austria schilling",
        "Belgium franc",
        "Brazil real",
        "Britain pound",
        "Canada $",
        "Czech koruna",
        "Chile peso",
        "Columbia peso",
        "Denmark krone",
        "Ecuador sucre",
        "Finland markka",
        "France franc",
        "Germany mark",
        "Greece drachma",
        "Hungary forint",
        "India rupee",
        "Ireland punt",
        "Israel shekel",
        "Italy lira",
        "Mexico peso",
        "Netherland guilder",
        "New Zealand $",
        "Norway krone",
        "Pakistan rupee",
        "Peru new sol",
        "Philippines peso",
        "Poland zloty",
        "Portugal escudo",
        "South Africa rand",
        "Spain peseta",
        "Sweden krona",
        "Switzerland franc",
        "Turkey lira",
        "Venezuela bolivar",
    };
    const auto table = CurrencyTable();
    ASSERT_GT(table.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(table[i].name, names[i]) << i;
    }
}

TEST(CurrencyTable, LooksUpByNameAndByCode) {
    ASSERT_NE(FindCurrencyByName("Euro"), nullptr);
    EXPECT_EQ(FindCurrencyByName("Euro")->isoCode, "EUR");
    EXPECT_EQ(FindCurrencyByName("Germany mark")->isoCode, "DEM");
    EXPECT_FALSE(FindCurrencyByName("Germany mark")->inUse);
    // Names are compared letter for letter, as the recalculation compares them.
    EXPECT_EQ(FindCurrencyByName("euro"), nullptr);
    EXPECT_EQ(FindCurrencyByName("Germany DM"), nullptr);
    EXPECT_EQ(FindCurrencyByName(""), nullptr);

    ASSERT_NE(FindCurrencyByCode("vnd"), nullptr);
    EXPECT_EQ(FindCurrencyByCode("vnd")->name, "Vietnam dong");
    EXPECT_EQ(FindCurrencyByCode("JPY")->name, "Japan \xA5");
    EXPECT_EQ(FindCurrencyByCode("FRF")->name, "France franc");
    EXPECT_EQ(FindCurrencyByCode("XXX"), nullptr);
    EXPECT_EQ(FindCurrencyByCode("EU"), nullptr);
}

} // namespace
