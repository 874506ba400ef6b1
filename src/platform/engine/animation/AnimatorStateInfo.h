#pragma once
#include <string>

namespace engine {

/// What an Animator's layer is playing now.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    int shortNameHash = 0;
    int fullPathHash = 0;  ///< hash of "Base Layer." + name
    int tagHash = 0;
    float length = 0.0f;
    /// Whole loops done plus the fraction of the current one (past 1 once a non-looping state ended).
    float normalizedTime = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    /// Matches the state's name or its "Base Layer." path.
    bool IsName(const std::string& n) const { return n == name || n == "Base Layer." + name; }
    bool IsTag(const std::string& t) const { return t == tag; }
};

}  // namespace engine
