#pragma once

#include <string>
#include <vector>

// The program's help file is the user guide, an HTML file. A build tree keeps
// it next to the executable, named like it with ".html" for its extension; an
// installed copy keeps it with the other documentation, in
// <prefix>/share/doc/kelvora/kelvora.html beside <prefix>/bin/kelvora.

// The places where the help file of the program at exePath may be, in the
// order they are tried.
std::vector<std::string> HelpFileCandidates(const std::string& exePath);

// The first candidate that is a file; when none is, the first candidate, so
// that the message about a missing help file names where it belongs.
std::string FindHelpFile(const std::string& exePath);

// The help file of the running program.
std::string FindHelpFile();
