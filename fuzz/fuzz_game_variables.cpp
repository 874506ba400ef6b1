// A game-variables document: the server's reply (ciphered) and its plain text through the schema reader.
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
    (void)GameVariableAPI::ReadReply(KVPlugins::Utilities::Bytes(data, data + size));
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!doc.is_object()) return 0;
    if (auto schema = GameVariableAPI::ParseJSONData(doc, false))
        (void)schema->GetVariableValue("Default_GrindCurrency");
    return 0;
}
