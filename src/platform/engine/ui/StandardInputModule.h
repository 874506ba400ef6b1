#pragma once
#include "engine/ui/InputModule.h"

namespace engine {

/// The platform's standard pointer and keyboard input module.
class StandardInputModule : public InputModule {};

}  // namespace engine
