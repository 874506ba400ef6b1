// A game-variables document: the server's reply (ciphered) and its plain text through the schema reader;
// and the same bytes as a content file's body is read: inflated, and deciphered then inflated, within a
// bound.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/services/CryptoUtil.h"
#include "services/NativeLog.h"

using KVPlugins::GameVariables::GameVariableAPI;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    const KVPlugins::Utilities::Bytes bytes(data, data + size);
    (void)GameVariableAPI::ReadReply(bytes);
    // A bound of a megabyte keeps each run quick; the bound's own logic is what is exercised.
    constexpr std::size_t kFuzzGameVariablesInflateBound = std::size_t{1} << 20;
    bool over = false;
    (void)KVPlugins::Utilities::Util::DecompressBytes(bytes, kFuzzGameVariablesInflateBound, &over);
    if (auto plain = KVPlugins::CryptoUtil::DecryptBytes(bytes))
        (void)KVPlugins::Utilities::Util::DecompressBytes(plain, kFuzzGameVariablesInflateBound, &over);
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!doc.is_object()) return 0;
    if (auto schema = GameVariableAPI::ParseJSONData(doc, false))
        (void)schema->GetVariableValue("Default_GrindCurrency");
    return 0;
}
