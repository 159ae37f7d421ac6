#include "views/project_lines.h"

#include "model/trip/kelvora_doc.h"
#include "views/line_walker.h"

#include <cstddef>

namespace {

const char* const kZeroSum = "0.0";

// Walks the listing twice: the first pass only counts the matching records,
// which places every block; the second builds the wanted blocks and adds up
// only the sums that one of them shows. A page or a screen therefore costs one
// comparison per record plus what it draws.
class Walker : LineWalker {
public:
    // The placing pass wants no block.
    Walker(const CKelvoraDoc& doc, ListingFlavour flavour, LineRange range, ProjectTotals& sums,
           const std::function<void(const LineBlock&)>& onBlock)
        : LineWalker(doc, flavour == ListingFlavour::Print, LineRange{}, onBlock), m_wanted(range),
          m_sums(sums), m_selection(doc.m_selectedProject) {}

    int Run() {
        m_sums.subtotals.fill(kZeroSum);
        m_sums.total = kZeroSum;
        m_placing = true;
        Listing();
        m_placing = false;
        m_range = m_wanted;
        m_k = 1;
        Listing();
        return m_k;
    }

private:
    void Listing() {
        TripHeader(m_doc.m_organization + "     " + SelectedProjectName(m_doc), "     ");
        for (Category c : kAllCategories) {
            if (ProjectLeavesOut(m_doc, c)) {
                continue;
            }
            // On the screen every drawn section after transportation starts
            // three lines down, also when transportation itself is left out.
            if (!OnPaper() && c != Category::Transportation) {
                m_k += 3;
            }
            Section(c);
        }
        if (!OnPaper()) {
            m_k += 5;
        }
        Ending();
    }

    void Section(Category c) {
        SectionHeadings(c);
        Records(c);
        Gap(2);
        if (m_placing) {
            m_subtotalLine[Index(c)] = m_k;
        }
        // On the screen the next section (or the total) sets its own distance.
        const int size = !OnPaper() ? 0 : (c == Category::Entertainment ? 5 : 3);
        Block(size,
              [&] { return SubtotalTexts(c, m_doc.m_baseCurrency, m_sums.subtotals[Index(c)]); });
    }

    void Records(Category c) {
        const std::size_t i = Index(c);
        if (m_placing) {
            m_matches[i] = CountMatches(m_doc, c, m_selection);
            m_k += 3 * m_matches[i];
            return;
        }
        const int start = m_k;
        const int end = start + 3 * m_matches[i];
        if (Wanted(m_subtotalLine[i]) || Wanted(m_totalLine)) {
            m_sums.subtotals[i] = ProjectSubtotal(m_doc, c, m_selection);
        }
        if (start <= m_range.last && end > m_range.first + 1) {
            for (const auto& r : m_doc.List(c)) {
                if (m_k > m_range.last) {
                    break;
                }
                if (MatchesSelection(*r, m_selection)) {
                    RecordLines(*r);
                }
            }
        }
        m_k = end;
    }

    void Ending() {
        if (m_placing) {
            m_totalLine = m_k;
        }
        if (Wanted(m_k)) {
            m_sums.total = ProjectTotal(m_sums.subtotals);
        }
        Block(4, [&] {
            std::vector<ReportText> texts;
            if (BaseSet()) {
                texts = TotalTexts(m_doc.m_baseCurrency, m_sums.total);
            }
            return texts;
        });
        // A printed listing without a base currency leaves the rates title out
        // and keeps the pen where it is; its lines are counted all the same.
        Block(2, OnPaper() && !BaseSet() ? 0 : 2,
              [&] { return RatesTitleTexts(BaseSet(), BaseSet() && OnPaper()); });
        RateLines();
    }

    const LineRange m_wanted;
    ProjectTotals& m_sums;
    const std::string& m_selection;
    bool m_placing = true;
    std::array<int, kCategoryCount> m_subtotalLine{};
    std::array<int, kCategoryCount> m_matches{};
    int m_totalLine = 0;
};

} // namespace

int WalkProjectListing(const CKelvoraDoc& doc, ListingFlavour flavour, LineRange range,
                       ProjectTotals& sums, const std::function<void(const LineBlock&)>& onBlock) {
    return Walker(doc, flavour, range, sums, onBlock).Run();
}
