#include "cli/trip_json.h"

#include "cli/cli_error.h"
#include "model/text/cp1252.h"
#include "model/trip/archive.h"
#include "model/trip/record_fields.h"

#include <functional>
#include <limits>
#include <utility>
#include <variant>

using Json = nlohmann::ordered_json;

namespace {

using FontMember = std::variant<std::int32_t CUseFont::*, std::uint8_t CUseFont::*>;

const std::pair<std::string_view, FontMember> kFontFields[] = {
    {"height", &CUseFont::m_height},
    {"width", &CUseFont::m_width},
    {"escapement", &CUseFont::m_escapement},
    {"orientation", &CUseFont::m_orientation},
    {"weight", &CUseFont::m_weight},
    {"italic", &CUseFont::m_italic},
    {"underline", &CUseFont::m_underline},
    {"strikeOut", &CUseFont::m_strikeOut},
    {"charSet", &CUseFont::m_charSet},
    {"outPrecision", &CUseFont::m_outPrecision},
    {"clipPrecision", &CUseFont::m_clipPrecision},
    {"quality", &CUseFont::m_quality},
    {"pitchAndFamily", &CUseFont::m_pitchAndFamily},
};

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw CliError("\"" + path + "\" " + problem);
}

std::string Indexed(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

Json TextJson(const std::string& text) {
    return Cp1252ToUtf8(text);
}

Json TextsJson(const auto& texts) {
    Json array = Json::array();
    for (const std::string& text : texts) {
        array.push_back(TextJson(text));
    }
    return array;
}

Json FontJson(const CUseFont& font) {
    Json object = Json::object();
    for (const auto& field : kFontFields) {
        Json& value = object[std::string(field.first)];
        std::visit([&](auto m) { value = font.*m; }, field.second);
    }
    object["faceName"] = TextJson(font.m_faceName);
    return object;
}

std::string Text(const Json& value, const std::string& path) {
    if (!value.is_string()) {
        Fail(path, "must be a text");
    }
    std::optional<std::string> bytes = Utf8ToCp1252(value.get_ref<const std::string&>());
    if (!bytes) {
        Fail(path, "holds a character that windows-1252 cannot hold");
    }
    if (bytes->size() > kMaxTextLength) {
        Fail(path, "is longer than " + std::to_string(kMaxTextLength) + " characters");
    }
    return *std::move(bytes);
}

const Json& Array(const Json& value, const std::string& path, std::size_t length,
                  const char* what) {
    if (!value.is_array() || value.size() != length) {
        Fail(path, "must be an array of " + std::to_string(length) + " " + what);
    }
    return value;
}

template <std::size_t N> void Texts(const Json& value, const std::string& path, auto& texts) {
    Array(value, path, N, "texts");
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = Text(value[i], Indexed(path, i));
    }
}

template <class T> T WholeNumber(const Json& value, const std::string& path) {
    constexpr auto kLow = std::numeric_limits<T>::min();
    constexpr auto kHigh = std::numeric_limits<T>::max();
    const bool whole = value.is_number_integer();
    const bool inRange =
        whole && (value.is_number_unsigned()
                      ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)
                      : value.get<std::int64_t>() >= kLow && value.get<std::int64_t>() <= kHigh);
    if (!inRange) {
        Fail(path, "must be a whole number from " + std::to_string(kLow) + " to " +
                       std::to_string(kHigh));
    }
    return static_cast<T>(value.get<std::int64_t>());
}

void ReadFont(const Json& value, const std::string& path, CUseFont& font) {
    if (!value.is_object()) {
        Fail(path, "must be an object");
    }
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        const Json& field = item.value();
        const std::string fieldPath = path + "." + key;
        if (key == "faceName") {
            font.m_faceName = Text(field, fieldPath);
            continue;
        }
        const auto known = std::find_if(std::begin(kFontFields), std::end(kFontFields),
                                        [&](const auto& f) { return f.first == key; });
        if (known == std::end(kFontFields)) {
            Fail(fieldPath, "is not a key of a font");
        }
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(font.*m)>;
                font.*m = WholeNumber<T>(field, fieldPath);
            },
            known->second);
    }
}

