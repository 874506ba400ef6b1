#pragma once
#include "engine/Engine.h"

/// The aircraft's stealth. So far only whether it can be hit: false while it is hidden.
class DurevoVtealthFunctionality : public engine::MonoBehaviour {
public:
    bool m_canTakeDamage = true;
};
