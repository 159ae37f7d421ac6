#include "model/trip/archive.h"
#include "model/trip/trip.h"

#include <stdexcept>

namespace {

constexpr std::uint16_t kFontCount = 2;
constexpr const char* kFontClass = "CUseFont";
// An object entry is at least its tag and one length byte per text.
constexpr std::size_t kTagBytes = 2;

void WriteArray(CArchiveWriter& ar, const CurrencyTexts& texts) {
    ar.WriteWord(static_cast<std::uint16_t>(texts.size()));
    for (const std::string& text : texts) {
        ar.WriteText(text);
    }
}

void ReadArray(CArchiveReader& ar, CurrencyTexts& texts) {
    const std::size_t start = ar.Offset();
    if (ar.ReadWord() != kCurrencySlots) {
        ar.Fail(start);
    }
    for (std::string& text : texts) {
        text = ar.ReadText();
    }
}

void WriteList(CArchiveWriter& ar, Category c, const CRecordList& list) {
    // The rest of the program relies on this; a trip that breaks it is a
    // fault of the program, and writing it would give a file that cannot be
    // read back.
    if (list.empty()) {
        throw std::logic_error("a record list of the trip is empty");
    }
    ar.WriteWord(static_cast<std::uint16_t>(list.size()));
    for (const auto& record : list) {
        if (record == nullptr || record->GetCategory() != c) {
            throw std::logic_error("a record list of the trip holds a stranger");
        }
        ar.WriteObjectTag(record->ClassName());
        record->Write(ar);
    }
}

void ReadList(CArchiveReader& ar, Category c, CRecordList& list) {
    const std::unique_ptr<CRecord> model = NewRecord(c);
    const std::size_t smallest = kTagBytes + model->Fields().size();
    const std::size_t start = ar.Offset();
    const std::size_t count = ar.ReadWord();
    if (count == 0 || count > ar.Remaining() / smallest) {
        ar.Fail(start);
    }
    list.reserve(list.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        ar.ReadObjectTag(model->ClassName());
        std::unique_ptr<CRecord> record = NewRecord(c);
        record->Read(ar);
        list.push_back(std::move(record));
    }
}

} // namespace

void CTrip::Write(CArchiveWriter& ar) const {
    ar.WriteText(m_organization);
    ar.WriteText(m_travelDates);
    ar.WriteText(m_travelerName);
    ar.WriteText(m_baseCurrency);
    for (const std::string& subtotal : m_subtotals) {
        ar.WriteText(subtotal);
    }
    ar.WriteText(m_grandTotal);
    for (const std::string& name : m_projectNames) {
        ar.WriteText(name);
    }
    WriteArray(ar, m_currencyNames);
    WriteArray(ar, m_rates);
    for (Category c : kAllCategories) {
        WriteList(ar, c, List(c));
    }
    ar.WriteWord(kFontCount);
    for (const CUseFont* font : {&m_screenFont, &m_printerFont}) {
        ar.WriteObjectTag(kFontClass);
        font->Write(ar);
    }
}

void CTrip::Read(CArchiveReader& ar) {
    m_organization = ar.ReadText();
    m_travelDates = ar.ReadText();
    m_travelerName = ar.ReadText();
    m_baseCurrency = ar.ReadText();
    for (std::string& subtotal : m_subtotals) {
        subtotal = ar.ReadText();
    }
    m_grandTotal = ar.ReadText();
    for (std::string& name : m_projectNames) {
        name = ar.ReadText();
    }
    ReadArray(ar, m_currencyNames);
    ReadArray(ar, m_rates);
    for (Category c : kAllCategories) {
        ReadList(ar, c, List(c));
    }
    const std::size_t start = ar.Offset();
    if (ar.ReadWord() != kFontCount) {
        ar.Fail(start);
    }
    for (CUseFont* font : {&m_screenFont, &m_printerFont}) {
        ar.ReadObjectTag(kFontClass);
        font->Read(ar);
    }
}
