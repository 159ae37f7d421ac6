#pragma once

#include "model/trip/trip_host.h"

#include <string>
#include <vector>

// Records what the trip asks of its user interface.
class FakeHost : public CTripHost {
public:
    bool HasActiveView() const override { return activeView; }
    void ShowWarning(const std::string& text) override { warnings.push_back(text); }
    void InvalidateActiveView() override { ++invalidations; }
    void ShowTitleDialog() override { ++titleDialogs; }
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }

    bool activeView = true;
    std::vector<std::string> warnings;
    std::vector<std::string> statuses;
    int invalidations = 0;
    int titleDialogs = 0;
};
