#pragma once

#include <string>

class CDataExchange;

// Amount or rate box: a text box whose number may be typed as the user's
// language writes numbers. Under a language with a decimal comma ("18,90",
// "1.234,56", "1 234,56") what is typed is stored as the trip file stores
// numbers ("18.90"); what the box was shown, and a number typed with the
// point, is kept as it stands; a text that means one number in the language
// and another in the file ("1.234") is refused until the user writes it
// unmistakably. Under a language with a decimal point it is DDX_Text.
void DDX_Number(CDataExchange* pDX, int id, std::string& value, const std::string& boxName);
// What DDX_Number stores of a typed number, for figures shown while typing:
// the text as it stands unless the user's language writes it otherwise.
std::string NumberAsStored(const std::string& typed);

// Refuses, when the dialog is read, an amount or rate that does not read whole
// as a number ("18,90" under English, "12 EUR"): the message names the box
// (boxName, as in "The Amount box") and asks for decimals written as the
// user's language writes them, like example (written with a point). Blanks
// around the number, and a box with nothing but blanks, are allowed.
void DDV_Number(CDataExchange* pDX, const std::string& boxName, const std::string& example);
// Refuses a rate below zero: every amount in its currency would turn negative.
// Zero stays allowed, as the mark of a currency not in use.
void DDV_NotNegative(CDataExchange* pDX, const std::string& boxName);
// The largest amount the report's columns print: amounts, and what they make
// in the base currency, stay below it.
inline constexpr double kAmountLimit = 1e12;
inline const std::string kAmountLimitText = "1000000000000";
// Refuses an amount whose size reaches kAmountLimit.
void DDV_AmountInRange(CDataExchange* pDX, const std::string& boxName);
