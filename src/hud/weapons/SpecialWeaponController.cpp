/*
 * Drives a special strike from slot set-up to reload through message-hub events. InitializeWeapon
 * picks a prefab by key and keeps the made weapon, FireSpecial launches it and schedules
 * StopFiring, and the weapon's own reload event leads back to ReloadedWeapon, which makes the
 * button ready again. Hub events reach each controller, so the handlers filter first: set-up by
 * slot number, firing by key. The button colour is shared state as well as decoration, because
 * FireSpecial and CanLaunch read kGrey on the icon as "not available".
 */
#include "hud/weapons/SpecialWeaponController.h"

#include "audio/AudioManagerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/UtilityClass.h"
#include "engine/ui/Image.h"
#include "missions/MissionManagerScript.h"
#include "plugins/foundation/Debug.h"

using MM = MessageManagerScript;
using Consumable = TypeInfoScript::ConsumableType;

void SpecialWeaponController::Awake() {
    MM::PlayerFireSpecialWeaponEventList.Subscribe(this, &SpecialWeaponController::FireSpecial);
    MM::InitializeSpecialWeaponEventList.Subscribe(this, &SpecialWeaponController::InitializeWeapon);
    MM::MissionEndEventList.Subscribe(this, &SpecialWeaponController::MissionEnd);
    // The enemy's strike has no HUD button and no loadout to set its slot up: a controller the level
    // configures for it makes its weapon itself, before the level's first frame fires it.
    if (specialWeaponPk == "EAirStrike") InitializeWeapon(specialWeaponPk, weaponID, nullptr, nullptr);
}

// Mirrors the subscriptions of Awake and adds the one InitializeWeapon makes on the weapon, so no
// list keeps a handler into a destroyed controller.
void SpecialWeaponController::OnDestroy() {
    MM::PlayerFireSpecialWeaponEventList.Unsubscribe(this, &SpecialWeaponController::FireSpecial);
    MM::InitializeSpecialWeaponEventList.Unsubscribe(this, &SpecialWeaponController::InitializeWeapon);
    MM::MissionEndEventList.Unsubscribe(this, &SpecialWeaponController::MissionEnd);
    if (weapon) weapon->WeaponReloadedEventList.Unsubscribe(this, &SpecialWeaponController::ReloadedWeapon);
}

// Either image may be unset: the "EAirStrike" branch of InitializeWeapon assigns none, so the
// colour goes to whichever exists.
void SpecialWeaponController::PaintButton(const engine::Color& color) {
    if (buttonIcon) buttonIcon->color = color;
    if (buttonBackground) buttonBackground->color = color;
}

// The weapon and m_weaponKey are cleared together because InitializeWeapon compares them as a pair
// to decide whether the weapon can be kept.
void SpecialWeaponController::DropWeapon() {
    if (!weapon) return;
    weapon->WeaponReloadedEventList.Unsubscribe(this, &SpecialWeaponController::ReloadedWeapon);
    Destroy(weapon->gameObject());
    weapon = nullptr;
    m_weaponKey.clear();
}

void SpecialWeaponController::InitializeWeapon(const std::string& specialPK, int id,
                                               engine::Image* ammoSprite, engine::Image* ammoSpriteIcon) {
    if (id != weaponID) return;
    specialWeaponPk = specialPK;
    std::string path;
    if (specialPK == "SOLCannon" || specialPK == "AirStrike") {
        buttonBackground = ammoSprite;
        buttonIcon = ammoSpriteIcon;
        const bool missile = specialPK == "SOLCannon";
        path = missile ? "Prefabs/GameObjects/Weapons/PlayerWeapon_Bomb_SOLCannon"
                       : "Prefabs/GameObjects/Weapons/PlayerWeapon_Bomb_AirStrike";
        m_myConsumableType = missile ? Consumable::LA_MISSILESTRIKE : Consumable::HA_AIRSTRIKE;
    } else if (specialPK == "EAirStrike") {
        path = "Prefabs/GameObjects/Weapons/EnemyWeapon_Bomb_AirStrike";
    } else {
        return;
    }
    // A slot set up again (by the HUD and the aircraft assembly) keeps the weapon made for its key.
    if (weapon && m_weaponKey == specialPK) {
        // The reload time is announced again even though nothing is rebuilt. The button images
        // were already taken over above, so a repeated set-up can bring new images without losing
        // the weapon.
        MM::SpecialWeaponReloadTimerEvent(m_myConsumableType, weapon->m_ReloadTime);
        return;
    }
    // The old weapon goes before the new template is loaded, so a failed load leaves this slot
    // with no weapon and CanLaunch does not count it.
    DropWeapon();
    auto* templ = GeneralUtils::UtilityClass::Load<engine::GameObject>(path);
    if (!templ) {
        KVUtils::Diagnostics::Debug::Log("SpecialWeaponController: no strike template " + path);
        return;
    }
    engine::GameObject* made =
        engine::Instantiate(templ, engine::Vector3::zero(), engine::Quaternion::identity());
    if (auto* w = made->GetComponent<WeaponScript>()) {
        weapon = w;
        m_weaponKey = specialPK;
        MM::SpecialWeaponReloadTimerEvent(m_myConsumableType, w->m_ReloadTime);
        w->WeaponReloadedEventList.Subscribe(this, &SpecialWeaponController::ReloadedWeapon);
        if (target) w->m_Target = target->gameObject();
        if (specialPK == "EAirStrike" && EnemyAirStrikeLaunchTransform)
            made->transform()->SetParent(EnemyAirStrikeLaunchTransform.get());
    }
    if (auto* instigator = made->GetComponent<InstigatorScript>()) {
        // The strike's kills are credited to the object four levels above this controller.
        engine::Transform* t = transform();
        // Stops early at the top of the hierarchy: with four ancestors the fourth is credited,
        // with only three t becomes null and so does the instigator.
        for (int i = 0; i < 4 && t; ++i) t = t->parent();
        instigator->m_InstigatorRef = t ? t->gameObject() : nullptr;
    }
}

