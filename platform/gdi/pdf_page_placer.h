#pragma once

#include <string>

class QRectF;

// A PDF file being written that takes the pages of other PDF files as they
// are (their text and drawing kept, not a picture of them), placed after the
// drawing has finished. The device context of such a file hands it the PDF
// receipts' pages (CDC::PlacePdfPage); other devices have none, and draw them
// as pictures.
class CPdfPagePlacer {
public:
    virtual ~CPdfPagePlacer() = default;
    // Takes page (from 0) of the PDF file at path (UTF-8) for deviceRect, in
    // device pixels of the page being drawn; false when it cannot place that
    // page, which is then drawn as a picture.
    virtual bool Place(const QRectF& deviceRect, const std::string& path, int page) = 0;
};
