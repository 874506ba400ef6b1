/*
 * Holds the member list and switches the others off when one goes on, calling back into
 * Toggle::Set for each.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // OnCreated and SetGroup can both register the same toggle, so a repeat is ignored.
    if (std::none_of(m_toggles.begin(), m_toggles.end(),
                     [&](const Ref<Toggle>& t) { return t.get() == toggle; }))
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return t.raw() == toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Toggle::Set refuses to turn off the last toggle that is on unless this flag is true.
    allowSwitchOff = true;  // let the others go off
    // Walks a copy, because a value listener may register or unregister toggles meanwhile.
    for (auto& t : std::vector<Ref<Toggle>>(m_toggles)) {
        if (!t || t.get() == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

// Counts by on state alone, so a toggle on an inactive object is included.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_toggles)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Without this, the last toggle reached would stay on.
    allowSwitchOff = true;
    for (auto& t : std::vector<Ref<Toggle>>(m_toggles)) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

ENGINE_COMPONENT(ToggleGroup) {
    type.Base<UIBehaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine
