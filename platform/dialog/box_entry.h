#pragma once

class QEvent;
class QKeyEvent;
class QObject;

// What keys and entering a box do to the text a dialog's boxes hold.

// An Alt key with a character that no button or label of the dialog took as
// its Alt key: a box would otherwise type the character. Ctrl+Alt, which
// some keyboards use for their third characters, is no such key.
bool IsStrayAltKey(const QKeyEvent* event);

// Selects a box's whole text as it is entered, when the dialog's filter sees
// the box gain the focus or take a click: a box holding the
// blank that stands for "empty" is selected however it was entered, so that
// typing replaces the blank; a box of several lines is selected whole on Tab,
// as a box of one line selects itself.
void SelectOnEntry(QObject* watched, const QEvent* event);
