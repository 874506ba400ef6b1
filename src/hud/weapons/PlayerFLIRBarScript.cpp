/*
 * Adapts the weapon button to a slanted bar by overriding how it subscribes, where its pips sit
 * and how a reload is drawn. Angles come from m_MaskMoveDir.z.
 */
#include "hud/weapons/PlayerFLIRBarScript.h"

#include <cmath>

#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/ui/Image.h"

using MM = MessageManagerScript;

// The handler belongs to the base class, so the object is cast to match the member pointer's
// class.
void PlayerFLIRBarScript::SubscribeHub() {
    MM::PlayerCountermeasureActivatedEventList.Subscribe(
        static_cast<WeaponSelectButtonScript*>(this),
        &WeaponSelectButtonScript::OnPlayerCountermeasureActivated);
}

// With local.x 0, position 2, spacing 10 and an angle of 60 degrees, x is (0 + 10) * 0.5 = 5 and y
// about 4.33. The incoming y is not used.
engine::Vector3 PlayerFLIRBarScript::PipPosition(const engine::Vector3& local, int position,
                                                 float seperation) const {
    const float a = m_MaskMoveDir.z;
    const float x = (local.x + static_cast<float>(position) * seperation * std::cos(a)) * std::cos(a);
    return engine::Vector3(x, x * std::sin(a), local.z);
}

// The index must be valid, as it is not checked. The pip's first child is what slides.
void PlayerFLIRBarScript::ShowShotBeingReloaded(int index) {
    engine::Image* pip = m_AmmoSlicedSpriteList[static_cast<std::size_t>(index)].get();
    if (!pip || pip->transform()->childCount() == 0) return;
    const float a = m_MaskMoveDir.z;
    const float r = m_Weapon->m_CurrentAmmoReloadPercent;
    // At 0 the mask is a full distanceMax back and at 1 it is at the origin; with distanceMax 40,
    // a quarter reloaded puts it 30 back.
    m_MoveDir = engine::Vector3(distanceMax * (r - 1) * std::cos(a), distanceMax * (r - 1) * std::sin(a),
                                m_MoveDir.z);
    pip->transform()->GetChild(0)->SetLocalPosition(m_MoveDir);
}

ENGINE_COMPONENT(PlayerFLIRBarScript) {
    type.Base<WeaponSelectButtonScript>()
        .Field("m_MaskMoveDir", &PlayerFLIRBarScript::m_MaskMoveDir)
        .Field("distanceMax", &PlayerFLIRBarScript::distanceMax);
}
