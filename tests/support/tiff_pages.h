#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A TIFF file of several pages, as a scanner writes a receipt of several
// sheets: one uncompressed grey picture of width by height pixels a page,
// page i filled with greys[i]. Written by hand, since Qt's TIFF writer
// writes one page a file.
inline std::string TiffPages(int width, int height, const std::vector<std::uint8_t>& greys) {
    std::string out = "II*";
    out += '\0';
    const auto put16 = [&](unsigned v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    put32(8);
    const std::uint32_t pixels =
        static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height);
    constexpr unsigned kTags = 9;
    for (std::size_t page = 0; page < greys.size(); ++page) {
        const std::uint32_t ifd = static_cast<std::uint32_t>(out.size());
        const std::uint32_t data = ifd + 2 + kTags * 12 + 4;
        const std::uint32_t next = page + 1 < greys.size() ? data + pixels : 0;
        put16(kTags);
        const auto tag = [&](unsigned id, unsigned type, std::uint32_t value) {
            put16(id);
            put16(type);
            put32(1);
            if (type == 3) {
                put16(value);
                put16(0);
            } else {
                put32(value);
            }
        };
        tag(256, 4, static_cast<std::uint32_t>(width));  // width
        tag(257, 4, static_cast<std::uint32_t>(height)); // height
        tag(258, 3, 8);                                  // bits per sample
        tag(259, 3, 1);                                  // no compression
        tag(262, 3, 1);                                  // black is zero
        tag(273, 4, data);                               // where the pixels are
        tag(277, 3, 1);                                  // samples per pixel
        tag(278, 4, static_cast<std::uint32_t>(height)); // rows in the one strip
        tag(279, 4, pixels);                             // bytes of the strip
        put32(next);
        out.append(pixels, static_cast<char>(greys[page]));
    }
    return out;
}
