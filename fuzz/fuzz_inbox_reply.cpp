// The inbox service's reply once deciphered, and the saved local reward list.
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engagement/inbox/ServerResponseData.h"
#include "plugins/foundation/Debug.h"
#include "services/NativeLog.h"

using KVPlugins::InboxSystem::Reward;
using KVPlugins::InboxSystem::ServerResponseData;

// Runs the same text down two separate paths: first as a whole reply, which is sorted, read,
// written out and parsed again, and then as a bare array of rewards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto reply = ServerResponseData::Parse(text)) {
        reply->SortRewadList();
        (void)reply->IsSuccess();
        for (auto& r : reply->rewardsList) {
            (void)r->RewardName();
            (void)r->Description();
        }
        (void)ServerResponseData::Parse(reply->ToJson().dump());
    }
    auto list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_array()) {
        // The try encloses the whole loop, so the first entry that throws ends the walk over the
        // rest; a standard exception is an accepted outcome here, not a failure.
        try {
            for (const auto& r : list) (void)Reward::FromJson(r)->ToJson().dump();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
