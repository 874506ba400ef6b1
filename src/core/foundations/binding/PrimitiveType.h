#pragma once
#include <cstdint>

namespace RuntarEngine::ControlSystem {

/// What a `ReferenceProperty` holds: a member reference (`OBJECT`) or a constant of that kind.
enum class PrimitiveType : std::int32_t { OBJECT = 0, BOOL = 1, INT = 2, FLOAT = 3, STRING = 4 };

}  // namespace RuntarEngine::ControlSystem
