#pragma once

#include "model/statement/category_rules.h"

// The words that file imported statement lines under their categories, as the
// user last set them in the settings; the usual words until then.
CategoryRules LoadCategoryWords();
void SaveCategoryWords(const CategoryRules& rules);
