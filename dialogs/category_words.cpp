#include "dialogs/category_words.h"

#include "model/trip/record_fields.h"
#include "platform/base/settings.h"

namespace {

const std::string kSection = "Import";

std::string Key(Category c) {
    return std::string(CategoryName(c)) + " words";
}

} // namespace

CategoryRules LoadCategoryWords() {
    const CategoryRules defaults = CategoryRules::Defaults();
    CategoryRules rules;
    for (Category c : CategoryRules::kCategories) {
        rules.Words(c) =
            SplitWords(CProfile::GetString(kSection, Key(c), JoinWords(defaults.Words(c))));
    }
    return rules;
}

void SaveCategoryWords(const CategoryRules& rules) {
    for (Category c : CategoryRules::kCategories) {
        CProfile::WriteString(kSection, Key(c), JoinWords(rules.Words(c)));
    }
}
