#pragma once

#include "platform/gdi/gdi_types.h"

#include <QImage>

// A picture a device context draws scaled into a rectangle (CDC::StretchImage).
// It is decoded only when drawn, and at the size the output needs, so that a
// large photo never costs more memory than its place on the page.
class CImageSource {
public:
    virtual ~CImageSource() = default;
    // Its own size in pixels, for keeping its proportions; empty when it
    // cannot be read.
    virtual CSize GetSize() = 0;
    // The picture at about size pixels; a null image when it cannot be read.
    virtual QImage Render(CSize size) = 0;
};
