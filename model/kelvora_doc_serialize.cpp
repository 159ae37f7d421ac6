#include "model/archive.h"
#include "model/kelvora_doc.h"

#include <stdexcept>

namespace {

constexpr std::uint16_t kFontCount = 2;
constexpr const char* kFontClass = "CUseFont";
// An object entry is at least its tag and one length byte per text.
constexpr std::size_t kTagBytes = 2;

void SerializeText(CArchive& ar, std::string& text) {
    if (ar.IsStoring()) {
        ar.WriteText(text);
    } else {
        text = ar.ReadText();
    }
}

void SerializeArray(CArchive& ar, std::vector<std::string>& texts) {
    if (ar.IsStoring()) {
        ar.WriteWord(static_cast<std::uint16_t>(texts.size()));
        for (const std::string& text : texts) {
            ar.WriteText(text);
        }
        return;
    }
    const std::size_t start = ar.Offset();
    if (ar.ReadWord() != kCurrencySlots) {
        ar.Fail(start);
    }
    texts.resize(kCurrencySlots);
    for (std::string& text : texts) {
        text = ar.ReadText();
    }
}

void SerializeList(CArchive& ar, Category c, CRecordList& list) {
    if (ar.IsStoring()) {
        ar.WriteWord(static_cast<std::uint16_t>(list.size()));
        for (const auto& record : list) {
            ar.WriteObjectTag(record->ClassName());
            record->Serialize(ar);
        }
        return;
    }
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
        record->Serialize(ar);
        list.push_back(std::move(record));
    }
}

void SerializeFonts(CArchive& ar, std::vector<CUseFont>& fonts) {
    if (ar.IsStoring()) {
        ar.WriteWord(static_cast<std::uint16_t>(fonts.size()));
        for (CUseFont& font : fonts) {
            ar.WriteObjectTag(kFontClass);
            font.Serialize(ar);
        }
        return;
    }
    const std::size_t start = ar.Offset();
    if (ar.ReadWord() != kFontCount) {
        ar.Fail(start);
    }
    for (std::uint16_t i = 0; i < kFontCount; ++i) {
        ar.ReadObjectTag(kFontClass);
        CUseFont font;
        font.Serialize(ar);
        fonts.push_back(std::move(font));
    }
}

// The rest of the program relies on these; a trip that breaks them is a fault
// of the program, and writing it would give a file that cannot be read back.
void CheckInvariants(const CKelvoraDoc& doc) {
    bool sound = doc.m_currencyNames.size() == kCurrencySlots &&
                 doc.m_rates.size() == kCurrencySlots && doc.m_fonts.size() == kFontCount;
    for (Category c : kAllCategories) {
        const CRecordList& list = doc.List(c);
        sound = sound && !list.empty();
        for (const auto& record : list) {
            sound = sound && record != nullptr && record->GetCategory() == c;
        }
    }
    if (!sound) {
        throw std::logic_error("the trip's lists or arrays are damaged");
    }
}

} // namespace

void CKelvoraDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CheckInvariants(*this);
    }
    SerializeText(ar, m_organization);
    SerializeText(ar, m_travelDates);
    SerializeText(ar, m_travelerName);
    SerializeText(ar, m_baseCurrency);
    for (std::string& subtotal : m_subtotals) {
        SerializeText(ar, subtotal);
    }
    SerializeText(ar, m_grandTotal);
    for (std::string& name : m_projectNames) {
        SerializeText(ar, name);
    }
    SerializeArray(ar, m_currencyNames);
    SerializeArray(ar, m_rates);
    for (Category c : kAllCategories) {
        SerializeList(ar, c, List(c));
    }
    SerializeFonts(ar, m_fonts);
}
