#pragma once

#include <string>
#include <vector>

// The 46 currencies every currency list of the program offers, in the order
// they are added (UTF-8). The lists show them sorted without regard to case.
extern const std::vector<std::string> kCurrencyNames;
