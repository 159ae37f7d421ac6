#include "platform/base/command_ids.h"
#include "platform/base/resource_registry.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

#include <QtGlobal>
#include <utility>

// A command's string is its status-bar prompt, then after a newline the
// tooltip of its toolbar button.
void InstallStrings() {
    const std::pair<unsigned, const char*> strings[] = {
        {IDR_MAINFRAME, QT_TRANSLATE_NOOP("Strings", "Kelvora")},
        {IDR_KVRTYPE,
         QT_TRANSLATE_NOOP("Strings",
                           "Untitled\nKvr\nKVR\n.KVR Files (*.kvr)\n.kvr\nKvrType\nKvrType")},
        {IDR_ROWTYPE, QT_TRANSLATE_NOOP("Strings", "Untitled\nKvr\n\n\n\nKvrType\nKvrType")},
        {IDR_PROJECTTYPE,
         QT_TRANSLATE_NOOP(
             "Strings",
             "List or select the Project/Client to sort and display those transactions.")},
        {IDS_APP_NAME, QT_TRANSLATE_NOOP("Strings", "Kelvora Windows Application")},
        {IDS_IDLE_MESSAGE, QT_TRANSLATE_NOOP("Strings", "For Help, press F1")},

        {ID_DATA_TRANSPORT, QT_TRANSLATE_NOOP("Strings", "Enter transportation transactions")},
        {ID_DATA_HOTEL, QT_TRANSLATE_NOOP("Strings", "Enter hotel transactions")},
        {ID_DATA_MEALS, QT_TRANSLATE_NOOP("Strings", "Enter meals transactions")},
        {ID_DATA_OTHER, QT_TRANSLATE_NOOP("Strings", "Enter other transactions")},
        {ID_DATA_NAMESRATES,
         QT_TRANSLATE_NOOP("Strings", "Enter names and exchange rates for this trip")},
        {ID_FONTS_SCREEN, QT_TRANSLATE_NOOP("Strings", "Click to choose screen font.")},
        {ID_FONTS_PRINTER, QT_TRANSLATE_NOOP("Strings", "Click to choose printer fonts.")},
        {ID_DATA_BUSENT, QT_TRANSLATE_NOOP("Strings", "Enter business entertainment expenses.")},
        {ID_VIEW_REPORT,
         QT_TRANSLATE_NOOP("Strings", "Displays dialog boxes for data entry and a report.")},
        {ID_VIEW_ROWS,
         QT_TRANSLATE_NOOP("Strings", "Displays entries as a scrolling list of rows for editing.")},
        {ID_SORT_DATE,
         QT_TRANSLATE_NOOP("Strings", "Sort transactions by date within each category.")},
        {ID_SORT_PROJECT,
         QT_TRANSLATE_NOOP(
             "Strings",
             "Sort transactions by Project/Client after selecting which Project/Client.")},
        {ID_DATA_RECEIPTS,
         QT_TRANSLATE_NOOP("Strings",
                           "Attach, open and remove the receipts of this trip's transactions.")},
        {ID_DATA_RECEIPT_RECORD,
         QT_TRANSLATE_NOOP(
             "Strings",
             "Read a receipt and open a new record filled from it, with the receipt attached\nNew "
             "Record from Receipt")},
        {ID_DATA_MILEAGE,
         QT_TRANSLATE_NOOP("Strings",
                           "Claim a distance driven at a rate per kilometre or mile\nAdd Mileage")},
        {ID_DATA_PER_DIEM,
         QT_TRANSLATE_NOOP(
             "Strings",
             "Claim the daily allowance of a journey, less the meals provided\nAdd Per Diem")},

        {ID_FILE_IMPORT,
         QT_TRANSLATE_NOOP("Strings",
                           "Add the transactions of a bank or card statement (CSV) to the trip\n"
                           "Import Transactions")},
        {ID_FILE_EXPORT_CSV,
         QT_TRANSLATE_NOOP("Strings",
                           "Write the trip's transactions into a CSV file for a spreadsheet\n"
                           "Export as CSV")},
        {ID_FILE_NEW, QT_TRANSLATE_NOOP("Strings", "Create a new document\nNew")},
        {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Strings", "Open an existing document\nOpen")},
        {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Strings", "Close the active document\nClose")},
        {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Strings", "Save the active document\nSave")},
        {ID_FILE_SAVE_AS,
         QT_TRANSLATE_NOOP("Strings", "Save the active document with a new name\nSave As")},
        {ID_FILE_PRINT_SETUP,
         QT_TRANSLATE_NOOP("Strings", "Change the printer and printing options\nPrint Setup")},
        {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Strings", "Print the active document\nPrint")},
        {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Strings", "Display full pages\nPrint Preview")},
        {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Strings", "Open this document")},
        {ID_FILE_MRU_FILE2, QT_TRANSLATE_NOOP("Strings", "Open this document")},
        {ID_FILE_MRU_FILE3, QT_TRANSLATE_NOOP("Strings", "Open this document")},
        {ID_FILE_MRU_FILE4, QT_TRANSLATE_NOOP("Strings", "Open this document")},
        {ID_EDIT_COPY,
         QT_TRANSLATE_NOOP("Strings", "Copy the selection and put it on the Clipboard\nCopy")},
        {ID_EDIT_CUT,
         QT_TRANSLATE_NOOP("Strings", "Cut the selection and put it on the Clipboard\nCut")},
        {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Strings", "Insert Clipboard contents\nPaste")},
        {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Strings", "Undo the last action\nUndo")},
        {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Strings", "Redo the previously undone action\nRedo")},
        {ID_WINDOW_NEW,
         QT_TRANSLATE_NOOP("Strings", "Open another window for the active document\nNew Window")},
        {ID_WINDOW_ARRANGE,
         QT_TRANSLATE_NOOP("Strings", "Arrange icons at the bottom of the window\nArrange Icons")},
        {ID_WINDOW_CASCADE,
         QT_TRANSLATE_NOOP("Strings", "Arrange windows so they overlap\nCascade Windows")},
        {ID_WINDOW_TILE_HORZ,
         QT_TRANSLATE_NOOP("Strings", "Arrange windows as non-overlapping tiles\nTile Windows")},
        {ID_APP_ABOUT,
         QT_TRANSLATE_NOOP("Strings",
                           "Display program information, version number and copyright\nAbout")},
        {ID_APP_EXIT,
         QT_TRANSLATE_NOOP("Strings", "Quit the application; prompts to save documents\nExit")},
        {ID_HELP_INDEX, QT_TRANSLATE_NOOP("Strings", "List Help topics\nHelp Index")},
        {ID_HELP_USING,
         QT_TRANSLATE_NOOP("Strings", "Display instructions about how to use help\nHelp")},
        {ID_CONTEXT_HELP,
         QT_TRANSLATE_NOOP("Strings",
                           "Display help for clicked on buttons, menus and windows\nHelp")},
        {ID_HELP, QT_TRANSLATE_NOOP("Strings", "Display help for current task or command\nHelp")},
        {ID_DEFAULT_HELP, QT_TRANSLATE_NOOP("Strings", "List Help topics\nHelp Index")},
        {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Strings", "Switch to the next window pane\nNext Pane")},
        {ID_PREV_PANE,
         QT_TRANSLATE_NOOP("Strings", "Switch back to the previous window pane\nPrevious Pane")},
        {ID_WINDOW_NEXT, QT_TRANSLATE_NOOP("Strings", "Switch to the next window\nNext Window")},
        {ID_WINDOW_PREV,
         QT_TRANSLATE_NOOP("Strings", "Switch back to the previous window\nPrevious Window")},
        {ID_WINDOW_CLOSE, QT_TRANSLATE_NOOP("Strings", "Close the active window\nClose Window")},
        {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Strings", "Show or hide the toolbar\nToggle ToolBar")},
        {ID_VIEW_ENGLISH,
         QT_TRANSLATE_NOOP(
             "Strings",
             "Show Kelvora in English from its next start, whatever the desktop's language")},
        {ID_VIEW_STATUS_BAR,
         QT_TRANSLATE_NOOP("Strings", "Show or hide the status bar\nToggle StatusBar")},
        {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("Strings", "CAP")},
        {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("Strings", "NUM")},
        {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("Strings", "SCRL")},
    };
    for (const auto& [id, text] : strings) {
        RegisterString(id, text);
    }
}
