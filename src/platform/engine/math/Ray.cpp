/*
 * Formats a ray as text by joining the strings of its two vectors.
 */
#include "engine/math/Ray.h"

namespace engine {

std::string Ray::ToString() const {
    return std::string("Origin: ").append(origin.ToString()).append(", Dir: ").append(direction.ToString());
}

}  // namespace engine
