/*
 * Picks a class icon by position from a list filled in the scene data, so the order of that list
 * must match the switch.
 */
#include "store/WeaponGrpIconsManager.h"

#include "engine/ui/Image.h"

ENGINE_COMPONENT(WeaponGrpIconsManager) {
    type.Field("m_arrWeaponClassIcon", &WeaponGrpIconsManager::m_arrWeaponClassIcon);
}

engine::Image* WeaponGrpIconsManager::GetWeaponClassIcon(TypeInfoScript::WeaponGroup group) const {
    using G = TypeInfoScript::WeaponGroup;
    // Groups without a case of their own, such as Howitzer and Missile, stay at 0, the fallback
    // image.
    std::size_t at = 0;
    switch (group) {
        case G::Bomb:
            at = 1;
            break;
        case G::Machinegun:
            at = 2;
            break;
        case G::Cannon:
            at = 3;
            break;
        case G::Rocket:
            at = 4;
            break;
        case G::AMR:
            at = 5;
            break;
        default:
            break;
    }
    return at < m_arrWeaponClassIcon.size() ? m_arrWeaponClassIcon[at].get() : nullptr;
}
