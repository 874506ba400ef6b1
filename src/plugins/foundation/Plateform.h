/*
 * Defines the plug-ins' platform type with fixed numeric values and a function giving the name of
 * each; None and numbers outside the list both come out as "None".
 */
#pragma once
#include <cstdint>
#include <string>

namespace KVPlugins {

/// The plug-ins' platform.
enum class Plateform : std::int32_t { None = 0, Android = 1, IOS = 2, Amazon = 3, TVOS_IOS = 4, TIZEN = 5 };

inline std::string PlateformName(Plateform p) {
    switch (p) {
        case Plateform::Android:
            return "Android";
        case Plateform::IOS:
            return "IOS";
        case Plateform::Amazon:
            return "Amazon";
        case Plateform::TVOS_IOS:
            return "TVOS_IOS";
        case Plateform::TIZEN:
            return "TIZEN";
        default:
            return "None";
    }
}

}  // namespace KVPlugins
