#pragma once

class CKelvoraDoc;

// File > Import Transactions...: asks for a CSV statement, shows it in the
// import dialog and adds the transactions the user keeps, then recalculates
// as every Data command does.
void ImportTransactions(CKelvoraDoc& doc);

// File > Export as CSV...: writes the trip's transactions into a CSV file,
// UTF-8 with a byte order mark, or windows-1252 when that kind is chosen.
void ExportCsv(const CKelvoraDoc& doc);
