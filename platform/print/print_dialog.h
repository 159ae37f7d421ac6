#pragma once

#include "platform/print/print_info.h"

class CPrintable;
class QPrinter;
class QWidget;

// The print dialog of File > Print on the program's printer. Every print
// starts at all pages and one copy, the page range offered runs from 1 to the
// printout's last page, Print to File suggests a PDF named after the trip, the
// view's own options stand on a tab of their own, and a dialog without any
// printer to offer says so. Properties show the paper set up for the session
// (File > Print Setup), which stays unless the user confirms other paper
// there; the printer and paper chosen here stay for the session. False when
// cancelled.
bool RunPrintDialog(CPrintable& view, CPrintInfo& info, QPrinter& printer, QWidget* parent);
