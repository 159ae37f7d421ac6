#pragma once

// The local time of day, read through an interface so that tests need not wait.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class CClock {
public:
    virtual ~CClock() = default;
    virtual TimeOfDay Now() = 0;
    // The wait between two readings.
    virtual void Pause() = 0;
};

// The system's clock; its pause is about two milliseconds.
CClock& SystemClock();
