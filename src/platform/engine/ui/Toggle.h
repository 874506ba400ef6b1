#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChangedEvent.h"

namespace engine {

class ToggleGroup;

/// An on/off control; in a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ValueChangedEvent<bool> onValueChanged;
    /// Shown while on (activated / deactivated with the state).
    Ref<GameObject> graphic;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return m_Group.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    bool m_IsOn = true;        // content field "isOn"
    Ref<ToggleGroup> m_Group;  // content field "group"

protected:
    void OnCreated() override;
    void OnRemoved() override;

private:
    void Set(bool value, bool notify);
    void InternalToggle();
};

}  // namespace engine
