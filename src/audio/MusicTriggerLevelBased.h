#pragma once
#include "engine/Engine.h"

/// Starts the level music whenever a scene has finished loading, and empties the voice and weapon channels on
/// the loading and menu scenes. It sits on the audio service's object so that it hears every scene load.
class MusicTriggerLevelBased : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void SceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};
