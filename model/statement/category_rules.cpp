/*
 * Sorts a description into a category by looking for listed words in it. Words and description go
 * through the same case folding, so they compare code point by code point. CCategoryMatcher folds
 * the rules once, when built, and then serves any number of descriptions. SplitWords and JoinWords
 * turn comma-separated text into a word list and back.
 */
#include "model/statement/category_rules.h"

#include "model/text/ascii_text.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

// The text as code points with letter case folded away.
std::u32string Folded(std::string_view utf8) {
    std::u32string out;
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 cp = 0;
        U8_NEXT(s, i, length, cp);
        // U8_NEXT moves i on and gives a negative value for malformed bytes, which become the
        // replacement character. Accents survive folding, which is why the defaults list both
        // "cafe" and "café".
        out.push_back(cp < 0 ? U'\uFFFD'
                             : static_cast<char32_t>(u_foldCase(cp, U_FOLD_CASE_DEFAULT)));
    }
    return out;
}

bool IsWordCharacter(char32_t cp) {
    return u_isalnum(static_cast<UChar32>(cp)) != 0;
}

// Whether the text holds the word as a whole word, or a word beginning with
// it when it ends in "*".
bool HasWord(const std::u32string& text, std::u32string_view word) {
    const bool prefix = !word.empty() && word.back() == U'*';
    if (prefix) {
        word.remove_suffix(1);
    }
    // A lone "*" ends up here too; an empty word would otherwise be found in any text.
    if (word.empty()) {
        return false;
    }
    // A hit inside a longer word does not end the search: in "business bus" the word "bus" fails
    // at 0 and matches at 9.
    for (std::size_t at = text.find(word); at != std::u32string::npos;
         at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        // The start must be a word boundary even for a prefix: "taxi*" matches "taxis" but not
        // "minitaxi".
        if ((at == 0 || !IsWordCharacter(text[at - 1])) &&
            (prefix || end == text.size() || !IsWordCharacter(text[end]))) {
            return true;
        }
    }
    return false;
}

} // namespace

CategoryRules CategoryRules::Defaults() {
    CategoryRules rules;
    rules.Words(Category::Transportation) = {
        "taxi*",  "cab",      "uber",    "lyft",    "train*",     "rail*", "bahn",
        "sncf",   "airline*", "airways", "flight*", "airport*",   "bus",   "metro",
        "subway", "tram",     "ferry",   "parking", "car rental", "hertz", "avis",
        "sixt",   "europcar", "fuel",    "petrol",  "toll"};
    rules.Words(Category::Hotel) = {"hotel*",   "motel",  "inn",        "hostel",  "marriott",
                                    "hilton",   "hyatt",  "ibis",       "novotel", "radisson",
                                    "sheraton", "airbnb", "booking.com"};
    rules.Words(Category::Meals) = {"restaurant*", "ristorante", "cafe",      "café",
                                    "coffee",      "bistro",     "brasserie", "bakery",
                                    "pizza*",      "burger*",    "diner",     "grill",
                                    "starbucks",   "mcdonald*",  "sushi"};
    rules.Words(Category::Entertainment) = {"theatre", "theater", "cinema", "concert*",
                                            "opera",   "museum",  "golf"};
    return rules;
}

Category CategoryRules::Classify(std::string_view description) const {
    // Folds the whole rule set for this one call; for many descriptions, keep a CCategoryMatcher.
    return CCategoryMatcher(*this).Classify(description);
}

CCategoryMatcher::CCategoryMatcher(const CategoryRules& rules) {
    for (Category c : CategoryRules::kCategories) {
        for (const std::string& word : rules.Words(c)) {
            m_words[Index(c)].push_back(Folded(word));
        }
    }
}

Category CCategoryMatcher::Classify(std::string_view description) const {
    const std::u32string text = Folded(description);
    // The first category with a match wins, so the order of kCategories decides when a description
    // holds words of two.
    for (Category c : CategoryRules::kCategories) {
        for (const std::u32string& word : m_words[Index(c)]) {
            if (HasWord(text, word)) {
                return c;
            }
        }
    }
    return Category::Other;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        // Commas and line ends both separate, and empty pieces are dropped: "taxi,,cab\r\n" gives
        // "taxi" and "cab".
        const std::size_t end = text.find_first_of(",\r\n");
        const std::string_view word = TrimBlanks(text.substr(0, end));
        if (!word.empty()) {
            words.emplace_back(word);
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return words;
}

// SplitWords restores the same list as long as no word is empty, has outer blanks or holds a comma
// or line break.
std::string JoinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        if (!out.empty()) {
            out += ", ";
        }
        out += word;
    }
    return out;
}
