/*
 * Compares two references of each record as texts and sets the record's scene object active or
 * inactive by the result. Enabling takes the current group item first and then refreshes, so the
 * row index is in place before the property is read.
 */
#include "core/foundations/binding/ComponentActivator.h"

#include <cctype>

#include "core/foundations/binding/BindingTarget.h"
#include "core/foundations/binding/GroupConstructor.h"

void ComponentActivator::OnEnable() {
    if (!GroupConstructor::parameters.empty()) {
        genericItem = GroupConstructor::CurrentItem();
        if (GroupConstructor::isContainerIndex)
            if (const int* row = genericItem.get<int>())
                for (auto& record : records) record.property.cIndex = *row;
    }
    Refresh();
}

void ComponentActivator::Refresh() {
    for (auto& record : records) {
        if (!record.value.isValid() || !record.referenceObject.isValid()) continue;
        // A record is left alone only when neither side reports a change.
        if (!record.property.hasUpdated() && !record.value.hasUpdated()) continue;
        auto* go = dynamic_cast<engine::GameObject*>(record.referenceObject.RuntarObject());
        if (!go) continue;
        // Bool true matches the string "true", since its text "True" differs only in case.
        go->SetActive(BindingTextsMatch(record.property.Value().ToText(), record.value.Value().ToText()));
    }
}

ENGINE_COMPONENT(ComponentActivator) {
    type.Field("records", &ComponentActivator::records);
}
