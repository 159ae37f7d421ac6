#include "cli/cli_error.h"
#include "cli/trip_json.h"

#include <set>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Builds the JSON value as the parser reads it and refuses a key that one
// object gives twice, naming it by its whole path ("meals[0].amount").
class TripJsonReader : public nlohmann::json_sax<Json> {
public:
    Json TakeValue() { return std::move(m_root); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object(), false); }
    bool start_array(std::size_t) override { return Open(Json::array(), true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        Frame& object = m_frames.back();
        if (!object.keys.insert(key).second) {
            throw CliError("\"" + Join(object.path, key) + "\" is given twice");
        }
        object.key = key;
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        throw error;
    }

private:
    struct Frame {
        Json* value;
        bool array;
        std::string path;
        std::set<std::string> keys; // an object's keys so far
        std::string key;            // an object's last key
    };

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

    // Where the next value goes: the root, the end of an array or the
    // object's last key. What it holds stays in place until it is complete.
    Json* Place() {
        if (m_frames.empty()) {
            return &m_root;
        }
        Frame& parent = m_frames.back();
        if (parent.array) {
            parent.value->push_back(nullptr);
            return &parent.value->back();
        }
        return &(*parent.value)[parent.key];
    }

    std::string ChildPath() const {
        if (m_frames.empty()) {
            return {};
        }
        const Frame& parent = m_frames.back();
        if (parent.array) {
            return parent.path + "[" + std::to_string(parent.value->size()) + "]";
        }
        return Join(parent.path, parent.key);
    }

    bool Put(Json value) {
        *Place() = std::move(value);
        return true;
    }

    bool Open(Json container, bool array) {
        std::string path = ChildPath();
        Json* place = Place();
        *place = std::move(container);
        m_frames.push_back({place, array, std::move(path), {}, {}});
        return true;
    }

    bool Close() {
        m_frames.pop_back();
        return true;
    }

    Json m_root;
    std::vector<Frame> m_frames;
};

template <class Input> Json Parse(Input&& input) {
    TripJsonReader reader;
    Json::sax_parse(std::forward<Input>(input), &reader);
    return reader.TakeValue();
}

} // namespace

Json ParseJson(std::string_view text) {
    return Parse(text);
}

Json ParseJson(std::FILE* file) {
    return Parse(file);
}
