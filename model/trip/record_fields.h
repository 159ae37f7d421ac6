#pragma once

#include "model/trip/category.h"

#include <span>
#include <string_view>

// The outside names of a category and of its records' fields, in file order.
struct FieldName {
    std::string_view json; // the key in kelvora-cli's JSON
    std::string_view csv;  // the column in its CSV
};

std::string_view CategoryName(Category c);
std::span<const FieldName> RecordFieldNames(Category c);
