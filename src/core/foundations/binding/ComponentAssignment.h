#pragma once
#include "core/foundations/FlaggedComponent.h"
#include "core/foundations/binding/ReferenceProperty.h"

/// Copies one reference's value into another; its `loopEvent` flags choose the creation, enable, first
/// frame and disable steps at which it does.
class ComponentAssignment : public FlaggedComponent {
public:
    RuntarEngine::ControlSystem::ReferenceProperty varible;
    RuntarEngine::ControlSystem::ReferenceProperty expression;

    void Assign();

protected:
    void FlaggedCreation() override { Assign(); }
    void FlaggedEnable() override { Assign(); }
    void FlaggedFirstFrame() override { Assign(); }
    void FlaggedDisable() override { Assign(); }
};
