#pragma once

#include "platform/base/string_ids.h"

// Numbers of the program's resources besides the command numbers.
enum : unsigned {
    IDR_MAINFRAME = 2,     // main frame: title string, menu, accelerators, icon, toolbar bitmap
    IDR_KVRTYPE = 3,       // report windows
    IDR_ROWTYPE = 120,     // row windows
    IDR_PROJECTTYPE = 134, // project/client windows
    IDD_ABOUTBOX = 100,
    IDI_KELVORA = 114, // the icon of the About, title and Names/Rates dialogs
    IDD_SPLASH = 116,
};
