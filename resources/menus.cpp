#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include <vector>

namespace {

using M = MenuItem;

MenuItem HelpMenu(const char* about) {
    return M::Popup("&Help",
                    {M::Command("&Index", ID_HELP_INDEX), M::Command("&Using Help", ID_HELP_USING),
                     M::Command(about, ID_APP_ABOUT)});
}

// The File menu of report and project/client windows; report windows also
// import and export transactions.
MenuItem TripFileMenu(bool importExport) {
    std::vector<MenuItem> items = {
        M::Command("&New\tCtrl+N", ID_FILE_NEW),    M::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
        M::Command("&Close", ID_FILE_CLOSE),        M::Command("&Save\tCtrl+S", ID_FILE_SAVE),
        M::Command("Save &As...", ID_FILE_SAVE_AS), M::Separator(),
    };
    if (importExport) {
        items.insert(items.end(),
                     {M::Command("&Import Transactions...", ID_FILE_IMPORT),
                      M::Command("&Export as CSV...", ID_FILE_EXPORT_CSV), M::Separator()});
    }
    items.insert(items.end(), {
                                  M::Command("&Print...\tCtrl+P", ID_FILE_PRINT),
                                  M::Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
                                  M::Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
                                  M::Separator(),
                                  M::Command("Recent File", ID_FILE_MRU_FILE1, true),
                                  M::Separator(),
                                  M::Command("E&xit", ID_APP_EXIT),
                              });
    return M::Popup("&File", std::move(items));
}

// Every trip window undoes and redoes the changes to its trip.
MenuItem TripEditMenu() {
    return M::Popup("&Edit", {M::Command("&Undo\tCtrl+Z", ID_EDIT_UNDO),
                              M::Command("&Redo\tCtrl+Y", ID_EDIT_REDO)});
}

MenuItem TripViewMenu() {
    return M::Popup(
        "&View", {
                     M::Command("&Toolbar", ID_VIEW_TOOLBAR),
                     M::Command("&Status Bar", ID_VIEW_STATUS_BAR),
                     M::Command("&Report View", ID_VIEW_REPORT),
                     M::Command("Ro&w View", ID_VIEW_ROWS),
                     M::Popup("S&orting...", {M::Command("by &Date", ID_SORT_DATE),
                                              M::Command("by &Project/Client", ID_SORT_PROJECT)}),
                 });
}

MenuResource MainFrameMenu() {
    return {
        M::Popup("&File", {M::Command("&New\tCtrl+N", ID_FILE_NEW),
                           M::Command("&Open...\tCtrl+O", ID_FILE_OPEN), M::Separator(),
                           M::Command("P&rint Setup...", ID_FILE_PRINT_SETUP), M::Separator(),
                           M::Command("Recent File", ID_FILE_MRU_FILE1, true), M::Separator(),
                           M::Command("E&xit", ID_APP_EXIT)}),
        M::Popup("&View", {M::Command("&Toolbar", ID_VIEW_TOOLBAR),
                           M::Command("&Status Bar", ID_VIEW_STATUS_BAR)}),
        HelpMenu("&About Kelvora..."),
    };
}

MenuResource ReportMenu() {
    return {
        TripFileMenu(true),
        TripEditMenu(),
        TripViewMenu(),
        M::Popup("&Data",
                 {M::Command("&Names/Rates", ID_DATA_NAMESRATES),
                  M::Command("&Transport", ID_DATA_TRANSPORT), M::Command("&Hotel", ID_DATA_HOTEL),
                  M::Command("&Meals", ID_DATA_MEALS), M::Command("&Other", ID_DATA_OTHER),
                  M::Command("&Bus. Entertain.", ID_DATA_BUSENT), M::Separator(),
                  M::Command("Add Mi&leage...", ID_DATA_MILEAGE),
                  M::Command("Add Per &Diem...", ID_DATA_PER_DIEM), M::Separator(),
                  M::Command("&Receipts...", ID_DATA_RECEIPTS),
                  M::Command("N&ew record from receipt...", ID_DATA_RECEIPT_RECORD)}),
        M::Popup("F&onts", {M::Command("&Screen Fonts", ID_FONTS_SCREEN),
                            M::Command("&Printer Fonts", ID_FONTS_PRINTER)}),
        M::Popup("&Window", {M::Command("&New Window", ID_WINDOW_NEW),
                             M::Command("&Cascade", ID_WINDOW_CASCADE),
                             M::Command("&Tile", ID_WINDOW_TILE_HORZ),
                             M::Command("&Arrange Icons", ID_WINDOW_ARRANGE)}),
        HelpMenu("&About Kelvora..."),
    };
}

// The receipts are reached from every trip window; the record editors only
// from report windows, and from a receipt from every one.
MenuItem ReceiptsDataMenu() {
    return M::Popup("&Data", {M::Command("&Receipts...", ID_DATA_RECEIPTS),
                              M::Command("N&ew record from receipt...", ID_DATA_RECEIPT_RECORD)});
}

MenuResource RowMenu() {
    return {
        M::Popup("&File",
                 {M::Command("&New", ID_FILE_NEW), M::Command("&Open", ID_FILE_OPEN),
                  M::Command("&Close", ID_FILE_CLOSE), M::Command("&Save", ID_FILE_SAVE),
                  M::Command("Save &As", ID_FILE_SAVE_AS), M::Command("&Print", ID_FILE_PRINT),
                  M::Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
                  M::Command("P&rint Setup", ID_FILE_PRINT_SETUP),
                  M::Command("E&xit", ID_APP_EXIT)}),
        TripEditMenu(),
        M::Popup("&View", {M::Command("&Toolbar", ID_VIEW_TOOLBAR),
                           M::Command("&Status Bar", ID_VIEW_STATUS_BAR),
                           M::Command("&Report View", ID_VIEW_REPORT)}),
        ReceiptsDataMenu(),
        M::Popup("&Window", {M::Command("&New Window", ID_WINDOW_NEW),
                             M::Command("&Cascade", ID_WINDOW_CASCADE),
                             M::Command("&Tile", ID_WINDOW_TILE_HORZ)}),
        HelpMenu("&About Kelvora"),
    };
}

MenuResource ProjectMenu() {
    return {
        TripFileMenu(false),
        TripEditMenu(),
        TripViewMenu(),
        ReceiptsDataMenu(),
        M::Popup("&Window", {M::Command("&New Window", ID_WINDOW_NEW),
                             M::Command("&Cascade", ID_WINDOW_CASCADE),
                             M::Command("&Tile", ID_WINDOW_TILE_HORZ)}),
        HelpMenu("&About Kelvora..."),
    };
}

} // namespace

void InstallMenus() {
    RegisterMenu(IDR_MAINFRAME, MainFrameMenu());
    RegisterMenu(IDR_KVRTYPE, ReportMenu());
    RegisterMenu(IDR_ROWTYPE, RowMenu());
    RegisterMenu(IDR_PROJECTTYPE, ProjectMenu());
}
