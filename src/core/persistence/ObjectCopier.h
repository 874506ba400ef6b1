#pragma once
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>

#include "core/persistence/JsonRecord.h"

/// Deep copies. A JSON record is copied as its JSON form would read back, so nested records and lists are
/// fresh objects; any other type is copied by its copy constructor.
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
            CopyAsJson(*source, *copy, "");
            return copy;
        } else {
            return std::make_shared<T>(*source);
        }
    }

    /// `to` as `JsonRecord::Read(JsonRecord::Write(from), to, name)` leaves it, member by member without
    /// the JSON document in between: shared records are read into the target's own, a non-finite number
    /// keeps the target's value with the same logged line, and types of their own JSON form go through it.
    template <class T>
    static void CopyAsJson(const T& from, T& to, const char* name) {
        using namespace JsonRecord;
        if constexpr (Record<T>) {
            // Two members of one name would both read the last one written: only the document does that.
            static const bool distinct =
                std::apply([](const auto&... f) { return Distinct({f.name...}); }, T::JsonFields());
            if (!distinct) return Read(Write(from), to, name);
            std::apply([&](const auto&... f) { (CopyAsJson(from.*(f.member), to.*(f.member), f.name), ...); },
                       T::JsonFields());
            if constexpr (requires { to.OnAfterJsonRead(); }) to.OnAfterJsonRead();
        } else if constexpr (IsShared<T>::value || IsOptional<T>::value) {
            if (!from) return to.reset();
            if constexpr (IsShared<T>::value) {
                auto fresh = to ? to : std::make_shared<typename T::element_type>();
                CopyAsJson(*from, *fresh, name);
                to = fresh;
            } else {
                typename T::value_type v{};
                CopyAsJson(*from, v, name);
                to = std::move(v);
            }
        } else if constexpr (IsVector<T>::value) {
            T fresh;
            fresh.reserve(from.size());
            for (const auto& e : from) {
                typename T::value_type v{};
                CopyAsJson<typename T::value_type>(e, v, name);
                fresh.push_back(std::move(v));
            }
            to = std::move(fresh);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_enum_v<T> || std::is_integral_v<T>) {
            to = from;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (!std::isfinite(from)) return ReportOutOfRange(name, nlohmann::json(from));
            to = from;
        } else {
            to = nlohmann::json(from).template get<T>();
        }
    }

private:
    static bool Distinct(std::initializer_list<const char*> names) {
        for (auto a = names.begin(); a != names.end(); ++a)
            for (auto b = a + 1; b != names.end(); ++b)
                if (std::strcmp(*a, *b) == 0) return false;
        return true;
    }
};
