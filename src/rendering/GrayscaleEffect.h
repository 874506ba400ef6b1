#pragma once
#include "rendering/ShaderImageEffect.h"

/// The camera's black-and-white look.
class GrayscaleEffect : public ShaderImageEffect {};
