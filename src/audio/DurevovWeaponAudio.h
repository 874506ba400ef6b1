#pragma once
#include "audio/WeaponsAudioClips.h"
#include "engine/Engine.h"

class WeaponScript;

/// Gives a player weapon its start, loop, single-shot and stop sounds on the audio service's weapon source.
/// The sound set is "AudioSO/Weapons/" followed by the weapon object's name.
class DurevovWeaponAudio : public engine::Behaviour {
public:
    bool m_Firing = false;
    engine::Ref<WeaponScript> m_Weapon;
    engine::Ref<WeaponsAudioClips> weaponAudioSo;
    bool missionEnded = false;

    void Start() override;
    void OnDestroy() override;
    void StopWeaponAudio();

private:
    void Fired(engine::GameObject* weapon);
    void Stop(engine::GameObject* weapon);
    void TutorialProgressed();
};
