/*
 * Formats an integer rectangle as text.
 */
#include "engine/math/RectInt.h"

#include <cstdio>

namespace engine {

std::string RectInt::ToString() const {
    char buffer[80];
    // Four ints of up to 11 characters plus 25 of labels fit the buffer.
    std::snprintf(buffer, sizeof buffer, "(x:%d, y:%d, width:%d, height:%d)", x, y, width, height);
    return buffer;
}

}  // namespace engine
