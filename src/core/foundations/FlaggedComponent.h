#pragma once
#include "core/foundations/LoopEvent.h"
#include "engine/Engine.h"

/// A component whose engine hooks are switched on one by one by `loopEvent`; each enabled hook calls its
/// overridable counterpart.
class FlaggedComponent : public engine::Behaviour {
public:
    LoopEvent loopEvent = static_cast<LoopEvent>(0);

    /// Whether `value` is included: all its bits are set in `loopEvent` (so 0 always is).
    bool predicate(LoopEvent value) const {
        return (static_cast<int>(loopEvent) | static_cast<int>(value)) == static_cast<int>(loopEvent);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void FlaggedCreation() {}
    virtual void FlaggedEnable() {}
    virtual void FlaggedFirstFrame() {}
    virtual void FlaggedPhysicsStep() {}
    virtual void FlaggedFrame() {}
    virtual void FlaggedLateFrame() {}
    virtual void FlaggedDisable() {}
    virtual void FlaggedDestruction() {}
};
