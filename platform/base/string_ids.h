#pragma once

// Numbers of the strings the platform itself shows; the program registers
// their texts with its other strings.
enum : unsigned {
    IDS_APP_NAME = 57344,     // caption of the platform's own message boxes
    IDS_IDLE_MESSAGE = 57345, // the status bar's prompt while nothing is pointed at
};
