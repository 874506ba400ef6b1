#pragma once
#include <memory>
#include <vector>

#include "campaign/TierButtonStateUI.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/TierbaseMissions.h"

/// One tier button of the tier list: coloured by state (active, inactive, locked) from its table of looks.
class TierIconsController : public engine::Behaviour {
public:
    using State = TierButtonStateUI::ButtonStateName;

    std::shared_ptr<TierbaseMissions> m_tierInfo;
    bool m_isOn = false;
    engine::Ref<engine::Text> m_tierName;
    engine::Ref<engine::Image> m_tierIcon;
    std::vector<engine::Ref<engine::Sprite>> m_tierWiseIcon;
    engine::Ref<engine::Image> m_lockImage;
    engine::Ref<engine::Image> m_pointerImage;
    engine::Ref<engine::Image> m_btnBG;
    engine::Ref<engine::Image> m_btnBorder;
    std::vector<TierButtonStateUI> m_tierBtnStateDetails;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetTierButtonUI();
    void ToggleStates(bool on);
    void SetTierBtnState(State state);
    void ToggleTierButtonClick();
    void SetIsOnValueToFalse();
    /// State applied last (read by tests and the driver).
    State m_appliedState = State::InActive;

private:
    bool Unlocked() const;
};
