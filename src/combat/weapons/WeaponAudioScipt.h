#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"

class GameSoundScript;
class WeaponScript;

/// A weapon's firing sounds by phase: start, each shot, loop and stop, driven by the weapon's own events.
class WeaponAudioScipt : public engine::Behaviour {
public:
    enum class WeaponAudioState : int { StartFiring = 0, Fired = 1, FireLoop = 2, StopFiring = 3 };

    struct WeaponAudioInfo {
        WeaponAudioState m_State = WeaponAudioState::StartFiring;
        engine::Ref<engine::GameObject> m_AudioTemplate;
        engine::Ref<GameSoundScript> m_AudioRef;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_State", &WeaponAudioInfo::m_State},
                                   std::pair{"m_AudioTemplate", &WeaponAudioInfo::m_AudioTemplate});
        }
    };

    /// A shot was fired since the last stop.
    bool m_Firing = false;
    engine::Ref<WeaponScript> m_Weapon;
    std::vector<WeaponAudioInfo> m_WeaponAudioList;

    void Awake() override;
    void OnDestroy() override;

    void OnWeaponFired(engine::GameObject* weapon);
    void OnWeaponStopped(engine::GameObject* weapon);

private:
    /// Plays, in list order, every entry in either state.
    void Play(WeaponAudioState state, WeaponAudioState orState);
    void Stop(WeaponAudioState state);
};
