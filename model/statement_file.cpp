#include "model/statement_file.h"

#include "model/statement_guess.h"

#include <algorithm>

CStatement::CStatement(std::vector<std::uint8_t> bytes, const CKelvoraDoc& doc)
    : m_bytes(std::move(bytes)), m_encoding(GuessEncoding(m_bytes)) {
    SetEncoding(m_encoding, doc);
}

void CStatement::SetEncoding(TextEncoding encoding, const CKelvoraDoc& doc) {
    m_encoding = encoding;
    m_text = DecodeToUtf8(m_bytes, encoding);
    SetSeparator(GuessSeparator(m_text), doc);
}

void CStatement::SetSeparator(char separator, const CKelvoraDoc& doc) {
    m_rows = ReadCsv(m_text, separator);
    Guess(separator, doc);
}

bool CStatement::SetFirstLine(std::size_t line, const CKelvoraDoc& doc) {
    const auto first =
        static_cast<std::size_t>(std::find_if(m_rows.begin(), m_rows.end(),
                                              [&](const CsvRow& r) { return r.line >= line; }) -
                                 m_rows.begin());
    if (first >= m_rows.size() || first == m_options.firstRow) {
        return false;
    }
    Guess(m_options.separator, doc, first);
    return true;
}

void CStatement::Guess(char separator, const CKelvoraDoc& doc,
                       std::optional<std::size_t> firstRow) {
    ImportOptions guessed = GuessOptions(m_rows, separator, doc, firstRow);
    guessed.category = m_options.category;
    guessed.rules = std::move(m_options.rules);
    guessed.project = std::move(m_options.project);
    m_options = std::move(guessed);
}
