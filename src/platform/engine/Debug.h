#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

/// The engine's log: every line goes to the installed sink (stderr by default).
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    /// Replaces the sink; an empty sink restores the default. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
