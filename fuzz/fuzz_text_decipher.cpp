// The text cipher's decipher under the built-in key and under every padding mode: bad text gives nothing.
#include "FuzzSupport.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/CryptoUtil.h"
#include "services/NativeLog.h"

using KVPlugins::CryptoUtil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    services::NativeLog::SetEcho(false);
    if (size == 0) return 0;
    const std::string text = fuzzsupport::Text(data + 1, size - 1);
    const auto mode = static_cast<CryptoUtil::PaddingMode>(1 + data[0] % 5);
    (void)CryptoUtil::DecryptData(text);
    (void)CryptoUtil::DecryptData(text, std::string(32, 'k'), std::string(16, 'v'), mode);
    (void)CryptoUtil::DecryptBytes(KVPlugins::Utilities::Bytes(text.begin(), text.end()));
    return 0;
}
