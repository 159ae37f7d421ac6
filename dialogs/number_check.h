#pragma once

#include <string>

class CDataExchange;

// Refuses, when the dialog is read, an amount or rate that does not read whole
// as a number ("18,90", "12 EUR"): the message names the box (boxName, as in
// "The Amount box") and asks for a point for decimals, like example. Blanks
// around the number, and a box with nothing but blanks, are allowed.
void DDV_Number(CDataExchange* pDX, const std::string& boxName, const std::string& example);
