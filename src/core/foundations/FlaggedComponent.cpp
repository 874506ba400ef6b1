/*
 * Each engine hook tests its own bit of loopEvent through predicate and, if it is set, calls the
 * matching Flagged method, which subclasses override. Overriding an engine hook directly bypasses
 * that test.
 */
#include "core/foundations/FlaggedComponent.h"

void FlaggedComponent::Awake() {
    if (predicate(LoopEvent::Creation)) FlaggedCreation();
}
void FlaggedComponent::OnEnable() {
    if (predicate(LoopEvent::Enable)) FlaggedEnable();
}
void FlaggedComponent::Start() {
    if (predicate(LoopEvent::FirstFrame)) FlaggedFirstFrame();
}
void FlaggedComponent::FixedUpdate() {
    if (predicate(LoopEvent::PhysicsStep)) FlaggedPhysicsStep();
}
void FlaggedComponent::Update() {
    // The mask is read anew on every call, so a changed loopEvent counts from the next hook.
    if (predicate(LoopEvent::Frame)) FlaggedFrame();
}
void FlaggedComponent::LateUpdate() {
    if (predicate(LoopEvent::LateFrame)) FlaggedLateFrame();
}
void FlaggedComponent::OnDisable() {
    if (predicate(LoopEvent::Disable)) FlaggedDisable();
}
void FlaggedComponent::OnDestroy() {
    if (predicate(LoopEvent::Destruction)) FlaggedDestruction();
}

ENGINE_COMPONENT(FlaggedComponent) {
    type.Field("loopEvent", &FlaggedComponent::loopEvent);
}
