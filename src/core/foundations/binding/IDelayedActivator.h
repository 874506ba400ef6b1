#pragma once

namespace engine {
class GameObject;
}

/// What `SceneObjectExtension.SetActiveIn` asks of the component it puts on its "Activator" object (the
/// HUD's `StateActivator`), so that this floor need not know the HUD.
class IDelayedActivator {
public:
    virtual ~IDelayedActivator() = default;
    virtual void SetStateIn(engine::GameObject* target, float seconds, bool state) = 0;
};
