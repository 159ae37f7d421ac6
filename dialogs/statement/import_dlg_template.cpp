/*
 * Describes the import dialog's layout as data: the controls with their places, styles and fixed
 * list entries. The fixed lists are built from the same tables that the dialog's handlers index,
 * so an entry's position is what ties its label to its value. Lists that depend on the statement
 * or the trip start empty here and are filled when the dialog opens: the column lists by
 * ShowColumnChoices, the projects by OnInitDialog.
 */
#include "dialogs/currency_names.h"
#include "dialogs/statement/import_choices.h"
#include "dialogs/statement/import_dlg.h"
#include "platform/base/command_ids.h"

#include <span>
#include <string>
#include <vector>

namespace {

using D = CImportDlg;

// Only the labels go into the list; handlers look the value up again by position. In the
// separators, index 2 is "Tab" and gives '\t'.
std::vector<std::string> Labels(std::span<const ImportChoice> items) {
    std::vector<std::string> labels;
    for (const ImportChoice& n : items) {
        labels.emplace_back(n.label);
    }
    return labels;
}

// Labels and encodings are separate arrays, so a new encoding needs an entry at the same place in
// both.
std::vector<std::string> EncodingLabels() {
    return {std::begin(kImportEncodingLabels), std::end(kImportEncodingLabels)};
}

// Keeps the order of kDateFormats, into which the date format handler indexes.
std::vector<std::string> DateFormatLabels() {
    std::vector<std::string> labels;
    for (DateFormat f : kDateFormats) {
        labels.emplace_back(DateFormatName(f));
    }
    return labels;
}

// OnCategoryChoice takes the category from kAllCategories by list position, so this order must not
// be changed on its own.
std::vector<std::string> CategoryLabels() {
    std::vector<std::string> labels;
    for (Category c : kAllCategories) {
        labels.push_back(std::string(ImportCategoryLabel(c)));
    }
    return labels;
}

// A label with an id and no text, for what is known only at run time: the file's name, how dates
// are read and the summary.
DlgControl IdLabel(int id, int x, int y, int cx, int cy) {
    return {DlgKind::Label, id, {}, x, y, cx, cy, kStyleNone, {}, 0, {}};
}

} // namespace

// The currency list may be sorted because its handler goes by the item's text. Sorting the
// encodings, separators, date formats, decimals, cost signs or categories would pair labels with
// the wrong values, as those handlers go by position.
DlgTemplate ImportTemplate() {
    // The two radio buttons stand next to each other, with kGroup on the first, so that they form
    // one group. The category list belongs beside the first button but comes after both; having no
    // label of its own, it is given a name.
    return {
        D::IDD,
        "Import Transactions",
        460,
        388,
        8,
        "MS Sans Serif",
        true,
        {
            Label("Statement:", 6, 7),
            IdLabel(D::IDC_FILE, 48, 7, 406, 8),
            Label("&Encoding", 6, 22),
            ComboList(D::IDC_ENCODING, 40, 20, 84, 60, EncodingLabels()),
            Label("Se&parator", 132, 22),
            ComboList(D::IDC_SEPARATOR, 168, 20, 60, 60, Labels(kImportSeparators)),
            Label("Table starts at &line", 236, 22),
            EditBox(D::IDC_FIRST_LINE, 306, 20, 30, 12),
            CheckBox(D::IDC_HEADER, "First row &names the columns", 346, 21, 110, 10),
            Label("The &file's first rows:", 6, 38),
            Table(D::IDC_PREVIEW, 6, 47, 448, 56, {"Line"}),
            Label("&Date column", 6, 112),
            ComboList(D::IDC_DATE_COLUMN, 76, 110, 110, 80, {}),
            Label("Date f&ormat", 196, 112),
            ComboList(D::IDC_DATE_FORMAT, 262, 110, 80, 80, DateFormatLabels()),
            IdLabel(D::IDC_DATE_READING, 346, 112, 108, 8),
            Label("&Amount column", 6, 128),
            ComboList(D::IDC_AMOUNT_COLUMN, 76, 126, 110, 80, {}),
            Label("Decimal separa&tor", 196, 128),
            ComboList(D::IDC_DECIMAL, 262, 126, 80, 40, Labels(kImportDecimals)),
            Label("Costs a&re", 346, 128),
            ComboList(D::IDC_COSTS, 380, 126, 74, 60, Labels(kImportCostSigns)),
            Label("De&bit column", 6, 144),
            ComboList(D::IDC_DEBIT_COLUMN, 76, 142, 110, 80, {}),
            Label("Cred&it column", 196, 144),
            ComboList(D::IDC_CREDIT_COLUMN, 262, 142, 110, 80, {}),
            Label("Descri&ption column", 6, 160),
            ComboList(D::IDC_DESCRIPTION_COLUMN, 76, 158, 110, 80, {}),
            Label("Pro&ject/client", 196, 160),
            ComboList(D::IDC_PROJECT, 262, 158, 110, 80, {}),
            Label("C&urrency column", 6, 176),
            ComboList(D::IDC_CURRENCY_COLUMN, 76, 174, 110, 80, {}),
            Label("Currenc&y of all rows", 196, 176),
            ComboList(D::IDC_CURRENCY, 262, 174, 110, 100, CurrencyListItems(), kTabStop | kSorted),
            RadioButton(D::IDC_ONE_CATEGORY, "&One category for all rows:", 6, 194, 100, 10,
                        kGroup | kTabStop),
            RadioButton(D::IDC_BY_WORDS, "Category by &words in the description", 6, 207, 140, 10),
            Named(ComboList(D::IDC_CATEGORY, 110, 192, 110, 80, CategoryLabels()),
                  "Category of all rows"),
            Button(D::IDC_WORDS, "Wor&ds...", 150, 205, 50, 14),
            Label("Tran&sactions (untick a row to leave it out, Shift+click for a range; "
                  "double-click a category to change it):",
                  6, 226),
            TableView(D::IDC_RECORDS, 6, 235, 448, 84),
            Button(D::IDC_SELECT_ALL, "Tick a&ll", 348, 321, 50, 11),
            Button(D::IDC_SELECT_NONE, "Tic&k none", 404, 321, 50, 11),
            Label("Rows that &cannot be read, left out:", 6, 324),
            Table(D::IDC_SKIPPED, 6, 333, 448, 28, {"Line", "Why"}),
            IdLabel(D::IDC_SUMMARY, 6, 365, 336, 20),
            Button(IDOK, "Add", 348, 368, 50, 14, kTabStop | kDefault),
            Button(IDCANCEL, "Cancel", 404, 368),
        }};
}
