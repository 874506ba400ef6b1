#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport {

/// Once per process: the engine's log silenced and every data folder pointed at a fresh temporary folder, so
/// an input never touches a real player's files; the folder goes at exit. Targets of the plug-ins silence
/// their logger too.
void Setup();

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzsupport
