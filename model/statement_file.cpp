#include "model/statement_file.h"

#include "model/statement_guess.h"

CStatement::CStatement(std::vector<std::uint8_t> bytes, const CKelvoraDoc& doc)
    : m_bytes(std::move(bytes)), m_encoding(GuessEncoding(m_bytes)) {
    SetEncoding(m_encoding, doc);
}

void CStatement::SetEncoding(TextEncoding encoding, const CKelvoraDoc& doc) {
    m_encoding = encoding;
    m_text = DecodeToUtf8(m_bytes, encoding);
    Guess(GuessSeparator(m_text), doc);
}

void CStatement::SetSeparator(char separator, const CKelvoraDoc& doc) {
    Guess(separator, doc);
}

void CStatement::Guess(char separator, const CKelvoraDoc& doc) {
    m_rows = ReadCsv(m_text, separator);
    ImportOptions guessed = GuessOptions(m_rows, separator, doc);
    guessed.category = m_options.category;
    guessed.rules = std::move(m_options.rules);
    guessed.project = std::move(m_options.project);
    m_options = std::move(guessed);
}
