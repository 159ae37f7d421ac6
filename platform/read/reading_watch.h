#pragma once

#include <functional>

// How a reading that may take seconds (text recognition of a photo) reports
// how far it is and learns that it is no longer wanted. Both are called on
// the reading's own thread; either may be empty.
struct ReadingWatch {
    std::function<void(int percent)> progress; // 0 to 100
    std::function<bool()> stopped;             // true: stop as soon as may be

    void Report(int percent) const {
        if (progress) {
            progress(percent);
        }
    }
    bool Stopped() const { return stopped && stopped(); }
};
