#pragma once

#include "model/receipts/receipt_reading.h"

#include <optional>
#include <string>

// The figures of an electronic invoice that a PDF carries inside it as XML
// (Factur-X, ZUGFeRD, XRechnung: the cross-industry invoice): the grand total,
// the issue date, the currency and the seller, exactly as the XML states them.
// Nothing when the file is no PDF or carries no such invoice.
std::optional<ReceiptProposal> ReadEInvoice(const std::string& path);

// The same figures from the invoice's XML itself.
std::optional<ReceiptProposal> ProposeFromInvoiceXml(const std::string& xml);
