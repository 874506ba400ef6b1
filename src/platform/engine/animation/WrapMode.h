#pragma once

namespace engine {

/// What a curve or clip does outside its keys.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace engine
