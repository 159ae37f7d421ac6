#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The encodings a statement file may come in. Spreadsheets and banks write
// UTF-8 (often with a byte order mark), older ones windows-1252, and a few
// "Unicode text" as UTF-16 with a byte order mark.
enum class TextEncoding { Utf8, Windows1252, Utf16Le, Utf16Be };

// The encoding the bytes are most likely in: a byte order mark decides; else
// UTF-8 when the bytes are UTF-8 but for fewer bad bytes than good characters
// of more than one byte, windows-1252 otherwise.
TextEncoding GuessEncoding(std::span<const std::uint8_t> bytes);

// The bytes of UTF-8 text that are not UTF-8, which DecodeToUtf8 replaces;
// none for the other encodings.
std::size_t InvalidByteCount(std::span<const std::uint8_t> bytes, TextEncoding encoding);

// The bytes as UTF-8, without a byte order mark. A sequence that is not valid
// in the encoding becomes U+FFFD, so nothing is dropped unseen.
std::string DecodeToUtf8(std::span<const std::uint8_t> bytes, TextEncoding encoding);

// The name the program shows for an encoding, and the one kelvora-cli takes.
std::string_view EncodingName(TextEncoding encoding);
