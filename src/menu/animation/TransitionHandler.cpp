/*
 * Plays groups of tween animations in the order of their index, one group after another. Start
 * sorts the entries and picks an animation for each; Play then starts every entry of the current
 * group and hangs a completion on the longest one, the critical one. That completion calls
 * OnAnimOver, which moves to the next group or, past the last, raises the end event. Looping is a
 * subscription to that event which resets and plays again.
 */
#include "menu/animation/TransitionHandler.h"

#include <algorithm>

#include "engine/platform/Input.h"

ENGINE_COMPONENT(TransitionHandler) {
    type.Field("m_allTransitions", &TransitionHandler::m_allTransitions);
    type.Method("Play", &TransitionHandler::Play);
    type.Method("Reset", &TransitionHandler::Reset);
    type.Method("LoopAnim", &TransitionHandler::LoopAnim);
}

void Transition::Init() {
    // Particle entries get no animation picked here.
    if (!m_isParticleSystem) SetupTransition();
}

void Transition::SetupTransition() {
    if (!m_animationRef) {
        engine::Debug::LogError("No anim component found : ");
        return;
    }
    const auto anims = m_animationRef->GetComponents<engine::TweenAnimation>();
    engine::TweenAnimation* chosen = nullptr;
    // With several animations of the same id the last wins; with none, the first on the object is
    // used.
    for (auto* a : anims)
        if (a->id == m_id) chosen = a;
    if (!chosen && !anims.empty()) chosen = anims.front();
    m_selectedAnim = chosen;
    // Taken once, before Play overwrites the delay. With an own delay of 0.5 and an entry delay of
    // 0.2, a second Init would otherwise read 0.7 as the base.
    if (chosen && !m_baseDelayKnown) {
        m_baseDelay = chosen->delay;
        m_baseDelayKnown = true;
    }
}

float Transition::GetTotalDuration() const {
    if (!m_selectedAnim) return 0.0f;
    const float once = m_delayTime + m_selectedAnim->duration;
    // The entry's delay counts for each loop: 0.5 plus 1.0 with three loops gives 4.5. An endless
    // count of -1 is measured as a single pass.
    return m_selectedAnim->loops >= 2 ? once * static_cast<float>(m_selectedAnim->loops) : once;
}

void Transition::Play() {
    if (!m_selectedAnim) return;
    // The entry's delay adds to the animation's own, not to what an earlier play left.
    m_selectedAnim->delay = m_baseDelay + m_delayTime;
    m_selectedAnim->RestartById(m_selectedAnim->id);
    m_animationRef->SendMessage("CloneMe");
}

void Transition::SetupDelegate() {
    if (!m_selectedAnim) return;
    if (!m_selectedAnim->tween) m_selectedAnim->CreateTween();
    if (m_selectedAnim->tween) m_selectedAnim->tween->OnComplete([this] { OnAnimComplete(); });
}

void Transition::OnAnimComplete() {
    engine::Debug::Log("anim complete");
    if (m_isCriticalAnim && m_animOverEventDel) {
        // Runs from a copy, because the call can lead through LoopAnim to Reset, which clears the
        // member while it would still be executing.
        auto done = m_animOverEventDel;
        done();
    }
}

void Transition::Reset() {
    if (!m_selectedAnim) return;
    m_selectedAnim->Rewind();
    m_selectedAnim->Pause();
    m_animOverEventDel = nullptr;
    m_isCriticalAnim = false;
    if (m_animationRef) m_animationRef->SendMessage("RemoveTheIllusion");
}

void TransitionHandler::Start() {
    CreateGroups();
    Initialize();
}

void TransitionHandler::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::P)) Play();
}

void TransitionHandler::OnDestroy() {
    m_animOverEvent.Clear();
}

void TransitionHandler::CreateGroups() {
    // A stable sort keeps entries of the same index in their listed order.
    std::stable_sort(m_allTransitions.begin(), m_allTransitions.end(),
                     [](const Transition& a, const Transition& b) { return a.m_index < b.m_index; });
    m_maxPlayingIndex = 0;
    for (const auto& t : m_allTransitions) m_maxPlayingIndex = std::max(m_maxPlayingIndex, t.m_index);
}

void TransitionHandler::Initialize() {
    for (auto& t : m_allTransitions) t.Init();
}

void TransitionHandler::Play() {
    Transition* critical = nullptr;
    float longest = 0.0f;
    for (auto& t : m_allTransitions) {
        if (t.m_index != m_currentPlayingIndex) continue;
        t.m_isCriticalAnim = false;
        // Zero durations never qualify, and in a tie the earlier entry stays critical.
        if (t.GetTotalDuration() > longest) {
            longest = t.GetTotalDuration();
            critical = &t;
        }
    }
    if (critical) {
        critical->m_isCriticalAnim = true;
        // The reference is tested when the tween ends, as the handler may be gone by then.
        critical->m_animOverEventDel = [self = engine::Ref<TransitionHandler>(this)] {
            if (self) self->OnAnimOver();
        };
    }
    for (auto& t : m_allTransitions) {
        if (t.m_index != m_currentPlayingIndex) continue;
        t.Play();
        // Attached after Play has restarted the animation, to the tween it then holds;
        // SetupDelegate creates one if there is none.
        if (&t == critical) t.SetupDelegate();
    }
    // A group with nothing that takes time ends at once; otherwise no completion would ever come and the
    // sequence (with whoever waits for its end) would stop here.
    if (!critical && m_currentPlayingIndex <= m_maxPlayingIndex) OnAnimOver();
}

void TransitionHandler::OnAnimOver() {
    ++m_currentPlayingIndex;
    // Without subscribers the code falls through to Play, which finds no entry at this index and
    // stops there. A gap inside the range, such as index 1 between 0 and 2, is stepped over at
    // once.
    if (m_currentPlayingIndex > m_maxPlayingIndex && m_animOverEvent.size() > 0) {
        m_animOverEvent.Raise();
        return;
    }
    Play();
}

void TransitionHandler::Reset() {
    m_currentPlayingIndex = 0;
    for (auto& t : m_allTransitions) t.Reset();
}

void TransitionHandler::SetToLoop() {
    m_animOverEvent.Subscribe(this, &TransitionHandler::LoopAnim);
}

void TransitionHandler::RemoveLoop() {
    m_animOverEvent.Unsubscribe(this, &TransitionHandler::LoopAnim);
}

void TransitionHandler::LoopAnim() {
    // Brings the index back to 0 first; Play would otherwise look for a group past the last.
    Reset();
    // A sequence that takes no time would restart within its own end, without end.
    const bool timed = std::any_of(m_allTransitions.begin(), m_allTransitions.end(),
                                   [](const Transition& t) { return t.GetTotalDuration() > 0.0f; });
    if (timed) Play();
}
