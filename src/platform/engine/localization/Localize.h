#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

/// Shows the current language's text of a term in the label on its object (when enabled and on every
/// language change).
class Localize : public Behaviour {
public:
    std::string Term;

    void SetTerm(const std::string& term);
    /// Applies the text; without force only when it differs from what the label shows.
    void OnLocalize(bool force = false);
    void OnEnable() override { OnLocalize(true); }
};

}  // namespace engine
