#include "platform/frame/frame_host.h"

namespace {

CFrameHost* g_host = nullptr;

} // namespace

void SetFrameHost(CFrameHost* host) {
    g_host = host;
}

CFrameHost* GetFrameHost() {
    return g_host;
}
