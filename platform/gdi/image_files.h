#pragma once

#include "platform/gdi/image_source.h"

#include <memory>
#include <string>

class QPdfDocument;

// A picture file in any format Qt reads (JPEG, PNG, BMP, GIF, TIFF, ...), or
// page (from 0) of a TIFF file of several. Only its header is read until it
// is drawn; then it is decoded straight at the size asked for, turned upright
// as the camera recorded it.
class CImageFile : public CImageSource {
public:
    explicit CImageFile(std::string path, int page = 0); // UTF-8
    CSize GetSize() override;
    QImage Render(CSize size) override;

private:
    std::string m_path;
    int m_page;
};

// The pages of a TIFF file at path (UTF-8), which a scanner may fill with a
// receipt of several; 1 for any other picture (the frames of an animation
// are no pages), 0 when the file cannot be read as a TIFF file.
int ImagePageCount(const std::string& path);

// Which limit of model/input_limits.h the PDF file at path (UTF-8) passes
// (PdfLimitProblem), read through a mapping of the file; empty when it passes
// none or cannot be read.
std::string PdfFileLimitProblem(const std::string& path);

// A PDF file, each of whose pages can be drawn as a picture. A file past the
// limits of model/input_limits.h is not given to the PDF library at all.
class CPdfFile {
public:
    explicit CPdfFile(const std::string& path); // UTF-8
    ~CPdfFile();
    CPdfFile(const CPdfFile&) = delete;
    CPdfFile& operator=(const CPdfFile&) = delete;

    // 0 when the file cannot be read as a PDF.
    int PageCount() const;
    // Which limit the file passes ("it unpacks to more than 512 MiB"); empty
    // when it passes none.
    const std::string& LimitProblem() const { return m_limitProblem; }
    // Page index (from 0); it stays valid as long as this file.
    std::unique_ptr<CImageSource> Page(int index);

private:
    std::unique_ptr<QPdfDocument> m_document;
    bool m_open = false;
    std::string m_limitProblem;
};
