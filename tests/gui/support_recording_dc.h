#pragma once

#include "platform/gdi/dc.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

// Keeps everything a drawing did, in logical units, for tests that check a
// layout without looking at pixels.
class RecordingDC : public CDCRecorder {
public:
    std::vector<Text> texts;
    std::vector<Fill> fills;
    std::vector<Line> lines;

    void OnText(const Text& t) override { texts.push_back(t); }
    void OnFill(const Fill& f) override { fills.push_back(f); }
    void OnLine(const Line& l) override { lines.push_back(l); }
    void Clear();

    // The first text drawn that equals text exactly (windows-1252), or null.
    const Text* Find(const std::string& text) const;
    // Every text that equals text, in drawing order.
    std::vector<const Text*> FindAll(const std::string& text) const;
    // The first text that starts with prefix, or null.
    const Text* FindStartingWith(const std::string& prefix) const;
    // The texts in drawing order, for failure messages.
    std::string Dump() const;
};

// A device context for tests with a recorder attached, drawing into an image
// when it has one (and measuring only when it has none).
struct TestDC {
    DeviceInfo device;
    QImage image;
    std::unique_ptr<QPainter> painter;
    RecordingDC recorder;
    std::unique_ptr<CDC> dc;

    // Ends the painting so the image can be read.
    const QImage& Finish();
};

// The screen: HORZRES x VERTRES pixels at dpi, in MM_TEXT.
std::unique_ptr<TestDC> MakeScreenDC(int horzRes = 640, int vertRes = 480, int dpi = 96,
                                     bool withImage = true);
// A printer page whose printable area is widthInches x heightInches at dpi,
// already in MM_LOENGLISH as the views set it. Printing pages at 600 dpi are
// large, so an image is made only when asked for.
std::unique_ptr<TestDC> MakePrintDC(int dpi = 600, double widthInches = 7.5,
                                    double heightInches = 10.0, bool withImage = false);
// The same printable area as a DeviceInfo.
DeviceInfo PrintDevice(int dpi = 600, double widthInches = 7.5, double heightInches = 10.0);
