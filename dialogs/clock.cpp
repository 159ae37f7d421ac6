/*
 * Serves the local time from Qt's QTime through the CClock interface, as one shared object made on
 * first use.
 */
#include "dialogs/clock.h"

#include <QThread>
#include <QTime>

namespace {

class CSystemClock : public CClock {
public:
    TimeOfDay Now() override {
        const QTime t = QTime::currentTime();
        return TimeOfDay{t.hour(), t.minute(), t.second()};
    }
    void Pause() override { QThread::msleep(2); }
};

} // namespace

CClock& SystemClock() {
    static CSystemClock clock;
    return clock;
}
