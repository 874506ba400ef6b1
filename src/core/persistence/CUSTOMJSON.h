#pragma once
#include <memory>
#include <string>

#include "core/persistence/DataSaveUtility.h"

/// JSON conversion of records; the game's own JSON goes through DataSaveUtility.
class CUSTOMJSON {
public:
    enum class useJSONTYPE { EngineSerializer = 0, JsonReaderWriter = 1 };
    static inline useJSONTYPE useType = useJSONTYPE::EngineSerializer;

    template <class T>
    static std::string ToJson(const T& value) {
        return DataSaveUtility::ToJson(value);
    }
    template <class T>
    static std::shared_ptr<T> FromJson(const std::string& json) {
        return DataSaveUtility::Create<T>(json);
    }
};
