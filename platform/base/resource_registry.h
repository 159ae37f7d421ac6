#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <string>
#include <vector>

// The program's resources by number: strings, menus, accelerator tables and
// icons. The resources library fills it at start-up; the platform looks
// things up by the numbers the templates and commands carry.

// One menu entry: a command item, a separator, or a popup with its own items.
struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    // With "&" mnemonics; a command's text may end in a tab and the key that
    // runs it ("&New\tCtrl+N"): that key is the command's in every window.
    std::string text;
    unsigned id = 0;
    bool grayed = false;
    std::vector<MenuItem> items; // a popup's entries

    static MenuItem Command(std::string text, unsigned id, bool grayed = false) {
        return MenuItem{Kind::Command, std::move(text), id, grayed, {}};
    }
    static MenuItem Separator() { return MenuItem{Kind::Separator, {}, 0, false, {}}; }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
        return MenuItem{Kind::Popup, std::move(text), 0, false, std::move(items)};
    }
};
using MenuResource = std::vector<MenuItem>; // the popups of a menu bar

struct Accelerator {
    QKeySequence key;
    unsigned id = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

// Strings and menu texts are registered in English; they are looked up in
// the user's language (the translations' contexts "Strings" and "Menus").
void RegisterString(unsigned id, std::string text);
// UTF-8; empty when there is no such string.
std::string LoadResourceString(unsigned id);
// The status-bar prompt of a command: its string up to the first newline.
std::string CommandPrompt(unsigned id);
// The tooltip of a command: its string after the first newline.
std::string CommandTip(unsigned id);

// A menu item's or popup's text in the user's language.
QString MenuText(const std::string& text);

void RegisterMenu(unsigned id, MenuResource menu);
const MenuResource* FindMenu(unsigned id);
// The numbers of every registered menu, in increasing order.
std::vector<unsigned> MenuIds();

void RegisterAccelerators(unsigned id, AcceleratorTable table);
const AcceleratorTable* FindAccelerators(unsigned id);

void RegisterBitmap(unsigned id, QPixmap bitmap);
// A null pixmap when there is none.
QPixmap LoadResourceBitmap(unsigned id);

void RegisterIcon(unsigned id, QIcon icon);
// A null icon when there is none.
QIcon LoadResourceIcon(unsigned id);
