#pragma once

#include "model/trip/trip_host.h"

#include <iosfwd>

// The trip's user interface on the command line: there is always an active
// view, warnings go to standard error, and there is no title dialog.
class CliHost : public CTripHost {
public:
    explicit CliHost(std::ostream& err) : m_err(err) {}

    bool HasActiveView() const override { return true; }
    void ShowWarning(const std::string& text) override;
    void InvalidateActiveView() override {}
    void ShowTitleDialog() override {}

private:
    std::ostream& m_err;
};
