#pragma once
#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

/// An object's JSON text, as KVJsonHelper::Serialize writes it.
class KVJsonExtensions {
public:
    template <class T>
    static std::optional<std::string> SerializeToJson(const T& obj) {
        return KVJsonHelper::Serialize(obj);
    }
};

}  // namespace KVPlugins
