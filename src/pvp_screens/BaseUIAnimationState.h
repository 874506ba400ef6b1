/*
 * Tells whether a part's animation last played in, out or neither.
 */
#pragma once

enum class BaseUIAnimationState { NONE = 0, ENTRY = 1, EXIT = 2 };
