#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A text or binary file loaded as a resource.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }
    const std::string& bytes() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace engine
