#pragma once
#include "engine/Engine.h"

/// An object that takes another object's look (its components and children) for the length of a transition.
class Mystique : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_objectToClone;
    engine::Ref<engine::GameObject> m_actualRef;
    bool m_copyChildOnly = false;
    bool m_copyChildrenAlso = true;
    bool m_inIllusion = false;

    void Update() override;
    void CloneMe();
    void RemoveTheIllusion();

    /// Copies `source`'s content fields onto the destination's component of that type (added when missing);
    /// tween animations are never copied.
    static engine::Component* CopyComponent(const engine::Component& source, engine::GameObject* destination);

private:
    static void CloneChildren(engine::GameObject* source, engine::GameObject* newParent);
};
