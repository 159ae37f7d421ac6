#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include <QtGlobal>
#include <vector>

namespace {

using M = MenuItem;

MenuItem HelpMenu(const char* about) {
    return M::Popup(QT_TRANSLATE_NOOP("Menus", "&Help"),
                    {M::Command(QT_TRANSLATE_NOOP("Menus", "&Index"), ID_HELP_INDEX),
                     M::Command(QT_TRANSLATE_NOOP("Menus", "&Using Help"), ID_HELP_USING),
                     M::Command(about, ID_APP_ABOUT)});
}

// The File menu of report and project/client windows; report windows also
// import and export transactions.
MenuItem TripFileMenu(bool importExport) {
    std::vector<MenuItem> items = {
        M::Command(QT_TRANSLATE_NOOP("Menus", "&New\tCtrl+N"), ID_FILE_NEW),
        M::Command(QT_TRANSLATE_NOOP("Menus", "&Open...\tCtrl+O"), ID_FILE_OPEN),
        M::Command(QT_TRANSLATE_NOOP("Menus", "&Close"), ID_FILE_CLOSE),
        M::Command(QT_TRANSLATE_NOOP("Menus", "&Save\tCtrl+S"), ID_FILE_SAVE),
        M::Command(QT_TRANSLATE_NOOP("Menus", "Save &As..."), ID_FILE_SAVE_AS),
        M::Separator(),
    };
    if (importExport) {
        items.insert(
            items.end(),
            {M::Command(QT_TRANSLATE_NOOP("Menus", "&Import Transactions..."), ID_FILE_IMPORT),
             M::Command(QT_TRANSLATE_NOOP("Menus", "&Export as CSV..."), ID_FILE_EXPORT_CSV),
             M::Separator()});
    }
    items.insert(
        items.end(),
        {
            M::Command(QT_TRANSLATE_NOOP("Menus", "&Print...\tCtrl+P"), ID_FILE_PRINT),
            M::Command(QT_TRANSLATE_NOOP("Menus", "Print Pre&view"), ID_FILE_PRINT_PREVIEW),
            M::Command(QT_TRANSLATE_NOOP("Menus", "P&rint Setup..."), ID_FILE_PRINT_SETUP),
            M::Separator(),
            M::Command(QT_TRANSLATE_NOOP("Menus", "Recent File"), ID_FILE_MRU_FILE1, true),
            M::Separator(),
            M::Command(QT_TRANSLATE_NOOP("Menus", "E&xit"), ID_APP_EXIT),
        });
    return M::Popup(QT_TRANSLATE_NOOP("Menus", "&File"), std::move(items));
}

// Every trip window undoes and redoes the changes to its trip.
MenuItem TripEditMenu() {
    return M::Popup(QT_TRANSLATE_NOOP("Menus", "&Edit"),
                    {M::Command(QT_TRANSLATE_NOOP("Menus", "&Undo\tCtrl+Z"), ID_EDIT_UNDO),
                     M::Command(QT_TRANSLATE_NOOP("Menus", "&Redo\tCtrl+Y"), ID_EDIT_REDO)});
}

MenuItem TripViewMenu() {
    return M::Popup(QT_TRANSLATE_NOOP("Menus", "&View"),
                    {
                        M::Command(QT_TRANSLATE_NOOP("Menus", "&Toolbar"), ID_VIEW_TOOLBAR),
                        M::Command(QT_TRANSLATE_NOOP("Menus", "&Status Bar"), ID_VIEW_STATUS_BAR),
                        M::Command(QT_TRANSLATE_NOOP("Menus", "&Report View"), ID_VIEW_REPORT),
                        M::Command(QT_TRANSLATE_NOOP("Menus", "Ro&w View"), ID_VIEW_ROWS),
                        M::Popup(QT_TRANSLATE_NOOP("Menus", "S&orting..."),
                                 {M::Command(QT_TRANSLATE_NOOP("Menus", "by &Date"), ID_SORT_DATE),
                                  M::Command(QT_TRANSLATE_NOOP("Menus", "by &Project/Client"),
                                             ID_SORT_PROJECT)}),
                        M::Command(QT_TRANSLATE_NOOP("Menus", "Always &English"), ID_VIEW_ENGLISH),
                    });
}

MenuResource MainFrameMenu() {
    return {
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&File"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&New\tCtrl+N"), ID_FILE_NEW),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Open...\tCtrl+O"), ID_FILE_OPEN),
                  M::Separator(),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "P&rint Setup..."), ID_FILE_PRINT_SETUP),
                  M::Separator(),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Recent File"), ID_FILE_MRU_FILE1, true),
                  M::Separator(), M::Command(QT_TRANSLATE_NOOP("Menus", "E&xit"), ID_APP_EXIT)}),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&View"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&Toolbar"), ID_VIEW_TOOLBAR),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Status Bar"), ID_VIEW_STATUS_BAR),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Always &English"), ID_VIEW_ENGLISH)}),
        HelpMenu(QT_TRANSLATE_NOOP("Menus", "&About Kelvora...")),
    };
}

