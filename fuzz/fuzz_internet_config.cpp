// The connectivity configuration a server hands out.
#include "FuzzSupport.h"
#include "plugins/foundation/Debug.h"
#include "plugins/internet/KVInternetConfigData.h"
#include "services/NativeLog.h"

using KVPlugins::Internet::KVInternetConfigData;

// Reads the input as one configuration and, when that yields an object, asks it for its first
// server; text that yields none ends the run normally.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    if (auto config = KVInternetConfigData::FromJson(fuzzsupport::Text(data, size)))
        (void)config->GetFirstServer();
    return 0;
}
