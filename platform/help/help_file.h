#pragma once

#include <string>
#include <vector>

// The program's help file is the user guide, an HTML file. A build tree keeps
// it next to the executable, named like it with ".html" for its extension; an
// installed program keeps it with its data, in
// <prefix>/share/kelvora/help/kelvora.html beside <prefix>/bin/kelvora. The
// copy in <prefix>/share/doc/kelvora is for reading without the program, and
// is often left out of minimal systems; Help takes it only when the data
// folder's is missing.

// The places where the help file of the program at exePath may be, in the
// order they are tried. A guide in another language stands beside the
// English one, named by the language's code ("kelvora.de.html").
std::vector<std::string> HelpFileCandidates(const std::string& exePath,
                                            const std::string& language = {});

// The first candidate that is a file; empty when none is.
std::string FindHelpFile(const std::string& exePath);

// The guide Help opens at topic (an anchor; empty for the beginning): the
// first of the languages' guides (codes such as "de", in the user's order)
// that is there and holds the topic, else the English one; empty when there
// is none. A guide translated in part sends the other topics to English.
std::string FindGuide(const std::string& exePath, const std::vector<std::string>& languages,
                      const std::string& topic);

// The message when none of the candidates is there: it names each place.
std::string MissingHelpFileMessage(const std::string& exePath);

// The path of the running program's executable.
std::string RunningExecutable();
