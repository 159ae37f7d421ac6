#include "views/report_lines.h"

#include "model/kelvora_doc.h"

#include <algorithm>
#include <array>

namespace {

struct SectionTexts {
    const char* title;
    std::array<const char*, 3> headings; // left, receipt and currency columns; null: none
    const char* subtotalLabel;
};

const std::array<SectionTexts, kCategoryCount> kSections = {{
    {"TRANSPORTATION", {"Mode", "From", "To"}, "Transportation Subtotal: "},
    {"HOTEL", {"Hotel Name", "Hotel City", "No. of Nights @ Price"}, "Hotel Subtotal: "},
    {"MEALS", {"Estab. Name", "Type of Meal", nullptr}, "Meals Subtotal: "},
    {"OTHER", {"Description", nullptr, nullptr}, "Other Subtotal: "},
    {"BUSINESS ENTERTAINMENT",
     {"Description", nullptr, nullptr},
     "Business Entertainment Subtotal: "},
}};

const std::string kSignature = "Signature: _______________________________";
const std::string kApproval = "Approval: ________________________________";
const std::string kAudit = "Audit: ___________________________________";

constexpr std::array<ReportColumn, 3> kSecondLineColumns = {
    ReportColumn::Left, ReportColumn::Receipt, ReportColumn::Currency};

int FloorDiv(int a, int b) {
    int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::vector<ReportText> SecondLineTexts(const CRecord& r) {
    std::vector<ReportText> texts;
    auto add = [&](std::size_t col, const std::string& text) {
        texts.push_back({kSecondLineColumns[col], false, text});
    };
    switch (r.GetCategory()) {
    case Category::Transportation: {
        const auto& t = static_cast<const CTaxi&>(r);
        add(0, t.m_mode);
        add(1, t.m_from);
        add(2, t.m_to);
        break;
    }
    case Category::Hotel: {
        const auto& h = static_cast<const CHotel&>(r);
        add(0, h.m_hotelName);
        add(1, h.m_location);
        if (h.m_nights != kBlank)
            add(2, h.m_nights + "  @  " + h.m_pricePerNight);
        break;
    }
    case Category::Meals: {
        const auto& m = static_cast<const CMeals&>(r);
        add(0, m.m_estabName);
        add(1, m.m_mealType);
        break;
    }
    case Category::Other:
    case Category::Entertainment:
        add(0, static_cast<const CDescribedRecord&>(r).m_description);
        break;
    }
    return texts;
}

std::vector<ReportText> FirstLineTexts(const CRecord& r) {
    std::vector<ReportText> texts;
    texts.push_back({ReportColumn::Left, false, r.m_date});
    if (r.m_receipt != kBlank)
        texts.push_back({ReportColumn::Receipt, false, "#" + r.m_receipt});
    texts.push_back({ReportColumn::Currency, false, r.m_currency});
    texts.push_back({ReportColumn::Amount, true, r.m_amount});
    texts.push_back({ReportColumn::Base, true, r.m_baseAmount});
    return texts;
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
            if (CountsAsEmpty(m_doc.List(c)))
                continue;
            // On the screen every section after transportation starts three
            // lines below where the report stands; after a drawn section the
            // subtotal's lines hold that step already.
            if (!Print() && !anySection && c != Category::Transportation)
                m_k += 3;
            Section(c);
            anySection = true;
        }
        // The screen steps five lines from the last subtotal line (or from where
        // the sections would have begun) to the grand total; the printed page
        // gives the business entertainment subtotal five lines and the others three.
        if (m_flavour == ReportFlavour::Screen)
            m_k += anySection ? 2 : 5;
        Ending();
        return m_k;
    }

private:
    bool Wanted(int k) const { return m_range.first < k && k <= m_range.last; }

    template <class MakeTexts> void Block(int size, MakeTexts make) {
        if (Wanted(m_k))
            m_emit(ReportBlock{m_k, size, make()});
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
        Block(3, [&] {
            return std::vector<ReportText>{
                {ReportColumn::Header, false, "Traveler's Name: " + m_doc.m_travelerName},
                {ReportColumn::Base, true, "Base Currency: " + m_doc.m_baseCurrency}};
        });
    }

    void Section(Category c) {
        const SectionTexts& s = kSections[Index(c)];
        Block(2, [&] { return std::vector<ReportText>{{ReportColumn::Title, false, s.title}}; });
        Block(1, [&] {
            return std::vector<ReportText>{{ReportColumn::Left, false, "Date"},
                                           {ReportColumn::Receipt, false, "Receipt #"},
                                           {ReportColumn::Currency, false, "Trans. Currency"},
                                           {ReportColumn::Amount, true, "Amount"},
                                           {ReportColumn::Base, true, m_doc.m_baseCurrency}};
        });
        Block(2, [&] {
            std::vector<ReportText> texts;
            for (std::size_t i = 0; i < s.headings.size(); ++i)
                if (s.headings[i] != nullptr)
                    texts.push_back({kSecondLineColumns[i], false, s.headings[i]});
            return texts;
        });
        Records(m_doc.List(c));
        Block(2);
        int size = (Print() && c == Category::Entertainment) ? 5 : 3;
        Block(size, [&] {
            return std::vector<ReportText>{
                {ReportColumn::Subtotal, true,
                 s.subtotalLabel + m_doc.m_baseCurrency + " " + m_doc.Subtotal(c)}};
        });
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
            if (Print() || BaseSet())
                texts.push_back(
                    {ReportColumn::Base, true,
                     "TOTAL TRAVEL EXPENSES: " + m_doc.m_baseCurrency + " " + m_doc.m_grandTotal});
            return texts;
        });
        Block(2, [&] {
            std::vector<ReportText> texts;
            if (Print() || BaseSet())
                texts.push_back({ReportColumn::Left, false, "Exchange rates used are:"});
            if (Print())
                texts.push_back({ReportColumn::Signature, false, kSignature});
            return texts;
        });
        const std::size_t places = std::min(m_doc.m_rates.size(), m_doc.m_currencyNames.size());
        for (std::size_t i = 0; i < places; ++i) {
            if (!RateInUse(m_doc.m_rates[i]))
                continue;
            Block(1, [&] {
                std::vector<ReportText> texts{
                    {ReportColumn::Left, false, m_doc.m_currencyNames[i] + ":"},
                    {ReportColumn::Rate, false, m_doc.m_rates[i]}};
                if (Print() && i == 0)
                    texts.push_back({ReportColumn::Signature, false, kApproval});
                if (Print() && i == 1)
                    texts.push_back({ReportColumn::Signature, false, kAudit});
                return texts;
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

bool RateInUse(const std::string& rate) {
    return rate != "0.0" && rate != "0.0000";
}

int WalkReportLines(const CKelvoraDoc& doc, ReportFlavour flavour, ReportLineRange range,
                    const std::function<void(const ReportBlock&)>& emit) {
    return Walker(doc, flavour, range, emit).Run();
}
