#pragma once
#include "engine/rendering/Shader.h"

/// Whether the device runs the high-detail content.
class IdentifiedDevice {
public:
    /// True unless the global shader detail level is the low one (200).
    static bool isHD() { return engine::Shader::globalMaximumLOD() != 200; }
};