// Scans the live controllers because callers know only the key. One without a button icon, such as
// an enemy's, is judged by its weapon alone.
bool SpecialWeaponController::CanLaunch(const std::string& specialPK) {
    for (auto* c : engine::FindObjectsOfType<SpecialWeaponController>())
        if (c->specialWeaponPk == specialPK && c->weapon && c->weapon->IsReadyToFire() &&
            !(c->buttonIcon && c->buttonIcon->color == kGrey))
            return true;
    return false;
}

void SpecialWeaponController::FireSpecial(const std::string& specialPK) {
    if (specialPK != specialWeaponPk) return;
    // The exact colour comparison works because PaintButton assigns this same constant; a slightly
    // different grey would not block the launch.
    if (buttonIcon && buttonIcon->color == kGrey) {
        AudioManagerScript::PlayAudioClipByName("ui_alert", false, 0.5f, -1.0f);
        return;
    }
    AudioManagerScript::PlayAudioClipByName(
        specialPK == "SOLCannon" ? "sfx_enhancement_alert_icbm" : "sfx_enhancement_alert_airstrike", false,
        0.5f, -1.0f);
    // Greying comes with the launch and blocks further requests on a slot with an icon until
    // ReloadedWeapon repaints it.
    PaintButton(kGrey);
    if (!weapon) return;
    // Read again at launch, so a target assigned after set-up is still used.
    if (target) weapon->m_Target = target->gameObject();
    engine::Transform* holder = specialPK == "EAirStrike" && EnemyAirStrikeLaunchTransform
                                    ? EnemyAirStrikeLaunchTransform.get()
                                    : transform();
    weapon->transform()->SetParent(holder);
    // Zeroed after the parent is set, so that the strike starts exactly at the holder's position.
    weapon->transform()->SetLocalPosition(engine::Vector3::zero());
    weapon->StartFiring();
    // Fires for one second. The call is made by name, so StopFiring must stay registered under
    // that name at the end of this file.
    Invoke("StopFiring", 1.0f);
}

// The weapon may have been dropped during that second, hence the test.
void SpecialWeaponController::StopFiring() {
    if (weapon) weapon->OnStopFiring();
}

// The reload is still reported after the mission end, but the button then stays grey.
void SpecialWeaponController::ReloadedWeapon(engine::GameObject*) {
    MM::ReloadedSpecialWeaponEvent(m_myConsumableType);
    if (!missionOver) PaintButton(kReady);
}

void SpecialWeaponController::MissionEnd(MissionManagerScript::MissionState) {
    missionOver = true;
    PaintButton(kGrey);
}

void SpecialWeaponController::SetSpriteofAc(const std::string&, int, engine::Image* ammoSprite,
                                            engine::Image* ammoSpriteIcon) {
    buttonBackground = ammoSprite;
    buttonIcon = ammoSpriteIcon;
}

ENGINE_COMPONENT(SpecialWeaponController) {
    type.Field("target", &SpecialWeaponController::target)
        .Field("specialWeaponPk", &SpecialWeaponController::specialWeaponPk)
        .Field("weaponID", &SpecialWeaponController::weaponID)
        .Field("buttonIcon", &SpecialWeaponController::buttonIcon)
        .Field("buttonBackground", &SpecialWeaponController::buttonBackground)
        .Field("EnemyAirStrikeLaunchTransform", &SpecialWeaponController::EnemyAirStrikeLaunchTransform)
        .Method("StopFiring", &SpecialWeaponController::StopFiring);
}
