// The advert mediation document as the content server sends it, and the look-ups the adverts make of it.
#include "FuzzSupport.h"
#include "engagement/AdMediationConfig.h"
#include "plugins/foundation/Debug.h"
#include "services/NativeLog.h"

using KVPlugins::AdMediation::AdMediationConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    auto config = AdMediationConfig::Parse(fuzzsupport::Text(data, size));
    if (!config) return 0;
    (void)config->GetPlacementInfo("main_menu");
    (void)config->GetPlacementInfo("");
    return 0;
}
