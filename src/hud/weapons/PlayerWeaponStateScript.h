#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

/// The HUD's weapon-state text ("Reloading", "Overheated"), on the scene object "WeaponState_TextMesh".
class PlayerWeaponStateScript : public engine::Behaviour {
public:
    std::string m_StateText;
    engine::Color m_StateColor = engine::Color::white();
    engine::Ref<engine::Text> m_TextMesh;

    void Awake() override;
    void Start() override { OnPlayerWeaponReady(); }

    void OnPlayerWeaponReady() { Show("", engine::Color::green()); }
    void OnPlayerWeaponReloaded() { Show("", engine::Color::green()); }
    void OnPlayerWeaponStartReload() { Show("Reloading", engine::Color::red()); }
    void OnPlayerWeaponWaitToFire() { Show("", engine::Color::yellow()); }
    void OnPlayerWeaponOverheat() { Show("Overheated", engine::Color::red()); }

private:
    /// Writes the text component beside it too, when there is one.
    void Show(const std::string& text, const engine::Color& color);
};
