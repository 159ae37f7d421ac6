#pragma once

#include "model/trip/trip_host.h"

// What the trips of the running program talk to: the main frame's active
// window, message boxes and the title dialog.
class CKelvoraTripHost : public CTripHost {
public:
    bool HasActiveView() const override;
    void ShowWarning(const std::string& text) override;
    void InvalidateActiveView() override;
    void ShowTitleDialog() override;
    void ShowStatus(const std::string& text) override;
    bool MoveToTrash(const std::string& path) override;
    bool ConfirmNoDefault(const std::string& question) override;
};
