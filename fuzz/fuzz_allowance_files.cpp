// Feeds arbitrary bytes to the readers of the files a user gives the
// allowances and the rates: the euro reference rates (XML or CSV) and the
// per-diem rate tables. A file either reads or says why not; what it reads
// holds what the program relies on, and the rates and allowances made from it
// are plain figures.
#include "model/allowances/per_diem.h"
#include "model/rates/reference_rates.h"
#include "model/trip/convert.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool sound) {
    if (!sound) {
        std::abort();
    }
}

void CheckRates(const std::vector<std::uint8_t>& bytes) {
    const ReferenceRates rates = ReadReferenceRates(bytes);
    Check(rates.problem.empty() != rates.days.empty());
    for (const PublishedDay& day : rates.days) {
        for (const auto& [code, rate] : day.rates) {
            Check(ReadsWholeAsNumber(rate) && ReadNumber(rate) > 0);
        }
    }
    if (rates.days.empty()) {
        return;
    }
    CurrencyTexts names{"Euro", "US $", "Japan \xA5", "Company scrip"};
    CurrencyTexts out{"1.0", "1.1", "160", "3"};
    const CurrencyTexts before = out;
    const ReferenceOutcome outcome =
        SetReferenceRates(names, "US $", rates, rates.days.back().date, out);
    if (!outcome.problem.empty()) {
        Check(out == before);
        return;
    }
    Check(out[1] == "1.0" && out[3] == "3");
    Check(outcome.set.size() + outcome.notSet.size() == 4);
}

void CheckTable(const std::vector<std::uint8_t>& bytes) {
    const PerDiemTable table = ReadPerDiemTable(bytes);
    Check(table.problem.empty() != table.rates.empty());
    for (const PerDiemRate& rate : table.rates) {
        Check(table.Find(rate.country) != nullptr);
        Check(rate.partialMinMinutes >= 0 && rate.partialMinMinutes <= 24 * 60);
        const PerDiemClaim claim{{{2026, 2, 27}, 6 * 60},
                                 {{2026, 3, 2}, 20 * 60},
                                 {{2026, 2, 28}},
                                 {{2026, 3, 1}},
                                 {{2026, 3, 2}}};
        for (const PerDiemDay& day : PerDiemDays(rate, claim)) {
            Check(day.amount >= 0 && day.amount <= day.allowance);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    CheckRates(bytes);
    CheckTable(bytes);
    return 0;
}
