#pragma once

#include "model/trip/kelvora_doc.h"

#include <string>

// A trip in which every field holds a text of its own, so that a field read
// into the wrong place shows.
inline void FillEveryField(CKelvoraDoc& doc) {
    doc.OnNewDocument();
    doc.m_organization = "Sales \xA9 Europe";
    doc.m_travelDates = "05/01/95 - 05/09/95";
    doc.m_travelerName = "J\xF6rg";
    doc.m_baseCurrency = "US $";
    for (Category c : kAllCategories) {
        doc.Subtotal(c) = std::to_string(Index(c) + 1) + ".50";
    }
    doc.m_grandTotal = "17.50";
    for (std::size_t i = 0; i < kProjectCount; ++i) {
        doc.m_projectNames[i] = "Project " + std::to_string(i + 1);
    }
    for (std::size_t i = 0; i < kCurrencySlots; ++i) {
        doc.m_currencyNames[i] = "Cur" + std::to_string(i);
        doc.m_rates[i] = std::to_string(i) + ".25";
    }
    doc.m_currencyNames[1] = "Japan \xA5";
    for (Category c : kAllCategories) {
        CRecordList& list = doc.List(c);
        list.push_back(NewRecord(c));
        for (std::size_t r = 0; r < list.size(); ++r) {
            int n = 0;
            for (std::string* field : list[r]->Fields()) {
                *field = std::string(list[r]->ClassName()) + "/" + std::to_string(r) + "/" +
                         std::to_string(n++);
            }
        }
    }
    doc.List(Category::Other).front()->Fields()[4]->assign("line one\r\nline two");
    doc.List(Category::Transportation).front()->Fields()[5]->assign(300, 'x');
    CUseFont& printer = doc.PrinterFont();
    printer.m_height = -33;
    printer.m_width = 7;
    printer.m_escapement = -1;
    printer.m_orientation = 2147483647;
    printer.m_weight = 700;
    printer.m_italic = 1;
    printer.m_underline = 255;
    printer.m_strikeOut = 1;
    printer.m_charSet = 2;
    printer.m_outPrecision = 3;
    printer.m_clipPrecision = 4;
    printer.m_quality = 5;
    printer.m_pitchAndFamily = 0x12;
    printer.m_faceName = "Times New Roman";
}
