/*
 * Keeps a statement's bytes and derives the rest from them in a chain: SetEncoding decodes the
 * text and guesses a separator, SetSeparator splits the first rows, and Guess reads the options
 * off those rows. A change at one step redoes the steps after it; SetFirstLine enters at the last
 * one. Plan walks the whole text again with its own cursor and hands each row of the table to a
 * CImportPlanner.
 */
#include "model/statement/statement_file.h"

#include "model/statement/statement_guess.h"

#include <algorithm>

CStatement::CStatement(std::vector<std::uint8_t> bytes, const CKelvoraDoc& doc)
    : m_bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))),
      m_encoding(GuessEncoding(*m_bytes)) {
    // ImportOptions starts out with Iso, and Guess keeps the earlier format when the rows leave it
    // open; without this reset an ambiguous file would pass for Iso.
    m_options.dateFormat.reset(); // nothing is chosen before the first guess
    SetEncoding(m_encoding, doc);
}

std::string_view CStatement::Text() const {
    if (!m_bytesAreText) {
        return *m_text;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(m_bytes->data()), m_bytes->size());
    // The byte order mark would otherwise become part of the first cell.
    return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

void CStatement::SetEncoding(TextEncoding encoding, const CKelvoraDoc& doc) {
    m_encoding = encoding;
    m_invalid = InvalidByteCount(*m_bytes, encoding);
    m_bytesAreText = encoding == TextEncoding::Utf8 && m_invalid == 0;
    m_text = std::make_shared<const std::string>(m_bytesAreText ? std::string()
                                                                : DecodeToUtf8(*m_bytes, encoding));
    // Text() depends on m_bytesAreText and m_text, so both are set before this.
    SetSeparator(GuessSeparator(Text()), doc);
}

void CStatement::SetSeparator(char separator, const CKelvoraDoc& doc) {
    m_rows.clear();
    CsvCursor cursor(Text(), separator);
    for (CsvRow row; m_rows.size() < kHeadRows && cursor.Next(row);) {
        m_rows.push_back(row);
    }
    m_headBytes = cursor.Offset();
    Guess(separator, doc);
}

bool CStatement::SetFirstLine(std::size_t line, const CKelvoraDoc& doc) {
    const auto first =
        static_cast<std::size_t>(std::find_if(m_rows.begin(), m_rows.end(),
                                              [&](const CsvRow& r) { return r.line >= line; }) -
                                 m_rows.begin());
    // Guess does not run when the table stays where it is, so options edited since then survive.
    if (first >= m_rows.size() || first == m_options.firstRow) {
        return false;
    }
    Guess(m_options.separator, doc, first);
    return true;
}

std::optional<ImportPlan> CStatement::Plan(const ImportOptions& options, const CKelvoraDoc& doc,
                                           const Progress& progress, bool keepOutsideTrip,
                                           const SkippedSink& skipped) const {
    const std::string_view text = Text();
    // The plan's records point into the text, so they share ownership of whichever buffer Text()
    // chose.
    std::shared_ptr<const void> owner = m_bytes;
    if (!m_bytesAreText) {
        owner = m_text;
    }
    CImportPlanner planner(
        options, doc, keepOutsideTrip,
        {std::move(owner), text, options.separator, options.columns.description});
    planner.OnSkipped(skipped);
    // Room for every row at once, judged by the first rows' length: the
    // records of a long statement are not moved again and again as they grow.
    if (keepOutsideTrip && m_headBytes > 0) {
        // With 1000 first rows in 50,000 bytes and a text of 1,000,000, this reserves 1000 * (20 +
        // 1) = 21,000 records.
        planner.Reserve(m_rows.size() * (text.size() / m_headBytes + 1));
    }
    CsvCursor cursor(text, options.separator);
    const std::size_t first = options.firstRow + (options.header ? 1 : 0);
    std::size_t index = 0;
    // Trails the cursor by one row: it is where the current row starts, not where it ends.
    std::size_t offset = 0;
    for (CsvRow row; cursor.Next(row); ++index, offset = cursor.Offset()) {
        if (index >= first) {
            planner.Read(row, offset);
        }
        // Often enough for a progress bar, seldom enough to cost nothing.
        if (progress && index % 4096 == 0 && !progress(cursor.Offset(), text.size())) {
            return std::nullopt;
        }
    }
    return planner.Finish();
}

void CStatement::Guess(char separator, const CKelvoraDoc& doc,
                       std::optional<std::size_t> firstRow) {
    ImportOptions guessed = GuessOptions(m_rows, separator, doc, firstRow);
    // What the file cannot tell and the user chose stays chosen.
    if (guessed.costs == CostSign::Unknown) {
        guessed.costs = m_options.costs;
    }
    if (!guessed.dateFormat) {
        guessed.dateFormat = m_options.dateFormat;
    }
    guessed.category = m_options.category;
    // Moving out of m_options is fine here, as the last line replaces it whole.
    guessed.rules = std::move(m_options.rules);
    guessed.project = std::move(m_options.project);
    m_options = std::move(guessed);
}
