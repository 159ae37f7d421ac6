/*
 * Moves records to and from the archive through one field list, makes blank records by category,
 * and answers what listings ask of a record. Write and Read both walk Fields(), so the order in
 * FieldsOf is the file's order.
 */
#include "model/trip/records.h"

#include "model/trip/archive.h"

std::vector<std::string*> CRecord::Fields() {
    return FieldsOf(*this);
}

std::vector<const std::string*> CRecord::Fields() const {
    return FieldsOf(*this);
}

void CRecord::Write(CArchiveWriter& ar) const {
    for (const std::string* field : Fields()) {
        ar.WriteText(*field);
    }
}

void CRecord::Read(CArchiveReader& ar) {
    for (std::string* field : Fields()) {
        *field = ar.ReadText();
    }
}

std::unique_ptr<CRecord> NewRecord(Category c) {
    switch (c) {
    case Category::Transportation:
        return std::make_unique<CTaxi>();
    case Category::Hotel:
        return std::make_unique<CHotel>();
    case Category::Meals:
        return std::make_unique<CMeals>();
    case Category::Other:
        return std::make_unique<COther>();
    case Category::Entertainment:
        return std::make_unique<CBusen>();
    }
    return nullptr;
}

bool CountsAsEmpty(const CRecordList& list) {
    // An empty list gives false, and so do two records without amounts; an amount of "0.0" is also
    // not blank.
    return list.size() == 1 && list.front()->m_amount == kBlank;
}

std::string& DescriptionField(CRecord& record) {
    if (auto* taxi = dynamic_cast<CTaxi*>(&record)) {
        return taxi->m_mode;
    }
    if (auto* hotel = dynamic_cast<CHotel*>(&record)) {
        return hotel->m_hotelName;
    }
    if (auto* meals = dynamic_cast<CMeals*>(&record)) {
        return meals->m_estabName;
    }
    // The reference cast throws std::bad_cast for a record of any other kind, where a pointer cast
    // would give null.
    return dynamic_cast<CDescribedRecord&>(record).m_description;
}
