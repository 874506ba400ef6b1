#pragma once
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace KVPlugins::InboxSystem {

/// Reads one member of a reply object into `out`; a missing or null member keeps it. Throws on a member
/// of the wrong type, and on a fractional number that does not fit the whole-number field.
template <class T>
void ReadMember(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (it->is_number_float()) {
            const double d = it->get<double>();
            if (!(d > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
                  d < static_cast<double>(std::numeric_limits<T>::max())))
                throw std::out_of_range(std::string(key) + " is out of range");
        }
    }
    it->get_to(out);
}

}  // namespace KVPlugins::InboxSystem
