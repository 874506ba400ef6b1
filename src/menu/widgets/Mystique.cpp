/*
 * Rebuilds another object's look on this one by copying component fields through the engine's type
 * information, and strips it again. CloneMe picks the source, copies its components and then its
 * children recursively. m_inIllusion blocks a second copy until RemoveTheIllusion clears it. Both
 * directions ask KeptOnTheObject, so the component kinds that are not copied onto this object are
 * not removed from it either.
 */
#include "menu/widgets/Mystique.h"

#include <vector>

#include "engine/platform/Input.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(Mystique) {
    type.Field("m_objectToClone", &Mystique::m_objectToClone);
    type.Field("m_copyChildOnly", &Mystique::m_copyChildOnly);
    type.Field("m_copyChildrenAlso", &Mystique::m_copyChildrenAlso);
    type.Method("CloneMe", &Mystique::CloneMe);
    type.Method("RemoveTheIllusion", &Mystique::RemoveTheIllusion);
}

namespace {
// Components that make up the object itself rather than its look.
bool KeptOnTheObject(const engine::Component& c) {
    return dynamic_cast<const engine::Transform*>(&c) || dynamic_cast<const engine::TweenAnimation*>(&c) ||
           dynamic_cast<const Mystique*>(&c);
}
}  // namespace

void Mystique::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::M)) CloneMe();
    if (engine::Input::GetKeyUp(engine::KeyCode::R)) RemoveTheIllusion();
}

void Mystique::CloneMe() {
    if (m_inIllusion) return;
    m_inIllusion = true;
    engine::GameObject* source = m_objectToClone.get();
    // With m_copyChildOnly the first child takes the place of the assigned object; an object
    // without children then gives no source.
    if (source && m_copyChildOnly)
        source =
            source->transform()->childCount() > 0 ? source->transform()->GetChild(0)->gameObject() : nullptr;
    m_actualRef = source;
    if (!source) return;
    for (const auto& c : source->components()) {
        if (!c) continue;
        // Only the size is taken from a rectangle transform, so this object keeps its own parent,
        // anchors and scale.
        if (auto* rect = dynamic_cast<const engine::RectTransform*>(c.get())) {
            if (auto* mine = dynamic_cast<engine::RectTransform*>(transform()))
                mine->SetSizeDelta(rect->sizeDelta());
            continue;
        }
        if (!KeptOnTheObject(*c)) CopyComponent(*c, gameObject());
    }
    if (m_copyChildrenAlso) CloneChildren(source, gameObject());
}

engine::Component* Mystique::CopyComponent(const engine::Component& source, engine::GameObject* destination) {
    if (dynamic_cast<const engine::TweenAnimation*>(&source) || !destination) return nullptr;
    const auto& type = source.typeInfo();
    engine::Component* target = destination->GetComponent(type);
    // A component of another exact type is not reused, even if the lookup returned it; one of the
    // source's type is added instead.
    if (!target || &target->typeInfo() != &type) target = destination->AddComponent(type);
    if (!target) return nullptr;
    // Walks from the component's own type up through its bases, so inherited fields are copied
    // too. Fields without a copy function are skipped.
    for (const engine::TypeInfo* t = &type; t; t = t->base)
        for (const auto& field : t->fields)
            if (field.copy) field.copy(*target, source);
    return target;
}

void Mystique::CloneChildren(engine::GameObject* source, engine::GameObject* newParent) {
    auto* from = source->transform();
    for (int i = 0; i < from->childCount(); ++i) {
        auto* child = from->GetChild(i)->gameObject();
        auto* childRect = dynamic_cast<engine::RectTransform*>(child->transform());
        // The copy is created with a rectangle transform when the child has one, because the
        // component loop below leaves transforms out.
        auto* copy = childRect ? engine::GameObject::Create(child->name(),
                                                            engine::TypeInfo::Of<engine::RectTransform>())
                               : engine::GameObject::Create(child->name());
        for (const auto& c : child->components())
            if (c && !dynamic_cast<const engine::Transform*>(c.get())) CopyComponent(*c, copy);
        // The parent is set first, since an anchored position is relative to it. The values
        // assigned next replace those that keeping the world position produced.
        copy->transform()->SetParent(newParent->transform(), true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()); rect && childRect) {
            rect->SetAnchoredPosition3D(childRect->anchoredPosition3D());
            rect->SetPivot(childRect->pivot());
            rect->SetLocalScale(childRect->localScale());
        }
        CloneChildren(child, copy);
    }
}

void Mystique::RemoveTheIllusion() {
    m_inIllusion = false;
    auto* t = transform();
    // Counts down so that the indexes still to visit stay right if a child leaves the list.
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
    // Collected before destroying, so the component list is not changed while it is being walked.
    std::vector<engine::Component*> doomed;
    for (const auto& c : gameObject()->components())
        if (c && !KeptOnTheObject(*c)) doomed.push_back(c.get());
    for (auto* c : doomed) engine::Object::Destroy(c);
}
