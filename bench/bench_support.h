#pragma once

#include "model/trip/kelvora_doc.h"
#include "platform/print/print_loop.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

// The most records one trip file can hold.
inline constexpr int kRecordLimit = 16373;

// A trip in US $ whose records go in turn to the five categories, each with
// its own date, receipt number and amount; `finish` then gives record `i`
// what a benchmark needs beyond that.
inline std::unique_ptr<CKelvoraDoc>
MakeBenchTrip(int records, const std::function<void(CRecord& record, int i)>& finish) {
    auto doc = std::make_unique<CKelvoraDoc>();
    doc->OnNewDocument();
    doc->m_organization = "Acme Widgets / Sales";
    doc->m_travelDates = "03/01/94 - 03/31/94";
    doc->m_travelerName = "Pat Doe";
    doc->m_baseCurrency = "US $";
    doc->m_currencyNames[0] = "US $";
    doc->m_rates[0] = "1.0";
    for (CRecordList& list : doc->m_lists) {
        list.clear();
    }
    for (int i = 0; i < records; ++i) {
        const Category c = kAllCategories[static_cast<std::size_t>(i) % kCategoryCount];
        auto r = NewRecord(c);
        r->m_date = "03/" + std::to_string(10 + i % 20) + "/94";
        r->m_receipt = std::to_string(i);
        r->m_currency = "US $";
        r->m_amount = std::to_string(10 + i % 500) + ".25";
        r->m_baseAmount = r->m_amount;
        finish(*r, i);
        doc->List(c).push_back(std::move(r));
    }
    return doc;
}

// The view's whole printout into a PDF file of the temporary folder, once an
// iteration; counts the pages and the time per page, and returns the pages.
// inspect, when given, sees the last file (its path) before it goes.
inline unsigned PrintAllToPdf(benchmark::State& state, CPrintable& view, const QString& fileName,
                              const std::function<void(const std::string&)>& inspect = {}) {
    const std::string path = QDir::temp().filePath(fileName).toStdString();
    unsigned pages = 0;
    for (auto _ : state) {
        const PrintResult result = PrintViewToPdf(view, path);
        if (result.status != PrintResult::Status::Printed) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        pages = result.pages;
    }
    state.counters["bytes_per_page"] =
        pages > 0 ? static_cast<double>(QFileInfo(QDir::temp().filePath(fileName)).size()) / pages
                  : 0.0;
    if (inspect && pages > 0) {
        inspect(path);
    }
    QDir::temp().remove(fileName);
    state.counters["pages"] = pages;
    state.counters["s_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    return pages;
}

// A memory figure of this process in MiB: "VmHWM" is the peak resident
// memory since the last reset, "VmRSS" what it holds now.
inline double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

// Lets the peak start again from what the process holds now.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
