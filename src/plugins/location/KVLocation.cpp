#include "plugins/location/KVLocation.h"

namespace KVPlugins {

std::string KVLocation::ToString() const {
    return KVJsonHelper::Serialize(*this).value_or("");
}

std::optional<KVLocation> KVLocation::FromJson(const std::string& text) {
    return KVJsonHelper::Deserialize<KVLocation>(text);
}

}  // namespace KVPlugins
