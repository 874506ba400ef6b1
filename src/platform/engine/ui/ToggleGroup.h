#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
