#pragma once

#include <string>
#include <vector>

// A dialog's layout as data: every position and size is in dialog units, a
// quarter of the dialog font's average character width across and an eighth of
// its height down, so a layout keeps its proportions in any font and on any
// screen. Texts are UTF-8 and English: the dialog shows each in the user's
// language (see CDialog), so a template marks them with QT_TRANSLATE_NOOP in
// the context of its dialog's class or of a class that class derives from.

enum class DlgKind {
    Label, // static text
    PushButton,
    Edit,        // text box
    ComboList,   // drop-down list: the user can only choose an item
    ComboEdit,   // drop-down with a text box the user can type into
    CheckBox,    // two-state check box that checks itself when clicked
    RadioButton, // selects itself and clears the others of its group when clicked
    Icon,        // the program's icon
    TreeList,    // rows in columns (the items are the column headings), rows within rows
    Table,       // rows of cells the dialog fills; the items are the column headings
    TableView,   // rows of cells a model the dialog sets gives, however many
};

// Style flags of a control.
enum DlgStyle : unsigned {
    kStyleNone = 0,
    kTabStop = 1u << 0,     // reached with the Tab key; on the first radio button of a
                            // group, the whole group is one stop with arrows inside
    kGroup = 1u << 1,       // starts a group of radio buttons
    kDefault = 1u << 2,     // the push button that Enter presses
    kAlignRight = 1u << 3,  // label text against the right edge
    kAlignCenter = 1u << 4, // label text centred
    kMultiLine = 1u << 5,   // text box of several lines that wraps words
    kWantReturn = 1u << 6,  // in a multi-line box, Enter starts a new line
    kVScroll = 1u << 7,     // vertical scroll bar
    kSorted = 1u << 8,      // list items sorted without regard to case
    kFixedItems = 1u << 9,  // list items shown as they are in every language, never
                            // translated: values a record stores, codes, units
};

inline constexpr int kNoId = -1; // a control nothing refers to, such as most labels

struct DlgControl {
    DlgKind kind = DlgKind::Label;
    int id = kNoId;
    std::string text;
    int x = 0;
    int y = 0;
    // A label of width 0 is as wide as its text; a combo box's height includes
    // its dropped-down list.
    int cx = 0;
    int cy = 0;
    unsigned style = kStyleNone;
    // The items a list starts with, in the order they are added.
    std::vector<std::string> items;
    // The icon resource an icon control shows.
    unsigned icon = 0;
    // What a screen reader calls the control when no label names it well; the
    // labels standing before it in the template then describe it.
    std::string name;
};

struct DlgTemplate {
    int id = 0;
    std::string caption;
    int cx = 0;
    int cy = 0;
    // The size and face the layout was drawn for; a dialog shows the
    // desktop's face, at the desktop's size for 8 points (see DialogFont).
    int pointSize = 8;
    std::string face = "MS Sans Serif";
    bool systemMenu = true; // a close box in the title bar
    // In template order, which is also the tab order. The labels standing
    // directly before an input control are its labels: the first one names it
    // for screen readers, the others describe it.
    std::vector<DlgControl> controls;
};

// Shorthands that keep a template readable as one control a line.
inline DlgControl Label(std::string text, int x, int y, int cx = 0, unsigned style = kStyleNone) {
    return {DlgKind::Label, kNoId, std::move(text), x, y, cx, 8, style, {}, 0, {}};
}
inline DlgControl Button(int id, std::string text, int x, int y, int cx = 50, int cy = 14,
                         unsigned style = kTabStop) {
    return {DlgKind::PushButton, id, std::move(text), x, y, cx, cy, style, {}, 0, {}};
}
inline DlgControl EditBox(int id, int x, int y, int cx, int cy, unsigned style = kTabStop) {
    return {DlgKind::Edit, id, {}, x, y, cx, cy, style, {}, 0, {}};
}
inline DlgControl ComboList(int id, int x, int y, int cx, int cy, std::vector<std::string> items,
                            unsigned style = kTabStop) {
    return {DlgKind::ComboList, id, {}, x, y, cx, cy, style, std::move(items), 0, {}};
}
inline DlgControl ComboEdit(int id, int x, int y, int cx, int cy, std::vector<std::string> items,
                            unsigned style = kTabStop) {
    return {DlgKind::ComboEdit, id, {}, x, y, cx, cy, style, std::move(items), 0, {}};
}
inline DlgControl CheckBox(int id, std::string text, int x, int y, int cx, int cy,
                           unsigned style = kTabStop) {
    return {DlgKind::CheckBox, id, std::move(text), x, y, cx, cy, style, {}, 0, {}};
}
inline DlgControl RadioButton(int id, std::string text, int x, int y, int cx, int cy,
                              unsigned style = kStyleNone) {
    return {DlgKind::RadioButton, id, std::move(text), x, y, cx, cy, style, {}, 0, {}};
}
inline DlgControl Table(int id, int x, int y, int cx, int cy, std::vector<std::string> headings,
                        unsigned style = kTabStop) {
    return {DlgKind::Table, id, {}, x, y, cx, cy, style, std::move(headings), 0, {}};
}
// A QTableView laid out as a Table: for rows too many for an item each, the
// dialog gives it a model, which also names the columns.
inline DlgControl TableView(int id, int x, int y, int cx, int cy, unsigned style = kTabStop) {
    return {DlgKind::TableView, id, {}, x, y, cx, cy, style, {}, 0, {}};
}
// A control with the name a screen reader gives it (see DlgControl::name).
inline DlgControl Named(DlgControl c, std::string name) {
    c.name = std::move(name);
    return c;
}
inline DlgControl TreeList(int id, int x, int y, int cx, int cy, std::vector<std::string> columns,
                           unsigned style = kTabStop) {
    return {DlgKind::TreeList, id, {}, x, y, cx, cy, style, std::move(columns), 0, {}};
}
// The program's icon, resource 114.
inline DlgControl ProgramIcon(int x, int y, unsigned icon = 114) {
    return {DlgKind::Icon, kNoId, {}, x, y, 0, 0, kStyleNone, {}, icon, {}};
}
