#include "dialogs/number_check.h"

#include "model/convert.h"
#include "model/cp1252.h"
#include "platform/dialog/ddx.h"

void DDV_Number(CDataExchange* pDX, const std::string& boxName, const std::string& example) {
    if (!pDX->m_bSaveAndValidate || ReadsWholeAsNumber(pDX->LastText())) {
        return;
    }
    DDV_Refuse(pDX, boxName + " holds \"" + Cp1252ToUtf8(pDX->LastText()) +
                        "\", which is not a number. Use a point for decimals, with no commas, "
                        "currency signs or letters: for example " +
                        example + ".");
}
