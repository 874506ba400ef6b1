#include "backend/NumberText.h"

#include <charconv>

namespace Kestrune {

namespace {
template <class T>
std::string Shortest(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}
}  // namespace

std::string DecimalText(double value) {
    return Shortest(value);
}

std::string DecimalText(float value) {
    return Shortest(value);
}

}  // namespace Kestrune
