#include "dialogs/number_check.h"

#include "model/text/cp1252.h"
#include "model/trip/convert.h"
#include "platform/dialog/ddx.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A message about the box's text: %1 the box's name, %2 its text, %3 more.
std::string Refusal(CDataExchange* pDX, const char* pattern, const std::string& boxName,
                    const std::string& more = {}) {
    return QCoreApplication::translate("NumberCheck", pattern)
        .arg(QString::fromStdString(boxName), QString::fromStdString(Cp1252ToUtf8(pDX->LastText())),
             QString::fromStdString(more))
        .toStdString();
}

} // namespace

void DDV_Number(CDataExchange* pDX, const std::string& boxName, const std::string& example) {
    if (!pDX->m_bSaveAndValidate || ReadsWholeAsNumber(pDX->LastText())) {
        return;
    }
    DDV_Refuse(pDX, Refusal(pDX,
                            QT_TRANSLATE_NOOP("NumberCheck",
                                              "%1 holds \"%2\", which is not a number. Use a point "
                                              "for decimals, with no commas, currency signs or "
                                              "letters: for example %3."),
                            boxName, example));
}

void DDV_NotNegative(CDataExchange* pDX, const std::string& boxName) {
    if (!pDX->m_bSaveAndValidate || !(ReadNumber(pDX->LastText()) < 0.0)) {
        return;
    }
    DDV_Refuse(pDX, Refusal(pDX,
                            QT_TRANSLATE_NOOP("NumberCheck",
                                              "%1 holds \"%2\", which is below zero. A rate is a "
                                              "positive number: how many units of its currency "
                                              "make one unit of the base currency (0.0 for a "
                                              "currency not in use)."),
                            boxName));
}

void DDV_AmountInRange(CDataExchange* pDX, const std::string& boxName) {
    if (!pDX->m_bSaveAndValidate || std::fabs(ReadNumber(pDX->LastText())) < kAmountLimit) {
        return;
    }
    DDV_Refuse(pDX, Refusal(pDX,
                            QT_TRANSLATE_NOOP("NumberCheck",
                                              "%1 holds \"%2\", which is more than the report can "
                                              "print. An amount must stay below %3."),
                            boxName, kAmountLimitText));
}
