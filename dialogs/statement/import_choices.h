#pragma once

#include "model/text/text_encoding.h"
#include "model/trip/category.h"

#include <QtGlobal>

// What the import dialog's lists offer, in the order they show it. The labels
// are English; their users translate them in the dialog's context, CImportDlg.
struct ImportChoice {
    const char* label;
    int value;
};

inline constexpr TextEncoding kImportEncodings[] = {TextEncoding::Utf8, TextEncoding::Windows1252,
                                                    TextEncoding::Utf16Le, TextEncoding::Utf16Be};
inline constexpr const char* kImportEncodingLabels[] = {
    QT_TRANSLATE_NOOP("CImportDlg", "UTF-8"), QT_TRANSLATE_NOOP("CImportDlg", "Windows-1252"),
    QT_TRANSLATE_NOOP("CImportDlg", "UTF-16 (little-endian)"),
    QT_TRANSLATE_NOOP("CImportDlg", "UTF-16 (big-endian)")};
inline constexpr ImportChoice kImportSeparators[] = {
    {QT_TRANSLATE_NOOP("CImportDlg", "Comma"), ','},
    {QT_TRANSLATE_NOOP("CImportDlg", "Semicolon"), ';'},
    {QT_TRANSLATE_NOOP("CImportDlg", "Tab"), '\t'},
    {QT_TRANSLATE_NOOP("CImportDlg", "Vertical bar"), '|'}};
inline constexpr ImportChoice kImportDecimals[] = {
    {QT_TRANSLATE_NOOP("CImportDlg", "Point: 1,234.50"), 0},
    {QT_TRANSLATE_NOOP("CImportDlg", "Comma: 1.234,50"), 1}};
// In the order of CostSign past Unknown, which shows as no choice.
inline constexpr ImportChoice kImportCostSigns[] = {
    {QT_TRANSLATE_NOOP("CImportDlg", "positive (card)"), 1},
    {QT_TRANSLATE_NOOP("CImportDlg", "negative (bank)"), 2}};

// A category as the import's lists and its transactions' table name it.
constexpr const char* ImportCategoryLabel(Category c) {
    switch (c) {
    case Category::Transportation:
        return QT_TRANSLATE_NOOP("CImportDlg", "Transport");
    case Category::Hotel:
        return QT_TRANSLATE_NOOP("CImportDlg", "Hotel");
    case Category::Meals:
        return QT_TRANSLATE_NOOP("CImportDlg", "Meals");
    case Category::Other:
        return QT_TRANSLATE_NOOP("CImportDlg", "Other");
    case Category::Entertainment:
        return QT_TRANSLATE_NOOP("CImportDlg", "Bus. Entertain.");
    }
    return "";
}
