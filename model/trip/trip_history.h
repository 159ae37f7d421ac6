#pragma once

#include <memory>
#include <string>

class CTripChange;

// The trip's undo steps, as the trip sees them. The program keeps them on the
// trip's undo stack; kelvora-cli and most tests keep none, and the trip then
// changes as before without any step.
class CTripHistory {
public:
    virtual ~CTripHistory() = default;

    // A change already made to the trip becomes the next step to undo; text
    // (UTF-8) names it in the Edit menu: "Delete Meals record 03/05/96".
    virtual void Add(const std::string& text, std::unique_ptr<CTripChange> change) = 0;
    // The trip now holds what its file holds (it was just saved): undoing or
    // redoing back to this state clears the modified mark.
    virtual void MarkClean() = 0;
    // Forgets every step (a new trip, or one read from its file) and marks
    // the trip clean; returns whether there were steps to forget.
    virtual bool Reset() = 0;
};
