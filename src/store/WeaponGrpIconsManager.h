#pragma once
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"

namespace engine {
class Image;
}

/// Maps a weapon group to its class icon; the store's weapon screen and the in-mission HUD share it.
class WeaponGrpIconsManager : public engine::Behaviour {
public:
    /// Six images: the fallback, then Bomb, Machinegun, Cannon, Rocket and AMR.
    std::vector<engine::Ref<engine::Image>> m_arrWeaponClassIcon;

    /// None when the list is shorter than the group's position.
    engine::Image* GetWeaponClassIcon(TypeInfoScript::WeaponGroup group) const;
};
