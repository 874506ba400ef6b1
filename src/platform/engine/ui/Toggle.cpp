/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and submits pass through
 * InternalToggle to Set, the one route that applies the group rule, updates the graphic and raises
 * onValueChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/FieldCodec.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Loaded fields bypass Set, so the group entry and the graphic are brought in line here.
void Toggle::OnCreated() {
    if (m_Group) m_Group->RegisterToggle(this);
    if (graphic) graphic->SetActive(m_IsOn);
}

void Toggle::OnRemoved() {
    if (m_Group) m_Group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) m_Group->UnregisterToggle(this);
    m_Group = group;
    if (group) {
        group->RegisterToggle(this);
        if (m_IsOn && IsActive()) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (m_IsOn == value) return;
    // In a group that must keep one on, the last one on stays on.
    if (m_Group && IsActive() && !value && !m_Group->allowSwitchOff && m_Group->ActiveToggles().size() <= 1)
        return;
    // The state changes before the group is told; the others' callbacks therefore run before this
    // toggle's own and already see it on.
    m_IsOn = value;
    if (m_Group && IsActive() && value) m_Group->NotifyToggleOn(this, notify);
    if (graphic) graphic->SetActive(m_IsOn);
    if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

ENGINE_COMPONENT(Toggle) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::m_IsOn)
        .Field("group", &Toggle::m_Group)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
