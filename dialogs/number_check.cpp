#include "dialogs/number_check.h"

#include "model/text/cp1252.h"
#include "model/trip/convert.h"
#include "platform/dialog/ddx.h"

#include <cmath>

namespace {

std::string Holds(CDataExchange* pDX, const std::string& boxName) {
    return boxName + " holds \"" + Cp1252ToUtf8(pDX->LastText()) + "\"";
}

} // namespace

void DDV_Number(CDataExchange* pDX, const std::string& boxName, const std::string& example) {
    if (!pDX->m_bSaveAndValidate || ReadsWholeAsNumber(pDX->LastText())) {
        return;
    }
    DDV_Refuse(pDX, Holds(pDX, boxName) +
                        ", which is not a number. Use a point for decimals, with no commas, "
                        "currency signs or letters: for example " +
                        example + ".");
}

void DDV_NotNegative(CDataExchange* pDX, const std::string& boxName) {
    if (!pDX->m_bSaveAndValidate || !(ReadNumber(pDX->LastText()) < 0.0)) {
        return;
    }
    DDV_Refuse(pDX, Holds(pDX, boxName) +
                        ", which is below zero. A rate is a positive number: how many units "
                        "of its currency make one unit of the base currency (0.0 for a "
                        "currency not in use).");
}

void DDV_AmountInRange(CDataExchange* pDX, const std::string& boxName) {
    if (!pDX->m_bSaveAndValidate || std::fabs(ReadNumber(pDX->LastText())) < kAmountLimit) {
        return;
    }
    DDV_Refuse(pDX, Holds(pDX, boxName) +
                        ", which is more than the report can print. An "
                        "amount must stay below " +
                        kAmountLimitText + ".");
}