void ReadRecords(const Json& value, const std::string& path, Category c, CRecordList& list) {
    if (!value.is_array() || value.empty()) {
        Fail(path, "must be an array of at least one record");
    }
    const std::span<const FieldName> names = RecordFieldNames(c);
    list.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string recordPath = Indexed(path, i);
        const Json& item = value[i];
        if (!item.is_object()) {
            Fail(recordPath, "must be an object");
        }
        std::unique_ptr<CRecord> record = NewRecord(c);
        const std::vector<std::string*> fields = record->Fields();
        for (const auto& entry : item.items()) {
            const std::string& key = entry.key();
            const Json& field = entry.value();
            const std::string fieldPath = recordPath + "." + key;
            const auto known = std::find_if(names.begin(), names.end(),
                                            [&](const FieldName& n) { return n.json == key; });
            if (known == names.end()) {
                Fail(fieldPath, "is not a key of a " + std::string(CategoryName(c)) + " record");
            }
            *fields[static_cast<std::size_t>(known - names.begin())] = Text(field, fieldPath);
        }
        list.push_back(std::move(record));
    }
}

} // namespace

Json TripToJson(const CTrip& doc) {
    Json json = Json::object();
    json["organization"] = TextJson(doc.m_organization);
    json["travelDates"] = TextJson(doc.m_travelDates);
    json["traveler"] = TextJson(doc.m_travelerName);
    json["baseCurrency"] = TextJson(doc.m_baseCurrency);
    json["subtotals"] = TextsJson(doc.m_subtotals);
    json["grandTotal"] = TextJson(doc.m_grandTotal);
    json["projects"] = TextsJson(doc.m_projectNames);
    json["currencies"] = TextsJson(doc.m_currencyNames);
    json["rates"] = TextsJson(doc.m_rates);
    for (Category c : kAllCategories) {
        const std::span<const FieldName> names = RecordFieldNames(c);
        Json records = Json::array();
        for (const auto& record : doc.List(c)) {
            Json object = Json::object();
            const std::vector<const std::string*> fields = std::as_const(*record).Fields();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                object[std::string(names[i].json)] = TextJson(*fields[i]);
            }
            records.push_back(std::move(object));
        }
        json[std::string(CategoryName(c))] = std::move(records);
    }
    json["fonts"] = Json::array({FontJson(doc.ScreenFont()), FontJson(doc.PrinterFont())});
    return json;
}

CTrip TripFromJson(const Json& json) {
    if (!json.is_object()) {
        throw CliError("the JSON must be an object");
    }
    CTrip doc = CTrip::New();
    using Reader = std::function<void(const Json&, const std::string&)>;
    std::vector<std::pair<std::string, Reader>> readers = {
        {"organization",
         [&](const Json& v, const std::string& p) { doc.m_organization = Text(v, p); }},
        {"travelDates",
         [&](const Json& v, const std::string& p) { doc.m_travelDates = Text(v, p); }},
        {"traveler", [&](const Json& v, const std::string& p) { doc.m_travelerName = Text(v, p); }},
        {"baseCurrency",
         [&](const Json& v, const std::string& p) { doc.m_baseCurrency = Text(v, p); }},
        {"subtotals", [&](const Json& v,
                          const std::string& p) { Texts<kCategoryCount>(v, p, doc.m_subtotals); }},
        {"grandTotal", [&](const Json& v, const std::string& p) { doc.m_grandTotal = Text(v, p); }},
        {"projects", [&](const Json& v,
                         const std::string& p) { Texts<kProjectCount>(v, p, doc.m_projectNames); }},
        {"currencies",
         [&](const Json& v, const std::string& p) {
             Texts<kCurrencySlots>(v, p, doc.m_currencyNames);
         }},
        {"rates",
         [&](const Json& v, const std::string& p) { Texts<kCurrencySlots>(v, p, doc.m_rates); }},
        {"fonts",
         [&](const Json& v, const std::string& p) {
             Array(v, p, 2, "fonts");
             ReadFont(v[0], Indexed(p, 0), doc.ScreenFont());
             ReadFont(v[1], Indexed(p, 1), doc.PrinterFont());
         }},
    };
    for (Category c : kAllCategories) {
        readers.emplace_back(
            std::string(CategoryName(c)),
            [&doc, c](const Json& v, const std::string& p) { ReadRecords(v, p, c, doc.List(c)); });
    }
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const auto reader = std::find_if(readers.begin(), readers.end(),
                                         [&](const auto& r) { return r.first == key; });
        if (reader == readers.end()) {
            Fail(key, "is not a key of a trip");
        }
        reader->second(item.value(), key);
    }
    return doc;
}
