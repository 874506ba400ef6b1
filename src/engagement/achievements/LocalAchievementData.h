#pragma once
#include <string>

/// A key and a completion state; nothing in the system reads it.
class LocalAchievementData {
public:
    enum class CompletionState : int {
        recentlyUnlocked = 0,
        incomplete = 1,
        recentlyComplete = 2,
        complete = 3
    };

    std::string m_pk;
    CompletionState m_state = CompletionState::incomplete;

    void Init(const std::string& pk, CompletionState state) {
        m_pk = pk;
        m_state = state;
    }
};
