// A news-feed list as the game-variables reply carries it.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "plugins/foundation/Debug.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "services/NativeLog.h"

using KVPlugins::GameVariables::GameVariableAPI;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    auto feeds = nlohmann::json::parse(data, data + size, nullptr, false);
    if (feeds.is_discarded()) return 0;
    // The input becomes the newsFeeds member of a wrapping object, so the parser can meet any JSON
    // type there and not just an array; each entry of a list it returns is then written as text.
    if (auto list = GameVariableAPI::ParseNewsFeedsFromJSON({{"newsFeeds", feeds}}))
        for (const auto& entry : *list) (void)entry->ToString();
    return 0;
}
