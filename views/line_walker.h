#pragma once

#include "model/trip/kelvora_doc.h"
#include "views/line_blocks.h"

#include <functional>

// What the report's and the listing's walks have in common: a line counter k
// from 1, the blocks handed on when their first line is wanted (and only then
// built), and the blocks both lay out alike.
class LineWalker {
protected:
    LineWalker(const CKelvoraDoc& doc, bool onPaper, LineRange range,
               const std::function<void(const LineBlock&)>& onBlock)
        : m_doc(doc), m_onPaper(onPaper), m_range(range), m_onBlock(onBlock) {}

    bool Wanted(int k) const { return m_range.first < k && k <= m_range.last; }
    bool OnPaper() const { return m_onPaper; }
    bool BaseSet() const { return m_doc.m_baseCurrency != kBlank; }

    template <class MakeTexts> void Block(int size, int advance, MakeTexts make) {
        if (Wanted(m_k)) {
            m_onBlock(LineBlock{m_k, advance, make()});
        }
        m_k += size;
    }
    template <class MakeTexts> void Block(int size, MakeTexts make) { Block(size, size, make); }
    // Blank lines.
    void Gap(int size) {
        Block(size, [] { return std::vector<ReportText>{}; });
    }

    // The trip header: its first line, "Kelvora" with the travel dates after
    // the given blanks, then the traveler's name and the base currency.
    void TripHeader(const std::string& firstLine, const char* blanksAfterKelvora) {
        Block(1, [&] { return std::vector<ReportText>{{ReportColumn::Header, false, firstLine}}; });
        Block(1, [&] {
            return std::vector<ReportText>{
                {ReportColumn::Header, false,
                 "Kelvora" + (blanksAfterKelvora + m_doc.m_travelDates)}};
        });
        Block(3, [&] { return TravelerLineTexts(m_doc); });
    }

    // A section's title and its two heading lines.
    void SectionHeadings(Category c) {
        Block(2, [&] { return SectionTitleTexts(c); });
        Block(1, [&] { return ColumnHeadingTexts(m_doc.m_baseCurrency); });
        Block(2, [&] { return SecondHeadingTexts(c); });
    }

    // A record's two lines.
    void RecordLines(const CRecord& r) {
        Block(1, [&] { return FirstLineTexts(r); });
        Block(2, [&] { return SecondLineTexts(r); });
    }

    // A line for every currency place in use.
    void RateLines() {
        for (std::size_t p : UsedRatePlaces(m_doc)) {
            Block(1, [&] {
                return RateLineTexts(m_doc.m_currencyNames[p], m_doc.m_rates[p], p, m_onPaper);
            });
        }
    }

    const CKelvoraDoc& m_doc;
    const bool m_onPaper;
    LineRange m_range;
    int m_k = 1;

private:
    const std::function<void(const LineBlock&)>& m_onBlock;
};
