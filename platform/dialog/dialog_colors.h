#pragma once

#include <QColor>
#include <QPalette>

// The colours of the program's own dialogs and message boxes: light grey
// with black text unless the application chooses others. The standard file,
// font and print dialogs keep the desktop's colours, light or dark, so that
// each stays readable.
void SetDialogColors(const QColor& background, const QColor& text);
// Every colour a dialog of the program's draws with, whatever the desktop's
// palette: the background and text colours, white boxes to type into, and
// the bevels, greyed texts and selections that go with them.
QPalette DialogPalette();
