#pragma once
#include <string>

#include "engine/Engine.h"
#include "menu/animation/AnimationClassEvents.h"

namespace engine {
class Animation;
class AudioClip;
class Text;
}  // namespace engine

/// Sits on the tutorial reward popup's showcase; its animations call these steps by name.
class FTUERewardAnimationEvents : public engine::Behaviour {
public:
    AnimationClassEvents Event1, Event2, Event3, Event4;
    engine::Ref<engine::Animation> aniamtion;
    engine::Ref<engine::Text> vehicleNameText;
    engine::Ref<engine::GameObject> sfxVfx;
    engine::Ref<engine::AudioClip> m_StartFiringClip;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CallAnimationEvent1() { Event1.Invoke(); }
    void CallAnimationEvent2() { Event2.Invoke(); }
    void CallAnimationEvent3() { Event3.Invoke(); }
    void CallAnimationEvent4() { Event4.Invoke(); }
    void PlayAnimation(const std::string& clipName);
    /// Moves the tutorial one step on; in the last description state only re-places the markers.
    void GotoNextState();
    void Firing(bool start);
    void VehicleNameLocalizeText(const std::string& key);
    /// Remembers the start-firing sound (an audio clip).
    void SetAudio(engine::Object* clip);
    /// Plays the start-firing sound, then loops `loopClip`.
    void PlaySetAudio(engine::Object* loopClip);
};
