#include "platform/frame/lock_keys.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

std::optional<LockKeyState> QueryLockKeys() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return std::nullopt;
    }
    unsigned lights = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &lights) != Success) {
        return std::nullopt;
    }
    // The core keyboard's lights in their usual order.
    return LockKeyState{(lights & 1u) != 0, (lights & 2u) != 0, (lights & 4u) != 0};
}
