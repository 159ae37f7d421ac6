/*
 * Searches the texts a drawing recorded and assembles the device contexts that record them.
 * MakeScreenDC and MakePrintDC describe a device and pass it to Make, which adds an image and
 * painter on request and attaches the recorder. A test then draws through dc, queries recorder and
 * calls Finish before reading the image.
 */
#include "tests/gui/support_recording_dc.h"

#include <cmath>

void RecordingDC::Clear() {
    texts.clear();
    fills.clear();
    lines.clear();
}

// The pointer refers into texts, so further drawing or Clear can invalidate it.
const CDCRecorder::Text* RecordingDC::Find(const std::string& text) const {
    for (const Text& t : texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

std::vector<const CDCRecorder::Text*> RecordingDC::FindAll(const std::string& text) const {
    std::vector<const Text*> found;
    for (const Text& t : texts) {
        if (t.text == text) {
            found.push_back(&t);
        }
    }
    return found;
}

const CDCRecorder::Text* RecordingDC::FindStartingWith(const std::string& prefix) const {
    for (const Text& t : texts) {
        // A text shorter than prefix compares unequal, while an empty prefix matches the first
        // text recorded.
        if (t.text.compare(0, prefix.size(), prefix) == 0) {
            return &t;
        }
    }
    return nullptr;
}

std::string RecordingDC::Dump() const {
    std::string out;
    for (const Text& t : texts) {
        out += "(" + std::to_string(t.x) + "," + std::to_string(t.y) + " a" +
               std::to_string(t.align) + ") \"" + t.text + "\"\n";
    }
    return out;
}

const QImage& TestDC::Finish() {
    // Without an image there is no painter, and the null image is returned. A second call finds
    // the painter inactive and does nothing.
    if (painter && painter->isActive()) {
        painter->end();
    }
    return image;
}

namespace {

std::unique_ptr<TestDC> Make(const DeviceInfo& device, bool withImage) {
    auto t = std::make_unique<TestDC>();
    t->device = device;
    if (withImage) {
        t->image = QImage(device.horzRes, device.vertRes, QImage::Format_RGB32);
        // Qt wants dots per metre and an inch is 0.0254 m, so 96 dpi becomes 3780.
        t->image.setDotsPerMeterX(static_cast<int>(std::lround(device.logPixelsX / 0.0254)));
        t->image.setDotsPerMeterY(static_cast<int>(std::lround(device.logPixelsY / 0.0254)));
        t->image.fill(Qt::white);
        t->painter = std::make_unique<QPainter>(&t->image);
    }
    t->dc = std::make_unique<CDC>(t->painter.get(), device);
    // The recorder is a member of the heap-allocated TestDC, so its address holds when the
    // unique_ptr is moved.
    t->dc->SetRecorder(&t->recorder);
    return t;
}

} // namespace

std::unique_ptr<TestDC> MakeScreenDC(int horzRes, int vertRes, int dpi, bool withImage) {
    DeviceInfo device;
    device.horzRes = horzRes;
    device.vertRes = vertRes;
    device.logPixelsX = dpi;
    device.logPixelsY = dpi;
    device.printing = false;
    return Make(device, withImage);
}

DeviceInfo PrintDevice(int dpi, double widthInches, double heightInches) {
    DeviceInfo device;
    // 7.5 inches at 600 dpi give 4500 pixels.
    device.horzRes = static_cast<int>(std::lround(widthInches * dpi));
    device.vertRes = static_cast<int>(std::lround(heightInches * dpi));
    device.logPixelsX = dpi;
    device.logPixelsY = dpi;
    device.printing = true;
    return device;
}

std::unique_ptr<TestDC> MakePrintDC(int dpi, double widthInches, double heightInches,
                                    bool withImage) {
    auto t = Make(PrintDevice(dpi, widthInches, heightInches), withImage);
    t->dc->SetMapMode(MM_LOENGLISH);
    return t;
}
