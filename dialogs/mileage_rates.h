#pragma once

#include "model/allowances/mileage_rates.h"

#include <vector>

// The named mileage rates the user keeps in the program's settings; the
// defaults until the user has changed them.
std::vector<NamedMileageRate> LoadMileageRates();
void SaveMileageRates(const std::vector<NamedMileageRate>& rates);
