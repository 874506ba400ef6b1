#pragma once
#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}
class WeaponScript;

/// One special strike ("AirStrike", "SOLCannon" or the enemy's "EAirStrike"): makes the strike's weapon when
/// its slot is set up, fires it when the hub asks for its key, and greys its HUD button while it reloads or
/// after the mission end.
class SpecialWeaponController : public engine::Behaviour {
public:
    static constexpr engine::Color kReady{1, 1, 1, 1};
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    engine::Ref<WeaponScript> weapon;
    engine::Ref<engine::Transform> target;
    std::string specialWeaponPk;
    /// The slot this controller answers to.
    int weaponID = 0;
    engine::Ref<engine::Image> buttonIcon;
    engine::Ref<engine::Image> buttonBackground;
    bool missionOver = false;
    TypeInfoScript::ConsumableType m_myConsumableType{};
    engine::Ref<engine::Transform> EnemyAirStrikeLaunchTransform;

    void Awake() override;
    void OnDestroy() override;

    /// Whether a fire request for `specialPK` launches a strike now: a controller of that key holds its
    /// weapon, ready to fire (not reloading), and its button is not greyed by a reload or the mission end.
    static bool CanLaunch(const std::string& specialPK);

    void InitializeWeapon(const std::string& specialPK, int id, engine::Image* ammoSprite,
                          engine::Image* ammoSpriteIcon);
    void FireSpecial(const std::string& specialPK);
    void ReloadedWeapon(engine::GameObject* target);
    void StopFiring();
    void MissionEnd(MissionState state);
    void SetSpriteofAc(const std::string& specialPK, int id, engine::Image* ammoSprite,
                       engine::Image* ammoSpriteIcon);

private:
    void PaintButton(const engine::Color& color);
    void DropWeapon();
    /// The key the current weapon was made for.
    std::string m_weaponKey;
};
