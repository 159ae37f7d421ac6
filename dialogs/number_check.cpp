#include "dialogs/number_check.h"

#include "model/text/cp1252.h"
#include "model/text/locale_number.h"
#include "model/trip/convert.h"
#include "platform/dialog/ddx.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// The marks of the language the program follows. Thousands may be grouped
// by blanks too, as French writes them, whatever the language's own mark.
NumberMarks UserNumberMarks() {
    const QLocale locale;
    NumberMarks marks;
    if (locale.decimalPoint() != QStringLiteral(",")) {
        return marks;
    }
    marks.decimal = ',';
    marks.groups = " \xA0.";
    return marks;
}

// A message about the box's text: %1 the box's name, %2 its text, %3 more.
std::string Refusal(CDataExchange* pDX, const char* pattern, const std::string& boxName,
                    const std::string& more = {}) {
    return QCoreApplication::translate("NumberCheck", pattern)
        .arg(QString::fromStdString(boxName), QString::fromStdString(Cp1252ToUtf8(pDX->LastText())),
             QString::fromStdString(more))
        .toStdString();
}

// A number of the file's form written with the language's decimal mark.
std::string LanguageForm(std::string number, char decimal) {
    for (char& c : number) {
        if (c == '.') {
            c = decimal;
        }
    }
    return number;
}

} // namespace

void DDX_Number(CDataExchange* pDX, int id, std::string& value, const std::string& boxName) {
    DDX_Text(pDX, id, value);
    if (!pDX->m_bSaveAndValidate || pDX->LastUntouched()) {
        return;
    }
    const NumberMarks marks = UserNumberMarks();
    const TypedNumber typed = ReadTypedNumber(pDX->LastText(), marks);
    switch (typed.reading) {
    case TypedNumber::Reading::AsTyped:
        return;
    case TypedNumber::Reading::Converted:
        pDX->SetLastText(typed.text);
        pDX->Defer([&value, text = typed.text] { value = text; });
        return;
    case TypedNumber::Reading::TwoWays: {
        const std::string asLanguage = TypedNumberInFileForm(pDX->LastText(), marks).value_or("");
        DDV_Refuse(pDX,
                   QCoreApplication::translate(
                       "NumberCheck",
                       "%1 holds \"%2\", which could mean %3 or %4. Write it without the "
                       "point that groups thousands, or with a comma for decimals.")
                       .arg(QString::fromStdString(boxName),
                            QString::fromStdString(Cp1252ToUtf8(pDX->LastText())),
                            QString::fromStdString(asLanguage),
                            QString::fromStdString(LanguageForm(pDX->LastText(), marks.decimal)))
                       .toStdString());
    }
    }
}

std::string NumberAsStored(const std::string& typed) {
    const TypedNumber read = ReadTypedNumber(typed, UserNumberMarks());
    return read.reading == TypedNumber::Reading::Converted ? read.text : typed;
}

void DDV_Number(CDataExchange* pDX, const std::string& boxName, const std::string& example) {
    if (!pDX->m_bSaveAndValidate || ReadsWholeAsNumber(pDX->LastText())) {
        return;
    }
    if (UserNumberMarks().decimal == ',') {
        DDV_Refuse(pDX, Refusal(pDX,
                                QT_TRANSLATE_NOOP("NumberCheck",
                                                  "%1 holds \"%2\", which is not a number. Use a "
                                                  "comma for decimals, with no currency signs or "
                                                  "letters: for example %3."),
                                boxName, LanguageForm(example, ',')));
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
