#pragma once

#include <optional>

// Whether Caps Lock, Num Lock and Scroll Lock are on.
struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's lock lights, or nothing where the window system does not
// tell them (only the X Window System does).
std::optional<LockKeyState> QueryLockKeys();
