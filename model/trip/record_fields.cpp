/*
 * Gives a category its outside name and the table that pairs JSON keys and CSV columns with its
 * records' fields. Each table runs parallel to CRecord::Fields(): entry i names field i, the four
 * shared fields first, then the category's own, then base amount and project. Callers walk both
 * with one index, so a field added to or moved in a record class needs the same change here.
 */
#include "model/trip/record_fields.h"

namespace {

constexpr FieldName kTaxi[] = {
    {"date", "date"},         {"receipt", "receipt"},
    {"currency", "currency"}, {"amount", "amount"},
    {"from", "from"},         {"to", "to"},
    {"mode", "mode"},         {"baseAmount", "base_amount"},
    {"project", "project"},
};
constexpr FieldName kHotel[] = {
    {"date", "date"},
    {"receipt", "receipt"},
    {"currency", "currency"},
    {"amount", "amount"},
    {"hotelName", "hotel_name"},
    {"location", "location"},
    {"nights", "nights"},
    {"pricePerNight", "price_per_night"},
    {"baseAmount", "base_amount"},
    {"project", "project"},
};
constexpr FieldName kMeals[] = {
    {"date", "date"},
    {"receipt", "receipt"},
    {"currency", "currency"},
    {"amount", "amount"},
    {"establishment", "establishment"},
    {"mealType", "meal_type"},
    {"baseAmount", "base_amount"},
    {"project", "project"},
};
constexpr FieldName kDescribed[] = {
    {"date", "date"},       {"receipt", "receipt"},         {"currency", "currency"},
    {"amount", "amount"},   {"description", "description"}, {"baseAmount", "base_amount"},
    {"project", "project"},
};

} // namespace

std::string_view CategoryName(Category c) {
    // Looked up by Index(c), so the names must stand in the order of the categories' indexes.
    constexpr std::string_view kNames[] = {"transportation", "hotel", "meals", "other",
                                           "entertainment"};
    return kNames[Index(c)];
}

std::span<const FieldName> RecordFieldNames(Category c) {
    switch (c) {
    case Category::Transportation:
        return kTaxi;
    case Category::Hotel:
        return kHotel;
    case Category::Meals:
        return kMeals;
    case Category::Other:
    // Both kinds take their one own field from CDescribedRecord, so one table serves them.
    case Category::Entertainment:
        return kDescribed;
    }
    return {};
}
