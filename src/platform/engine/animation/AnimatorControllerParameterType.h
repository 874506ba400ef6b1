/*
 * Animator parameter kinds, numbered explicitly with gaps, so unfit as array indices.
 */
#pragma once

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

}  // namespace engine
