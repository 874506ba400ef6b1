/*
 * Links are set up in OnEnable, which catches the group element while the cell is being made, and
 * are then run from three places: OnEnable, a delayed routine and LateUpdate. Each run goes
 * through Init, which binds source and target, or straight to Link, which copies the value.
 * continousRecords holds pointers into linkRecords, so linkRecords must not grow or shrink between
 * OnEnable calls.
 */
#include "core/foundations/binding/ComponentCoupler.h"

#include "core/foundations/binding/GroupConstructor.h"
#include "core/foundations/objectExtension.h"

void ComponentCoupler::LinkRecord::Init(engine::GameObject* object, const BindingValue& groupElement) {
    sceneObject = object;
    if (groupElement.present()) {
        // In a table the element is a row number, which selects the row for the property to read
        // instead of being a source itself.
        if (GroupConstructor::isContainerIndex) {
            if (const int* row = groupElement.get<int>()) property.cIndex = *row;
        } else {
            element = groupElement;
        }
    }
    // Init runs again each frame for continuous links, so a target once found is kept; one not
    // found is looked up again.
    if (!target) target = BindingTarget::On(object, attributePath);
}

void ComponentCoupler::LinkRecord::Link() {
    if (!target) return;
    // A valid property wins over the group element, even when it has nothing new to write.
    if (property.isValid()) {
        if (property.hasUpdated()) target.Set(property.Value());
        return;
    }
    const BindingValue value = objectExtension::GetValue(element, genericAttributePath, BindingValue());
    // Init does not reset lastElementValue, so enabling the component again does not rewrite an
    // unchanged element value.
    if (!value.present() || (lastElementValue && *lastElementValue == value)) return;
    lastElementValue = value;
    target.Set(value);
}

void ComponentCoupler::OnEnable() {
    thisSceneObject = gameObject();
    // GroupConstructor keeps the element on its stack only while it makes the cell, so it is
    // stored here for the later LateUpdate calls.
    genericItem = GroupConstructor::CurrentItem();
    continousRecords.clear();
    for (auto& record : linkRecords) {
        record.Init(gameObject(), genericItem);
        if (!record.skipInitial) record.Link();
    }
    for (auto& record : linkRecords)
        if (record.continous) continousRecords.push_back(&record);
}

void ComponentCoupler::Start() {
    StartCoroutine(LinkOnStart());
}

engine::Routine ComponentCoupler::LinkOnStart() {
    co_await engine::WaitForSeconds(delaySec);
    for (auto& record : linkRecords)
        if (record.OnStart) record.Link();
}

void ComponentCoupler::LateUpdate() {
    for (LinkRecord* record : continousRecords) {
        record->Init(gameObject(), genericItem);
        record->Link();
    }
}

ENGINE_COMPONENT(ComponentCoupler) {
    type.Field("linkRecords", &ComponentCoupler::linkRecords).Field("delaySec", &ComponentCoupler::delaySec);
}
