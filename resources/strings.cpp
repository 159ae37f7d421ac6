#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include <utility>

// A command's string is its status-bar prompt, then after a newline the
// tooltip of its toolbar button.
void InstallStrings() {
    const std::pair<unsigned, const char*> strings[] = {
        {IDR_MAINFRAME, "Kelvora"},
        {IDR_KVRTYPE, "Untitled\nKvr\nKVR\n.KVR Files (*.kvr)\n.kvr\nKvrType\nKvrType"},
        {IDR_ROWTYPE, "Untitled\nKvr\n\n\n\nKvrType\nKvrType"},
        {IDR_PROJECTTYPE,
         "List or select the Project/Client to sort and display those transactions."},
        {IDS_APP_NAME, "Kelvora Windows Application"},
        {IDS_IDLE_MESSAGE, "For Help, press F1"},

        {ID_DATA_TRANSPORT, "Enter transportation transactions"},
        {ID_DATA_HOTEL, "Enter hotel transactions"},
        {ID_DATA_MEALS, "Enter meals transactions"},
        {ID_DATA_OTHER, "Enter other transactions"},
        {ID_DATA_NAMESRATES, "Enter names and exchange rates for this trip"},
        {ID_FONTS_SCREEN, "Click to choose screen font."},
        {ID_FONTS_PRINTER, "Click to choose printer fonts."},
        {ID_DATA_BUSENT, "Enter business entertainment expenses."},
        {ID_VIEW_REPORT, "Displays dialog boxes for data entry and a report."},
        {ID_VIEW_ROWS, "Displays entries as a scrolling list of rows for editing."},
        {ID_SORT_DATE, "Sort transactions by date within each category."},
        {ID_SORT_PROJECT,
         "Sort transactions by Project/Client after selecting which Project/Client."},
        {ID_DATA_RECEIPTS, "Attach, open and remove the receipts of this trip's transactions."},
        {ID_DATA_RECEIPT_RECORD,
         "Read a receipt and open a new record filled from it, with the receipt attached\nNew "
         "Record from Receipt"},
        {ID_DATA_MILEAGE, "Claim a distance driven at a rate per kilometre or mile\nAdd Mileage"},
        {ID_DATA_PER_DIEM,
         "Claim the daily allowance of a journey, less the meals provided\nAdd Per Diem"},

        {ID_FILE_IMPORT, "Add the transactions of a bank or card statement (CSV) to the trip\n"
                         "Import Transactions"},
        {ID_FILE_EXPORT_CSV, "Write the trip's transactions into a CSV file for a spreadsheet\n"
                             "Export as CSV"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_FILE_MRU_FILE2, "Open this document"},
        {ID_FILE_MRU_FILE3, "Open this document"},
        {ID_FILE_MRU_FILE4, "Open this document"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
        {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
        {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_HELP_INDEX, "List Help topics\nHelp Index"},
        {ID_HELP_USING, "Display instructions about how to use help\nHelp"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_DEFAULT_HELP, "List Help topics\nHelp Index"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_WINDOW_NEXT, "Switch to the next window\nNext Window"},
        {ID_WINDOW_PREV, "Switch back to the previous window\nPrevious Window"},
        {ID_WINDOW_CLOSE, "Close the active window\nClose Window"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
    };
    for (const auto& [id, text] : strings) {
        RegisterString(id, text);
    }
}
