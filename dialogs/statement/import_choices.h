#pragma once

#include "model/text/text_encoding.h"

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
