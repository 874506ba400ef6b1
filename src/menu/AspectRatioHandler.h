#pragma once
#include "engine/Engine.h"

/// Tells very wide screens (2:1 and wider) apart when created.
class AspectRatioHandler : public engine::Behaviour {
public:
    static inline bool m_bIs18To9 = false;

    void Awake() override;
    static bool IsWide();
};
