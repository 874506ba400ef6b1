#pragma once
#include <string>
#include <string_view>

namespace services {

/// The print entry of the maker's native plug-in library. On the desktop it stands in for the device log:
/// lines go to a log file when one is set, and to the engine log while echo is on (the default, so tests
/// and tools see every line). Any thread may call it.
class NativeLog {
public:
    static void Print(std::string_view line);
    /// Writes every later line to this file, started afresh (its folder is made); empty text stops writing.
    /// False when the file cannot be opened.
    static bool SetLogFile(const std::string& path);
    static void SetEcho(bool on);
};

}  // namespace services
