#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// Pages of other PDF files (receipts) placed onto the pages of a PDF as they
// are: each becomes a form XObject, so that its text, fonts and drawing stay
// as the original has them and cost their own size, not a picture's. Built
// with qpdf, whose headers build as C++17 only: this header holds nothing
// newer.
class CPdfPageImport {
public:
    // PDF points from the page's lower left corner, y up.
    struct Rect {
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;
    };

    CPdfPageImport();
    ~CPdfPageImport();
    CPdfPageImport(const CPdfPageImport&) = delete;
    CPdfPageImport& operator=(const CPdfPageImport&) = delete;

    // Takes page (from 0) of the PDF file at path (UTF-8) for the rectangle
    // at on page outputPage (from 0) of the PDF to come, scaled to fit it
    // with its proportions kept. False when the file cannot be read or has
    // no such page. Each file is read once, and not held open between reads.
    bool Add(unsigned outputPage, const std::string& path, int page, const Rect& at);
    bool Empty() const;

    // Reads the PDF file at input, places every page added on its page and
    // gives the result to write, a piece at a time (false stops it). Empty,
    // or why the pages could not be placed.
    std::string Write(const std::string& input,
                      const std::function<bool(const unsigned char*, std::size_t)>& write);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
