#pragma once
#include <string_view>

namespace services {

/// The print entry of the maker's native plug-in library: on the desktop, one line to the engine log at
/// information level. Any thread may call it.
class NativeLog {
public:
    static void Print(std::string_view line);
};

}  // namespace services
