#pragma once
#include <memory>
#include <type_traits>

#include "core/persistence/JsonRecord.h"

/// Deep copies. A JSON record is copied through its JSON form, so nested records and lists are fresh
/// objects; any other type is copied by its copy constructor.
class ObjectCopier {
public:
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        return Clone(source.get());
    }
    template <class T>
    static std::shared_ptr<T> Clone(const T* source) {
        static_assert(JsonRecord::Record<T> || std::is_copy_constructible_v<T>,
                      "The type must be serializable.");
        if (!source) return nullptr;
        if constexpr (JsonRecord::Record<T>) {
            auto copy = std::make_shared<T>();
            JsonRecord::Read(JsonRecord::Write(*source), *copy);
            return copy;
        } else {
            return std::make_shared<T>(*source);
        }
    }
};
