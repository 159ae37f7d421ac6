#pragma once

class CPrintable;

// The standard print commands of a view that prints, for its command
// handlers of ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW.

// File > Print: the print dialog on the program's printer, then every page
// (or the range chosen there); a failure is reported in a message box.
void OnFilePrint(CPrintable& view);
// File > Print Preview: the preview in the view's window.
void OnFilePrintPreview(CPrintable& view);
