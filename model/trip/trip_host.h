#pragma once

#include <string>

// What the trip needs from the user interface around it. The program's main
// frame provides one; tests and kelvora-cli provide their own.
class CTripHost {
public:
    virtual ~CTripHost() = default;

    // The recalculation does nothing while no trip window is active.
    virtual bool HasActiveView() const = 0;
    // A message box owned by the active view with caption "WARNING" and OK.
    virtual void ShowWarning(const std::string& text) = 0;
    // Marks the whole active view for redrawing, erasing its background.
    virtual void InvalidateActiveView() = 0;
    // The start-up title dialog that every new trip shows.
    virtual void ShowTitleDialog() = 0;
    // A passing note in the status bar, where the user interface has one.
    virtual void ShowStatus(const std::string& /*text*/) {}
    // Moves the file at path (UTF-8) to the desktop's trash; false where the
    // trash cannot take it. Without a desktop nothing moves.
    virtual bool MoveToTrash(const std::string& /*path*/) { return false; }
    // Asks question (UTF-8) with Yes and No, No the default: true for Yes.
    // Without a user to ask the answer is No.
    virtual bool ConfirmNoDefault(const std::string& /*question*/) { return false; }
};