MenuResource ReportMenu() {
    return {
        TripFileMenu(true),
        TripEditMenu(),
        TripViewMenu(),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&Data"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&Names/Rates"), ID_DATA_NAMESRATES),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Transport"), ID_DATA_TRANSPORT),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Hotel"), ID_DATA_HOTEL),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Meals"), ID_DATA_MEALS),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Other"), ID_DATA_OTHER),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Bus. Entertain."), ID_DATA_BUSENT),
                  M::Separator(),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Add Mi&leage..."), ID_DATA_MILEAGE),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Add Per &Diem..."), ID_DATA_PER_DIEM),
                  M::Separator(),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Receipts..."), ID_DATA_RECEIPTS),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "N&ew record from receipt..."),
                             ID_DATA_RECEIPT_RECORD)}),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "F&onts"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&Screen Fonts"), ID_FONTS_SCREEN),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Printer Fonts"), ID_FONTS_PRINTER)}),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&Window"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&New Window"), ID_WINDOW_NEW),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Cascade"), ID_WINDOW_CASCADE),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Tile"), ID_WINDOW_TILE_HORZ),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Arrange Icons"), ID_WINDOW_ARRANGE)}),
        HelpMenu(QT_TRANSLATE_NOOP("Menus", "&About Kelvora...")),
    };
}

// The receipts are reached from every trip window; the record editors only
// from report windows, and from a receipt from every one.
MenuItem ReceiptsDataMenu() {
    return M::Popup(QT_TRANSLATE_NOOP("Menus", "&Data"),
                    {M::Command(QT_TRANSLATE_NOOP("Menus", "&Receipts..."), ID_DATA_RECEIPTS),
                     M::Command(QT_TRANSLATE_NOOP("Menus", "N&ew record from receipt..."),
                                ID_DATA_RECEIPT_RECORD)});
}

MenuResource RowMenu() {
    return {
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&File"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&New"), ID_FILE_NEW),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Open"), ID_FILE_OPEN),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Close"), ID_FILE_CLOSE),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Save"), ID_FILE_SAVE),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Save &As"), ID_FILE_SAVE_AS),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Print"), ID_FILE_PRINT),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Print Pre&view"), ID_FILE_PRINT_PREVIEW),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "P&rint Setup"), ID_FILE_PRINT_SETUP),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "E&xit"), ID_APP_EXIT)}),
        TripEditMenu(),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&View"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&Toolbar"), ID_VIEW_TOOLBAR),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Status Bar"), ID_VIEW_STATUS_BAR),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Report View"), ID_VIEW_REPORT),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "Always &English"), ID_VIEW_ENGLISH)}),
        ReceiptsDataMenu(),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&Window"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&New Window"), ID_WINDOW_NEW),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Cascade"), ID_WINDOW_CASCADE),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Tile"), ID_WINDOW_TILE_HORZ)}),
        HelpMenu(QT_TRANSLATE_NOOP("Menus", "&About Kelvora")),
    };
}

MenuResource ProjectMenu() {
    return {
        TripFileMenu(false),
        TripEditMenu(),
        TripViewMenu(),
        ReceiptsDataMenu(),
        M::Popup(QT_TRANSLATE_NOOP("Menus", "&Window"),
                 {M::Command(QT_TRANSLATE_NOOP("Menus", "&New Window"), ID_WINDOW_NEW),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Cascade"), ID_WINDOW_CASCADE),
                  M::Command(QT_TRANSLATE_NOOP("Menus", "&Tile"), ID_WINDOW_TILE_HORZ)}),
        HelpMenu(QT_TRANSLATE_NOOP("Menus", "&About Kelvora...")),
    };
}

} // namespace

void InstallMenus() {
    RegisterMenu(IDR_MAINFRAME, MainFrameMenu());
    RegisterMenu(IDR_KVRTYPE, ReportMenu());
    RegisterMenu(IDR_ROWTYPE, RowMenu());
    RegisterMenu(IDR_PROJECTTYPE, ProjectMenu());
}
