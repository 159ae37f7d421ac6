#pragma once

#include <string>

// Why the receipt file at path (UTF-8) cannot be shown on a receipt page, as
// words that follow its name ("is not a picture or PDF file"), or empty when
// it can, in the user's language (UTF-8). A picture is decoded at a small
// size to find out, so that a large one costs little.
std::string ReceiptFileProblem(const std::string& path);
