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
    /// Writes one line; a line longer than `kMaxLineLength` is cut there and says how much was left out,
    /// so a value echoed from content or a reply never floods the output.
    static void Write(LogType type, std::string_view message);
    static constexpr std::size_t kMaxLineLength = 4096;

    /// Replaces the sink; an empty sink restores the default. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
