#include "cli_report_support.h"

#include "cli/cli_host.h"
#include "model/trip/kelvora_doc.h"
#include "model/trip/trip_file.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

std::vector<std::uint8_t> TotalledTripBytes(CKelvoraDoc& doc) {
    std::ostringstream warnings;
    CliHost host(warnings);
    doc.SetHost(&host);
    doc.RecalcTotals();
    doc.SetHost(nullptr);
    EXPECT_EQ(warnings.str(), "");
    return WriteTripBytes(doc);
}

std::string Squeeze(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        const bool space = c == ' ' || c == '\t';
        if (space && !blank) {
            out += ' ';
        } else if (!space) {
            out += c;
        }
        blank = space;
    }
    return out;
}

std::string PdfText(const CliSandbox& box, const std::string& pdf) {
    const std::string command =
        "pdftotext -layout '" + box.Path(pdf) + "' '" + box.Path("text.txt") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is needed";
    return Squeeze(box.Read("text.txt"));
}

void ExpectInOrder(const std::string& text, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        const std::size_t found = text.find(Squeeze(w), at);
        ASSERT_NE(found, std::string::npos) << "\"" << w << "\" not found after offset " << at;
        at = found + w.size();
    }
}
