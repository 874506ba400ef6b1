#pragma once
#include "engine/Engine.h"

class GameSoundScript;

/// A unit's hit sounds: one by damage type (bullet or explosive) and one for every hit.
class DamageAudioScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> explosiveDamageTemplate;
    engine::Ref<engine::GameObject> bulletDamageTemplate;
    engine::Ref<engine::GameObject> damageStaticTemplate;
    engine::Ref<GameSoundScript> explosiveDamageAudioRef;
    engine::Ref<GameSoundScript> bulletDamageAudioRef;
    engine::Ref<GameSoundScript> damageStaticAudioRef;

    void Awake() override;
    void OnTakeDamage(engine::GameObject* causer);
};
