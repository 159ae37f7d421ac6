#include "dialogs/currency_names.h"

#include "model/cp1252.h"
#include "model/currency_table.h"

const std::vector<std::string>& CurrencyListItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> names;
        for (const CurrencyEntry& e : CurrencyTable()) {
            names.push_back(Cp1252ToUtf8(e.name));
        }
        return names;
    }();
    return items;
}
