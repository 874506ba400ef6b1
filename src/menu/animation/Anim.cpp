/*
 * Runs one timed element of an animation: its event fires once when the time reaches m_startTime.
 * SetAnimation must run first, since it finds the object that the visibility and collider steps
 * act on and clears the fired flag.
 */
#include "menu/animation/Anim.h"

#include "engine/physics/BoxCollider.h"
#include "menu/animation/AnimationsCustom.h"

// Here, not in the header: the reference needs the whole parent type, whose header includes this one.
void Anim::SetParent(AnimationsCustom* parent) {
    m_parentRef = parent;
}

void Anim::CheckAndFireEvent(float time) {
    if (!m_isEventFired && time >= m_startTime) FireEvent();
}

void Anim::FireEvent() {
    // Shown before the event runs, so the event's target is already active.
    if (m_isVisibleAtStart && m_animGo) m_animGo->SetActive(true);
    EventToFire.Invoke();
    m_isEventFired = true;
}

void Anim::SetAnimation() {
    m_animGo = nullptr;
    if (EventToFire.entries.empty() || !EventToFire.entries.front().target) {
        engine::Debug::LogError("animation element '" + m_name + "' has no event to fire");
    } else {
        engine::Object* target = EventToFire.entries.front().target.get();
        if (auto* go = dynamic_cast<engine::GameObject*>(target))
            m_animGo = go;
        else if (auto* c = dynamic_cast<engine::Component*>(target))
            m_animGo = c->gameObject();
    }
    // The callback receives its element as an argument and holds no pointer to this one.
    m_Finish = [](Anim& a) { a.OnFinished(); };
    m_animRepeatIndex = 0;
    m_isEventFired = false;
}

void Anim::OnFinished() {
    if (IsToRepeatAnim()) return;
    EventToFireOnAnimationFinished.Invoke();
}

void Anim::RemoveCollider() {
    if (!HasEvent() || !m_animGo) return;
    if (auto* box = m_animGo->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

// Must run before SetLaunchVisibility hides the object; afterwards the check would read it as
// inactive and FireEvent would not show it.
void Anim::SetAnimPlayOnVisibilityCheck(bool check) {
    m_isVisibleAtStart = !check || (m_animGo && m_animGo->activeInHierarchy());
}

void Anim::SetLaunchVisibility() {
    if (m_parentRef && m_parentRef->IsDisableGOBeforeLaunch() && m_animGo) m_animGo->SetActive(false);
}
