#pragma once

#include "cli_runner.h"

#include <cstdint>
#include <string>
#include <vector>

class CKelvoraDoc;

// The trip recalculated as the command line does it, expecting no warnings,
// and written as trip-file bytes.
std::vector<std::uint8_t> TotalledTripBytes(CKelvoraDoc& doc);

// Whitespace runs become one blank, as the PDF's text is read back.
std::string Squeeze(const std::string& text);

// The squeezed text of a PDF the command line wrote into the sandbox.
std::string PdfText(const CliSandbox& box, const std::string& pdf);

// Every text in order, each after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& wanted);
