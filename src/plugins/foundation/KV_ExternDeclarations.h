#pragma once
#include <cstdint>
#include <string>

namespace KVPlugins {

/// The platform log by log type.
class KV_ExternDeclarations {
public:
    enum class LogType : std::int32_t { Normal = 0, Warning = 1, Error = 2, Max = 3 };
    /// Writes only in debug builds and never on iOS.
    static void NativeLog(const std::string& text, LogType type);
    static std::string GetBuildVersion() { return {}; }
};

}  // namespace KVPlugins
