#pragma once
#include "engine/Engine.h"

/// The wide-screen flag (width / height at least 2), set once at start; screens inset their layout by it.
class AspectRatioHandler : public engine::Behaviour {
public:
    static inline bool m_bIs18To9 = false;
    static bool Is18To9Ratio() { return m_bIs18To9; }
    static void SetIs18To9Ratio(bool value) { m_bIs18To9 = value; }

    void Awake() override;
    static void UpdateAspectRatio();
};
