#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// A number for one language (text scale and padding of the letter-spacing settings).
struct LangItem {
    std::string language;
    float value = 0.0f;

    static auto JsonFields() {
        return std::make_tuple(JsonField("language", &LangItem::language),
                               JsonField("value", &LangItem::value));
    }
};
