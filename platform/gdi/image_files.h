#pragma once

#include "platform/gdi/image_source.h"

#include <memory>
#include <string>

class QPdfDocument;

// A picture file in any format Qt reads (JPEG, PNG, BMP, GIF, ...). Only its
// header is read until it is drawn; then it is decoded straight at the size
// asked for, turned upright as the camera recorded it.
class CImageFile : public CImageSource {
public:
    explicit CImageFile(std::string path); // UTF-8
    CSize GetSize() override;
    QImage Render(CSize size) override;

private:
    std::string m_path;
};

// A PDF file, each of whose pages can be drawn as a picture.
class CPdfFile {
public:
    explicit CPdfFile(const std::string& path); // UTF-8
    ~CPdfFile();
    CPdfFile(const CPdfFile&) = delete;
    CPdfFile& operator=(const CPdfFile&) = delete;

    // 0 when the file cannot be read as a PDF.
    int PageCount() const;
    // Page index (from 0); it stays valid as long as this file.
    std::unique_ptr<CImageSource> Page(int index);

private:
    std::unique_ptr<QPdfDocument> m_document;
    bool m_open = false;
};
