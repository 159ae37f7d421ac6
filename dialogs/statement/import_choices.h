#pragma once

#include "model/text/text_encoding.h"
#include "model/trip/category.h"

// What the import dialog's lists offer, in the order they show it.
struct ImportChoice {
    const char* label;
    int value;
};

inline constexpr TextEncoding kImportEncodings[] = {TextEncoding::Utf8, TextEncoding::Windows1252,
                                                    TextEncoding::Utf16Le, TextEncoding::Utf16Be};
inline constexpr const char* kImportEncodingLabels[] = {
    "UTF-8", "Windows-1252", "UTF-16 (little-endian)", "UTF-16 (big-endian)"};
inline constexpr ImportChoice kImportSeparators[] = {
    {"Comma", ','}, {"Semicolon", ';'}, {"Tab", '\t'}, {"Vertical bar", '|'}};
inline constexpr ImportChoice kImportDecimals[] = {{"Point: 1,234.50", 0}, {"Comma: 1.234,50", 1}};
// In the order of CostSign past Unknown, which shows as no choice.
inline constexpr ImportChoice kImportCostSigns[] = {{"positive (card)", 1}, {"negative (bank)", 2}};

// A category as the import's lists and its transactions' table name it.
constexpr const char* ImportCategoryLabel(Category c) {
    switch (c) {
    case Category::Transportation:
        return "Transport";
    case Category::Hotel:
        return "Hotel";
    case Category::Meals:
        return "Meals";
    case Category::Other:
        return "Other";
    case Category::Entertainment:
        return "Bus. Entertain.";
    }
    return "";
}
