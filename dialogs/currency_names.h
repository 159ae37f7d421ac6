#pragma once

#include <string>
#include <vector>

// The items of every currency list of the program: the currency table's
// names in its order, as UTF-8. The lists show them sorted without regard
// to case.
const std::vector<std::string>& CurrencyListItems();
