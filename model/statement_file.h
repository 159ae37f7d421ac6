#pragma once

#include "model/csv_reader.h"
#include "model/kelvora_doc.h"
#include "model/statement_options.h"
#include "model/text_encoding.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A statement file as the import sees it: its bytes decoded, split into rows,
// and the options guessed from them. The import dialog and kelvora-cli both
// start here, so that both read a file the same way.
class CStatement {
public:
    // Reads the bytes in the encoding they seem to be in, with the separator
    // they seem to use, and guesses the options from the rows.
    CStatement(std::vector<std::uint8_t> bytes, const CKelvoraDoc& doc);

    TextEncoding Encoding() const { return m_encoding; }
    const std::string& Text() const { return m_text; } // UTF-8
    const std::vector<CsvRow>& Rows() const { return m_rows; }
    const ImportOptions& Options() const { return m_options; }
    ImportOptions& Options() { return m_options; }

    // Reads the bytes again in another encoding, and guesses the rest again.
    void SetEncoding(TextEncoding encoding, const CKelvoraDoc& doc);
    // Splits the text again with another separator, and guesses the rest again.
    void SetSeparator(char separator, const CKelvoraDoc& doc);
    // Starts the table at the first row that begins on that line or after it,
    // and guesses the rest again for it; a line past the last row changes
    // nothing. Returns whether the table moved.
    bool SetFirstLine(std::size_t line, const CKelvoraDoc& doc);

private:
    // Guesses from the rows what they tell; the category, the rules and the
    // project/client are the user's and stay.
    void Guess(char separator, const CKelvoraDoc& doc,
               std::optional<std::size_t> firstRow = std::nullopt);

    std::vector<std::uint8_t> m_bytes;
    TextEncoding m_encoding;
    std::string m_text;
    std::vector<CsvRow> m_rows;
    ImportOptions m_options;
};
