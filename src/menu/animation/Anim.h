#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "menu/animation/AnimRepeat.h"
#include "menu/animation/AnimStartInfo.h"

class AnimationsCustom;

/// One element of a sequenced animation: the bound call that starts its animation at its start time, and
/// the bound call run when that animation has finished with no repeat step listed.
class Anim {
public:
    std::string m_name;
    engine::EventEntries EventToFire;
    engine::EventEntries EventToFireOnAnimationFinished;
    float m_startTime = 0.0f;
    std::string m_groupName;
    std::string m_clipName;
    std::vector<AnimRepeat> m_animRepeat;
    int m_animRepeatIndex = 0;
    engine::Ref<engine::GameObject> m_animGo;
    bool m_isEventFired = false;
    bool m_isVisibleAtStart = false;
    AnimStartInfo m_animInitialInfo;
    engine::Ref<AnimationsCustom> m_parentRef;
    /// A call of the element's `OnFinished`, made by `SetAnimation` for whoever ends the animation.
    std::function<void(Anim&)> m_Finish;

    /// The element has a bound call to fire.
    bool HasEvent() const { return !EventToFire.entries.empty() || EventToFire.listenerCount() > 0; }
    engine::GameObject* AnimGO() const { return m_animGo.get(); }
    void SetAnimGO(engine::GameObject* go) { m_animGo = go; }
    bool IsGOAlreadyVisible() const { return m_isVisibleAtStart; }
    void SetIsGOAlreadyVisible(bool v) { m_isVisibleAtStart = v; }
    void SetParent(AnimationsCustom* parent);
    float AnimStartTime() const { return m_startTime; }
    void SetAnimStartTime(float t) { m_startTime = t; }
    /// Repeat steps are listed and not all reached. Nothing advances the step, so an element with repeat
    /// steps stays repeating.
    bool IsToRepeatAnim() const { return m_animRepeatIndex < static_cast<int>(m_animRepeat.size()); }

    /// Fires once, when `time` has reached the start time.
    void CheckAndFireEvent(float time);
    /// Shows the element's object when allowed, runs its bound call and marks it fired.
    void FireEvent();
    /// Prepares a run: the object from the bound call's target, no repeat done, not fired.
    void SetAnimation();
    /// The element's animation has ended: with repeat steps nothing, else the finished call.
    void OnFinished();
    /// Disables the animated object's box collider when the element has a call to fire.
    void RemoveCollider();
    /// Fires again at its next start time.
    void Reset() { m_isEventFired = false; }
    void PlayAudio() {}
    void StoreInitialValues() {}
    void SetAnimPlayOnVisibilityCheck(bool check);
    /// Hides the element's object when the parent hides every element before launch.
    void SetLaunchVisibility();

    static auto ContentFields() {
        return std::make_tuple(
            std::pair{"m_name", &Anim::m_name}, std::pair{"EventToFire", &Anim::EventToFire},
            std::pair{"EventToFireOnAnimationFinished", &Anim::EventToFireOnAnimationFinished},
            std::pair{"m_startTime", &Anim::m_startTime}, std::pair{"m_groupName", &Anim::m_groupName},
            std::pair{"m_clipName", &Anim::m_clipName}, std::pair{"m_animRepeat", &Anim::m_animRepeat},
            std::pair{"m_animInitialInfo", &Anim::m_animInitialInfo});
    }
};
