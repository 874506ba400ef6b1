#include "plugins/services/KVStringExtension.h"

#include <zlib.h>

#include "plugins/foundation/Debug.h"
#include "plugins/services/CryptoUtil.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

std::optional<std::string> KVStringExtension::CompressToString(const std::optional<std::string>& data) {
    if (IsNullOrEmpty(data)) return std::nullopt;
    uLongf size = compressBound(static_cast<uLong>(data->size()));
    std::string out(size, '\0');
    int rc =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data->data()),
                  static_cast<uLong>(data->size()), Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK) {
        Debug::LogException(std::string("compression failed: ") + zError(rc));
        return std::nullopt;
    }
    out.resize(size);
    return CryptoUtil::ToBase64(out);
}

std::optional<std::string> KVStringExtension::DecompressToString(
    const std::optional<std::string>& compressedBase64String) {
    if (IsNullOrEmpty(compressedBase64String)) return std::nullopt;
    auto bytes = CryptoUtil::FromBase64(*compressedBase64String);
    if (!bytes) {
        Debug::LogException("The input is not a valid Base-64 string.");
        return std::nullopt;
    }
    return Utilities::Util::DecompressToString(Utilities::Bytes(bytes->begin(), bytes->end()));
}

}  // namespace KVPlugins
