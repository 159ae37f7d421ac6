#pragma once

#include <array>
#include <cstddef>

// The five kinds of transaction, in the order the report, the file and the
// recalculation walk them.
enum class Category { Transportation, Hotel, Meals, Other, Entertainment };

inline constexpr std::size_t kCategoryCount = 5;

inline constexpr std::array<Category, kCategoryCount> kAllCategories = {
    Category::Transportation, Category::Hotel, Category::Meals, Category::Other,
    Category::Entertainment};

constexpr std::size_t Index(Category c) {
    return static_cast<std::size_t>(c);
}
