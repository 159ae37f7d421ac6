#pragma once

#include <QString>

// The help file (see help_file.h) in the program's own help window.
// Shows the help window at a topic (an anchor of the help file; empty for its
// start). A message box says so when the help file is missing. The window
// opens beside the program's main window (over its right part where the
// screen has no room), as wide as the guide's pictures; it can be resized,
// and Escape closes it. Asked for from a modal dialog it takes input while
// the dialog is open, and stays open after it.
void ShowHelp(const QString& topic = QString());
// The topic of a command ("cmd-57600"), of a window type ("window-3") and of
// a dialog template ("dialog-102").
QString CommandHelpTopic(unsigned id);
QString WindowHelpTopic(unsigned templateId);
QString DialogHelpTopic(int dialogId);
