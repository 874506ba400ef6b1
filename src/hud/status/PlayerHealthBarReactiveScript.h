#pragma once
#include "engine/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class HealthScript;

/// Finds the Hovren's health; the reactive-armour display it was made for shows nothing.
class PlayerHealthBarReactiveScript : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_PlayerHovrenHealth;
    engine::Ref<engine::Text> reactiveArmorCount;
    engine::Ref<engine::Image> reactiveArmorIcon;

    void Start() override;
};
