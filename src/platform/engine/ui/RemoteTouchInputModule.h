#pragma once
#include <string>

#include "engine/ui/InputModule.h"

namespace engine {

/// The input module of a TV remote's touch surface: its submit button, the submit state of the last and the
/// current frame, and whether a pointer is attached.
class RemoteTouchInputModule : public InputModule {
public:
    std::string submitButton = "Submit";
    bool lastSubmit = false;
    bool submit = false;
    bool hasPointer = false;
};

}  // namespace engine
