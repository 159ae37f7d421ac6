#include "dialogs/currency_names.h"

#include "model/text/cp1252.h"
#include "model/trip/currency_table.h"
#include "model/trip/records.h"
#include "platform/gdi/cp1252_qt.h"

#include <QComboBox>
#include <algorithm>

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

std::vector<std::string> NamesOutsideTable(std::span<const std::string> names) {
    std::vector<std::string> outside;
    for (const std::string& name : names) {
        if (name.empty() || name == kBlank || FindCurrencyByName(name) ||
            std::ranges::find(outside, name) != outside.end()) {
            continue;
        }
        outside.push_back(name);
    }
    return outside;
}

void OfferFirst(QComboBox* list, const std::vector<std::string>& names) {
    int at = 0;
    for (const std::string& name : names) {
        list->insertItem(at++, QStringFromCp1252(name));
    }
}
