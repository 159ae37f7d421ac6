#include "views/project_lines.h"

#include "model/convert.h"
#include "model/kelvora_doc.h"

#include <algorithm>
#include <cstddef>

namespace {

const char* const kZeroSum = "0.0";

bool CountsAsNoRecords(const CRecordList& list) {
    return list.empty() || CountsAsEmpty(list);
}

// Walks the listing twice: the first pass only counts the matching records,
// which places every block; the second builds the wanted blocks and adds up
// only the sums that one of them shows. A page or a screen therefore costs one
// comparison per record plus what it draws.
class Walker {
public:
    Walker(const CKelvoraDoc& doc, ListingFlavour flavour, int first, int last, ListingSums& sums,
           const std::function<void(const ListingBlock&)>& emit)
        : m_doc(doc), m_flavour(flavour), m_first(first), m_last(last), m_sums(sums), m_emit(emit),
          m_selection(doc.m_selectedProject) {}

    int Run() {
        m_sums.subtotals.fill(kZeroSum);
        m_sums.total = kZeroSum;
        m_placing = true;
        Listing();
        m_placing = false;
        m_k = 1;
        Listing();
        return m_k;
    }

private:
    bool Wanted(int k) const { return !m_placing && m_first < k && k <= m_last; }
    bool Print() const { return m_flavour == ListingFlavour::Print; }
    bool BaseSet() const { return m_doc.m_baseCurrency != kBlank; }

    template <class MakeTexts> void Block(int size, int advance, MakeTexts make) {
        if (Wanted(m_k)) {
            m_emit(ListingBlock{m_k, advance, make()});
        }
        m_k += size;
    }
    template <class MakeTexts> void Block(int size, MakeTexts make) { Block(size, size, make); }
    void Gap(int size) {
        Block(size, [] { return std::vector<ListingText>{}; });
    }

    void Listing() {
        Header();
        for (Category c : kAllCategories) {
            if (CountsAsNoRecords(m_doc.List(c))) {
                continue;
            }
            // On the screen every drawn section after transportation starts
            // three lines down, also when transportation itself is left out.
            if (!Print() && c != Category::Transportation) {
                m_k += 3;
            }
            Section(c);
        }
        if (!Print()) {
            m_k += 5;
        }
        Ending();
    }

    void Header() {
        Block(1, [&] {
            return std::vector<ListingText>{
                {ListingColumn::Header, false,
                 m_doc.m_organization + "     " + SelectedProjectName(m_doc)}};
        });
        Block(1, [&] {
            return std::vector<ListingText>{
                {ListingColumn::Header, false, "Kelvora     " + m_doc.m_travelDates}};
        });
        Block(3, [&] { return TravelerLineTexts(m_doc); });
    }

    void Section(Category c) {
        Block(2, [&] { return SectionTitleTexts(c); });
        Block(1, [&] { return ColumnHeadingTexts(m_doc.m_baseCurrency); });
        Block(2, [&] { return SecondHeadingTexts(c); });
        Records(c);
        Gap(2);
        if (m_placing) {
            m_subtotalLine[Index(c)] = m_k;
        }
        // On the screen the next section (or the total) sets its own distance.
        const int size = !Print() ? 0 : (c == Category::Entertainment ? 5 : 3);
        Block(size,
              [&] { return SubtotalTexts(c, m_doc.m_baseCurrency, m_sums.subtotals[Index(c)]); });
    }

    void Records(Category c) {
        const CRecordList& list = m_doc.List(c);
        const std::size_t i = Index(c);
        if (m_placing) {
            int matches = 0;
            for (const auto& r : list) {
                if (MatchesSelection(*r, m_selection)) {
                    ++matches;
                }
            }
            m_matches[i] = matches;
            m_k += 3 * matches;
            return;
        }
        const int start = m_k;
        const int end = start + 3 * m_matches[i];
        const bool wantSum = Wanted(m_subtotalLine[i]) || Wanted(m_totalLine);
        const bool wantLines = start <= m_last && end > m_first + 1;
        if (!wantSum && !wantLines) {
            m_k = end;
            return;
        }
        for (const auto& r : list) {
            if (!MatchesSelection(*r, m_selection)) {
                continue;
            }
            if (wantLines) {
                Block(1, [&] { return FirstLineTexts(*r); });
                Block(2, [&] { return SecondLineTexts(*r); });
            } else {
                m_k += 3;
            }
            if (wantSum) {
                m_sums.subtotals[i] = m_convert.Add(m_sums.subtotals[i], r->m_baseAmount);
            }
            if (!wantSum && m_k > m_last) {
                break;
            }
        }
        m_k = end;
    }

    void Ending() {
        if (m_placing) {
            m_totalLine = m_k;
        }
        if (!m_placing && Wanted(m_k)) {
            std::string total = m_convert.Add(m_sums.subtotals[0], m_sums.subtotals[1]);
            for (std::size_t i = 2; i < kCategoryCount; ++i) {
                total = m_convert.Add(total, m_sums.subtotals[i]);
            }
            m_sums.total = total;
        }
        Block(4, [&] {
            std::vector<ListingText> texts;
            if (BaseSet()) {
                texts = TotalTexts(m_doc.m_baseCurrency, m_sums.total);
            }
            return texts;
        });
        // A printed listing without a base currency leaves the rates title out
        // and keeps the pen where it is; its lines are counted all the same.
        Block(2, Print() && !BaseSet() ? 0 : 2, [&] {
            std::vector<ListingText> texts;
            if (BaseSet()) {
                texts.push_back({ListingColumn::Left, false, "Exchange rates used are:"});
                if (Print()) {
                    texts.push_back({ListingColumn::Signature, false, kSignatureLine});
                }
            }
            return texts;
        });
        const std::size_t places = std::min(m_doc.m_rates.size(), m_doc.m_currencyNames.size());
        for (std::size_t p = 0; p < places; ++p) {
            if (IsUnusedRate(m_doc.m_rates[p])) {
                continue;
            }
            Block(1, [&] {
                return RateLineTexts(m_doc.m_currencyNames[p], m_doc.m_rates[p], p, Print());
            });
        }
    }

    const CKelvoraDoc& m_doc;
    ListingFlavour m_flavour;
    int m_first;
    int m_last;
    ListingSums& m_sums;
    const std::function<void(const ListingBlock&)>& m_emit;
    const std::string& m_selection;
    CConvert m_convert;
    bool m_placing = true;
    int m_k = 1;
    std::array<int, kCategoryCount> m_subtotalLine{};
    std::array<int, kCategoryCount> m_matches{};
    int m_totalLine = 0;
};

} // namespace

std::string SelectedProjectName(const CKelvoraDoc& doc) {
    const std::string& s = doc.m_selectedProject;
    if (s.size() == 1 && s[0] >= '1' && s[0] <= '5') {
        return doc.m_projectNames[static_cast<std::size_t>(s[0] - '1')];
    }
    return {};
}

bool MatchesSelection(const CRecord& record, const std::string& selection) {
    return record.m_project == selection;
}

int WalkProjectListing(const CKelvoraDoc& doc, ListingFlavour flavour, int first, int last,
                       ListingSums& sums, const std::function<void(const ListingBlock&)>& emit) {
    return Walker(doc, flavour, first, last, sums, emit).Run();
}
