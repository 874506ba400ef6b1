// The redeem service's reply once deciphered, applied to an attempt's record.
#include <string>

#include "FuzzSupport.h"
#include "engagement/redeem/ReedemReward.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/CryptoUtil.h"
#include "services/NativeLog.h"

using KVPlugins::CryptoUtil;
using KVPlugins::ReedemRewardAPI::ReedemReward;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    // A static initialiser runs once per process, so the key and IV are in place before the first
    // encryption and stay set for later runs.
    static const bool keyed = [] {
        CryptoUtil::SetBuiltInKeyAndIV(std::string(32, 'k'), std::string(16, 'v'));
        return true;
    }();
    (void)keyed;
    const std::string text = fuzzsupport::Text(data, size);
    ReedemReward attempt("FUZZ");
    attempt.ParseServerResponse(text);  // as sent: not enciphered
    // The same attempt then takes the text enciphered, so this parse works on a record the first
    // may have changed; it is skipped when encryption gives nothing.
    if (auto cipher = CryptoUtil::EncryptData(text)) attempt.ParseServerResponse(*cipher);
    (void)attempt.result.ToString();
    return 0;
}
