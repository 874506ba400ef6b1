#pragma once
#include "rendering/ShaderImageEffect.h"

/// The camera's night-vision look.
class NightVisionEffect : public ShaderImageEffect {};
