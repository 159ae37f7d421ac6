#pragma once

#include <cstddef>
#include <cstdint>

// How much the program takes from files that come from outside: the JSON
// that kelvora-cli build reads, bank and card statements, and the receipts a
// printout carries or reads figures from. Each reader refuses what passes its
// limit before it spends the memory, and its message names the limit. (Trip
// files have their own bound, kMaxTripFileBytes in model/trip/trip_file.h.)

// kelvora-cli build: the JSON text, how deeply its arrays and objects nest,
// and how many values it holds. A trip's JSON nests four levels deep, and
// one with every record the file can hold has fewer than 250,000 values.
inline constexpr std::size_t kMaxJsonBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonValues = std::size_t{1} << 20;

// kelvora-cli import: a statement or rules file, read whole.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{256} << 20;

// A statement's row is a line or a few: anything longer or wider is no
// statement's, and is passed over without being held in memory (CsvCursor).
inline constexpr std::size_t kMaxCsvRowBytes = 64 * 1024;
inline constexpr std::size_t kMaxCsvColumns = 256;

// A PDF receipt: its size, what its streams unpack to, each stream (a page's
// content, a picture: an A4 page scanned at 600 dpi in colour is 100 MiB)
// and all of them together, and the pages a printout carries of it. Past the
// pages, one page says how many were left out.
inline constexpr std::uint64_t kMaxPdfStreamBytes = std::uint64_t{128} << 20;
inline constexpr std::uint64_t kMaxPdfFileBytes = std::uint64_t{512} << 20;
inline constexpr int kMaxReceiptPdfPages = 100;

// The XML an e-invoice's PDF carries is a few dozen kilobytes; an attachment
// that inflates past this is not one, and is not inflated further.
inline constexpr std::size_t kMaxInvoiceXmlBytes = std::size_t{4} << 20;

// A picture, in a receipt file of its own or in a PDF, at four bytes a pixel
// (8192 by 8192 pixels); a larger one is refused as unreadable.
inline constexpr std::size_t kMaxImageBytes = std::size_t{256} << 20;
