#include "model/kelvora_doc.h"

#include "model/trip_host.h"

#include <algorithm>

CKelvoraDoc::~CKelvoraDoc() {
    DeleteContents();
}

bool CKelvoraDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return false;
    }
    for (Category c : kAllCategories) {
        List(c).push_back(NewRecord(c));
    }
    m_baseCurrency = kBlank;
    m_subtotals.fill(kBlank);
    m_grandTotal = kBlank;
    m_organization.clear();
    m_travelDates.clear();
    m_travelerName.clear();
    m_projectNames.fill("");
    m_selectedProject.clear();
    // Assigned rather than appended, so that a trip set up again still holds
    // exactly ten of each.
    m_currencyNames.assign(kCurrencySlots, "");
    m_rates.assign(kCurrencySlots, "0.0");
    m_fonts.assign(2, CUseFont{});
    if (m_host != nullptr) {
        m_host->ShowTitleDialog();
    }
    return true;
}

void CKelvoraDoc::DeleteContents() {
    for (CRecordList& list : m_lists) {
        list.clear();
    }
    m_fonts.clear();
}

std::optional<std::size_t> CKelvoraDoc::FindCurrencySlot(const std::string& name) const {
    const std::size_t slots = std::min(m_currencyNames.size(), m_rates.size());
    for (std::size_t i = 0; i < slots; ++i) {
        if (m_currencyNames[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}
