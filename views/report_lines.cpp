#include "views/report_lines.h"

#include "model/trip/kelvora_doc.h"
#include "views/line_walker.h"

#include <algorithm>

namespace {

class Walker : LineWalker {
public:
    Walker(const CKelvoraDoc& doc, ReportFlavour flavour, LineRange range,
           const std::function<void(const LineBlock&)>& onBlock)
        : LineWalker(doc, flavour == ReportFlavour::Print, range, onBlock) {}

    int Run() {
        Header();
        bool anySection = false;
        for (Category c : kAllCategories) {
            if (CountsAsEmpty(m_doc.List(c))) {
                continue;
            }
            // On the screen every section after transportation starts three
            // lines below where the report stands; after a drawn section the
            // subtotal's lines hold that step already.
            if (!OnPaper() && !anySection && c != Category::Transportation) {
                m_k += 3;
            }
            Section(c);
            anySection = true;
        }
        // The screen steps five lines from the last subtotal line (or from where
        // the sections would have begun) to the grand total; the printed page
        // gives the business entertainment subtotal five lines and the others three.
        if (!OnPaper()) {
            m_k += anySection ? 2 : 5;
        }
        Ending();
        return m_k;
    }

private:
    void Header() {
        if (!OnPaper() && !BaseSet()) {
            // The welcome box stands where the header would be.
            Gap(3);
            return;
        }
        TripHeader(m_doc.m_organization, "   ");
    }

    void Section(Category c) {
        SectionHeadings(c);
        Records(m_doc.List(c));
        Gap(2);
        int size = (OnPaper() && c == Category::Entertainment) ? 5 : 3;
        Block(size, [&] { return SubtotalTexts(c, m_doc.m_baseCurrency, m_doc.Subtotal(c)); });
    }

    // Every record takes three lines, so the records in the range are found by
    // arithmetic and only they are built.
    void Records(const CRecordList& list) {
        const int start = m_k;
        const int count = static_cast<int>(list.size());
        const int lo = std::max(0, FloorDiv(m_range.first - start - 1, 3));
        const int hi = std::min(count - 1, FloorDiv(m_range.last - start, 3));
        for (int i = lo; i <= hi; ++i) {
            const CRecord& r = *list[static_cast<std::size_t>(i)];
            m_k = start + 3 * i;
            RecordLines(r);
        }
        m_k = start + 3 * count;
    }

    void Ending() {
        Block(4, [&] {
            std::vector<ReportText> texts;
            if (OnPaper() || BaseSet()) {
                texts = TotalTexts(m_doc.m_baseCurrency, m_doc.m_grandTotal);
            }
            return texts;
        });
        Block(2, [&] { return RatesTitleTexts(OnPaper() || BaseSet(), OnPaper()); });
        RateLines();
    }
};

} // namespace

int WalkReportLines(const CKelvoraDoc& doc, ReportFlavour flavour, LineRange range,
                    const std::function<void(const LineBlock&)>& onBlock) {
    return Walker(doc, flavour, range, onBlock).Run();
}
