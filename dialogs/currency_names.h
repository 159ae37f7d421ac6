#pragma once

#include <span>
#include <string>
#include <vector>

class QComboBox;

// The items of every currency list of the program: the currency table's
// names in its order, as UTF-8. The lists show them sorted without regard
// to case.
const std::vector<std::string>& CurrencyListItems();

// The names among these (windows-1252) that the currency table does not hold,
// each once and in their order, blanks left out.
std::vector<std::string> NamesOutsideTable(std::span<const std::string> names);
// Puts such names at the top of a currency list, in their order, so that the
// user can choose them again.
void OfferFirst(QComboBox* list, const std::vector<std::string>& names);
