#pragma once
#include "services/HttpClient.h"

namespace KVPlugins {

/// One download handle waiting in the plug-in host's clean-up list.
struct WWWInfo {
    services::HttpHandle www;
    bool isDisposed = false;
    void Dispose() {
        www.Cancel();
        isDisposed = true;
    }
};

}  // namespace KVPlugins
