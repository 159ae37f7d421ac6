#pragma once

class CPrintable;

// The standard print command of a view that prints, for its command handler
// of ID_FILE_PRINT (File > Print Preview is the preview's, print_preview.h).

// File > Print: the print dialog on the program's printer, then every page
// (or the range chosen there); a failure is reported in a message box.
void OnFilePrint(CPrintable& view);
