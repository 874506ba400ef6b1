#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"

/// One entry of a transition sequence: a tween animation (by id on a scene object) in a numbered group.
class Transition {
public:
    bool m_isParticleSystem = false;
    engine::Ref<engine::GameObject> m_animationRef;
    int m_index = 0;
    float m_delayTime = 0.0f;
    std::string m_id;
    bool m_isCriticalAnim = false;
    std::function<void()> m_animOverEventDel;
    engine::Ref<engine::TweenAnimation> m_selectedAnim;

    void Init();
    void SetupTransition();
    void Play();
    float GetTotalDuration() const;
    void SetupDelegate();
    void OnAnimComplete();
    void Reset();

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_isParticleSystem", &Transition::m_isParticleSystem},
                               std::pair{"m_animationRef", &Transition::m_animationRef},
                               std::pair{"m_index", &Transition::m_index},
                               std::pair{"m_delayTime", &Transition::m_delayTime},
                               std::pair{"m_id", &Transition::m_id});
    }

private:
    float m_baseDelay = 0.0f;
    bool m_baseDelayKnown = false;
};

/// Plays tween animations in numbered groups, one group after another; the longest animation of a group
/// decides when the next starts. Announces the end of the last group.
class TransitionHandler : public engine::Behaviour {
public:
    std::vector<Transition> m_allTransitions;
    int m_maxPlayingIndex = 0;
    int m_currentPlayingIndex = 0;
    engine::Event<> m_animOverEvent;

    TransitionHandler() = default;
    /// A copy (a placed template) plays the same sequence; its end listeners are its own.
    TransitionHandler(const TransitionHandler& other)
        : engine::Behaviour(other),
          m_allTransitions(other.m_allTransitions),
          m_maxPlayingIndex(other.m_maxPlayingIndex),
          m_currentPlayingIndex(other.m_currentPlayingIndex) {}
    TransitionHandler& operator=(const TransitionHandler&) = delete;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CreateGroups();
    void Initialize();
    void Play();
    void Reset();
    void SetToLoop();
    void RemoveLoop();
    void LoopAnim();

private:
    void OnAnimOver();
};
