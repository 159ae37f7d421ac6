#include "views/report_lines.h"

#include "model/convert.h"
#include "model/kelvora_doc.h"

#include <algorithm>

namespace {

int FloorDiv(int a, int b) {
    int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

class Walker {
public:
    Walker(const CKelvoraDoc& doc, ReportFlavour flavour, ReportLineRange range,
           const std::function<void(const ReportBlock&)>& emit)
        : m_doc(doc), m_flavour(flavour), m_range(range), m_emit(emit) {}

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
            if (!Print() && !anySection && c != Category::Transportation) {
                m_k += 3;
            }
            Section(c);
            anySection = true;
        }
        // The screen steps five lines from the last subtotal line (or from where
        // the sections would have begun) to the grand total; the printed page
        // gives the business entertainment subtotal five lines and the others three.
        if (m_flavour == ReportFlavour::Screen) {
            m_k += anySection ? 2 : 5;
        }
        Ending();
        return m_k;
    }

private:
    bool Wanted(int k) const { return m_range.first < k && k <= m_range.last; }

    template <class MakeTexts> void Block(int size, MakeTexts make) {
        if (Wanted(m_k)) {
            m_emit(ReportBlock{m_k, size, make()});
        }
        m_k += size;
    }
    void Block(int size) {
        Block(size, [] { return std::vector<ReportText>{}; });
    }

    bool Print() const { return m_flavour == ReportFlavour::Print; }
    bool BaseSet() const { return m_doc.m_baseCurrency != kBlank; }

    void Header() {
        if (!Print() && !BaseSet()) {
            // The welcome box stands where the header would be.
            Block(3);
            return;
        }
        Block(1, [&] {
            return std::vector<ReportText>{{ReportColumn::Header, false, m_doc.m_organization}};
        });
        Block(1, [&] {
            return std::vector<ReportText>{
                {ReportColumn::Header, false, "Kelvora   " + m_doc.m_travelDates}};
        });
        Block(3, [&] { return TravelerLineTexts(m_doc); });
    }

    void Section(Category c) {
        Block(2, [&] { return SectionTitleTexts(c); });
        Block(1, [&] { return ColumnHeadingTexts(m_doc.m_baseCurrency); });
        Block(2, [&] { return SecondHeadingTexts(c); });
        Records(m_doc.List(c));
        Block(2);
        int size = (Print() && c == Category::Entertainment) ? 5 : 3;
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
            Block(1, [&] { return FirstLineTexts(r); });
            Block(2, [&] { return SecondLineTexts(r); });
        }
        m_k = start + 3 * count;
    }

    void Ending() {
        Block(4, [&] {
            std::vector<ReportText> texts;
            if (Print() || BaseSet()) {
                texts = TotalTexts(m_doc.m_baseCurrency, m_doc.m_grandTotal);
            }
            return texts;
        });
        Block(2, [&] {
            std::vector<ReportText> texts;
            if (Print() || BaseSet()) {
                texts.push_back({ReportColumn::Left, false, "Exchange rates used are:"});
            }
            if (Print()) {
                texts.push_back({ReportColumn::Signature, false, kSignatureLine});
            }
            return texts;
        });
        const std::size_t places = std::min(m_doc.m_rates.size(), m_doc.m_currencyNames.size());
        for (std::size_t i = 0; i < places; ++i) {
            if (IsUnusedRate(m_doc.m_rates[i])) {
                continue;
            }
            Block(1, [&] {
                return RateLineTexts(m_doc.m_currencyNames[i], m_doc.m_rates[i], i, Print());
            });
        }
    }

    const CKelvoraDoc& m_doc;
    ReportFlavour m_flavour;
    ReportLineRange m_range;
    const std::function<void(const ReportBlock&)>& m_emit;
    int m_k = 1;
};

} // namespace

int WalkReportLines(const CKelvoraDoc& doc, ReportFlavour flavour, ReportLineRange range,
                    const std::function<void(const ReportBlock&)>& emit) {
    return Walker(doc, flavour, range, emit).Run();
}
