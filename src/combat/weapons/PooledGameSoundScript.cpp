#include "combat/weapons/PooledGameSoundScript.h"

#include "engine/audio/AudioSource.h"

void PooledGameSoundScript::OnEnable() {
    // A moment's wait: the user of the object sets the clip and plays it after taking it.
    Invoke("CheckDeactivate", 0.25f);
}

void PooledGameSoundScript::OnDisable() {
    CancelInvoke("CheckDeactivate");
    CancelInvoke("Deactivate");
}

void PooledGameSoundScript::CheckDeactivate() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !source->clip()) return;
    // Sound plays in real time, delayed calls run on scaled time.
    Invoke("Deactivate", source->clip()->length() * engine::Time::timeScale() * 1.25f);
}

void PooledGameSoundScript::Deactivate() {
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(PooledGameSoundScript) {
    type.Method("CheckDeactivate", &PooledGameSoundScript::CheckDeactivate)
        .Method("Deactivate", &PooledGameSoundScript::Deactivate);
}
