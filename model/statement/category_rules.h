#pragma once

#include "model/trip/category.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Which category a statement line belongs to, by the words of its
// description: a line goes to the first of transportation, hotel, meals and
// business entertainment that has one of its words, regardless of letter case;
// a line that none has goes to other costs. A word matches a whole word of the
// description ("bus" files "BUS 42" but not "BUSINESS"); a word ending in "*"
// matches the beginning of one ("taxi*" files "Taxizentrale"). Words are UTF-8
// and may hold blanks ("car rental").
class CategoryRules {
public:
    // The categories that have words, in the order they are tried.
    static constexpr std::array<Category, 4> kCategories = {
        Category::Transportation, Category::Hotel, Category::Meals, Category::Entertainment};

    // Words that cover what travellers' cards show most often.
    static CategoryRules Defaults();

    std::vector<std::string>& Words(Category c) { return m_words[Index(c)]; }
    const std::vector<std::string>& Words(Category c) const { return m_words[Index(c)]; }

    Category Classify(std::string_view description) const;

    bool operator==(const CategoryRules&) const = default;

private:
    // Other costs have no words; their place stays empty.
    std::array<std::vector<std::string>, kCategoryCount> m_words;
};

// The rules with their words folded once, for classifying many lines.
class CCategoryMatcher {
public:
    explicit CCategoryMatcher(const CategoryRules& rules);
    Category Classify(std::string_view description) const;

private:
    std::array<std::vector<std::u32string>, kCategoryCount> m_words;
};

// Words as the user writes them, separated by commas or line breaks: "taxi,
// train , cab" gives "taxi", "train", "cab"; empty words are left out.
std::vector<std::string> SplitWords(std::string_view text);
// The words joined by ", ".
std::string JoinWords(const std::vector<std::string>& words);
