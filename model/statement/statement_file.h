#pragma once

#include "model/statement/statement_options.h"
#include "model/statement/statement_plan.h"
#include "model/text/csv_reader.h"
#include "model/text/text_encoding.h"
#include "model/trip/kelvora_doc.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A statement file as the import sees it: its bytes decoded, its first rows
// split for the guess and the preview, and the options guessed from them. The
// rows of the whole file are read one at a time only when planned, so that a
// long statement is held once, as its bytes. The import dialog and
// kelvora-cli both start here, so that both read a file the same way.
class CStatement {
public:
    // The rows the guess and the preview look at; the table starts among them.
    static constexpr std::size_t kHeadRows = 1000;

    // Reads the bytes in the encoding they seem to be in, with the separator
    // they seem to use, and guesses the options from the rows.
    CStatement(std::vector<std::uint8_t> bytes, const CKelvoraDoc& doc);

    TextEncoding Encoding() const { return m_encoding; }
    // The bytes that are not valid in the encoding, each read as U+FFFD.
    std::size_t InvalidBytes() const { return m_invalid; }
    std::string_view Text() const; // UTF-8
    // The file's first rows (up to kHeadRows).
    const std::vector<CsvRow>& Rows() const { return m_rows; }
    const ImportOptions& Options() const { return m_options; }
    ImportOptions& Options() { return m_options; }

    // Reads the bytes again in another encoding, and guesses the rest again.
    void SetEncoding(TextEncoding encoding, const CKelvoraDoc& doc);
    // Splits the text again with another separator, and guesses the rest again.
    void SetSeparator(char separator, const CKelvoraDoc& doc);
    // Starts the table at the first row that begins on that line or after it,
    // and guesses the rest again for it; a line past the first rows changes
    // nothing. Returns whether the table moved.
    bool SetFirstLine(std::size_t line, const CKelvoraDoc& doc);

    // Told how many of the text's bytes are read, and of how many; returns
    // false to stop reading.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;
    // Reads every row of the table with the options into a plan, in one pass
    // over the text. Without keepOutsideTrip, rows outside the trip's days are
    // counted but not kept. skipped is told of every row that cannot be
    // read, of which the plan keeps the first. None when progress stopped it.
    std::optional<ImportPlan> Plan(const ImportOptions& options, const CKelvoraDoc& doc,
                                   const Progress& progress = {}, bool keepOutsideTrip = true,
                                   const SkippedSink& skipped = {}) const;
    ImportPlan Plan(const CKelvoraDoc& doc) const { return *Plan(m_options, doc); }

private:
    // Guesses from the rows what they tell; the category, the rules and the
    // project/client are the user's and stay, and so do the cost sign and the
    // date format where the rows do not tell them.
    void Guess(char separator, const CKelvoraDoc& doc,
               std::optional<std::size_t> firstRow = std::nullopt);

    // Shared with the plans, which read their rows' descriptions from the text.
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
    TextEncoding m_encoding;
    std::size_t m_invalid = 0;
    // The decoded text, unless the bytes are UTF-8 already and serve as it.
    std::shared_ptr<const std::string> m_text;
    bool m_bytesAreText = false;
    std::vector<CsvRow> m_rows;
    std::size_t m_headBytes = 0; // the length of the text that m_rows hold
    ImportOptions m_options;
};
