#pragma once

#include "model/category.h"
#include "model/document.h"
#include "model/records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CTripHost;

inline constexpr std::size_t kCurrencySlots = 10;
inline constexpr std::size_t kProjectCount = 5;

inline const std::string kWarnRates =
    "Have you entered exchange rates for all transaction currencies?";
inline const std::string kWarnBaseCurrency =
    "The BASE CURRENCY must be one of the ten on the list!";

// One trip: everything the trip file stores, plus the selected project/client.
// Texts are windows-1252 bytes exactly as the file holds them.
class CKelvoraDoc : public CDocument {
public:
    CKelvoraDoc() = default;
    ~CKelvoraDoc() override;

    bool OnNewDocument() override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    // Save As takes the receipt folder along to the new file.
    std::string OnSavedAs(const std::string& previousPath) override;

    // Converts every record, rebuilds the subtotals and the grand total, warns
    // once per category about unlisted currencies, and redraws the views.
    void RecalcTotals();
    // Restates the rates against the base currency and recalculates; warns and
    // changes nothing when the base currency is not one of the ten names.
    // Returns false in that case.
    bool NormalizeRates();
    // Puts each category into date order.
    void OnSortDate();
    // The first slot whose currency name equals name, letter for letter.
    std::optional<std::size_t> FindCurrencySlot(const std::string& name) const;

    CRecordList& List(Category c) { return m_lists[Index(c)]; }
    const CRecordList& List(Category c) const { return m_lists[Index(c)]; }
    std::string& Subtotal(Category c) { return m_subtotals[Index(c)]; }
    const std::string& Subtotal(Category c) const { return m_subtotals[Index(c)]; }

    CUseFont& ScreenFont() { return m_fonts.front(); }
    CUseFont& PrinterFont() { return m_fonts.back(); }
    const CUseFont& ScreenFont() const { return m_fonts.front(); }
    const CUseFont& PrinterFont() const { return m_fonts.back(); }

    // The user interface the trip talks to; may be null (then there is no
    // active view, and the title dialog is not shown).
    void SetHost(CTripHost* host) { m_host = host; }
    CTripHost* GetHost() const { return m_host; }

    std::array<CRecordList, kCategoryCount> m_lists;
    std::vector<CUseFont> m_fonts; // exactly two: screen font, printer font

    std::string m_organization;
    std::string m_travelDates;
    std::string m_travelerName;
    std::vector<std::string> m_currencyNames; // exactly ten
    std::vector<std::string> m_rates;         // exactly ten; rate i belongs to name i
    std::string m_baseCurrency;
    std::array<std::string, kCategoryCount> m_subtotals;
    std::string m_grandTotal;
    std::array<std::string, kProjectCount> m_projectNames;
    std::string m_selectedProject; // "1" to "5"; not stored in the file

private:
    CTripHost* m_host = nullptr;
};
