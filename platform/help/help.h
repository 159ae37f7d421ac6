#pragma once

#include <QString>

// The help file (see help_file.h) in the program's own help window.
// Shows the help window at a topic (an anchor of the help file; empty for its
// start). A message box says so when the help file is missing.
void ShowHelp(const QString& topic = QString());
// The topic of a command ("cmd-57600") and of a window type ("window-3").
QString CommandHelpTopic(unsigned id);
QString WindowHelpTopic(unsigned templateId);
