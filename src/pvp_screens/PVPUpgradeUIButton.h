#pragma once
#include <functional>
#include <tuple>
#include <utility>

#include "core/foundations/BASECURRENTUPGRADE.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pvp_screens/UpgradeFillBar.h"

class BaseUIAnimationInterface;
class BasePvPUpgradeData;
class PlayerPVPUpgradeData;

/// The button of one base part on the base screen (scene data), paired with its part by `upgradeType`.
class PVPUpgradeUIButton : public UpgradeFillBar {
public:
    PVPUpgradeUIButton() = default;
    /// Copies carry the scene data only, never subscriptions, routines or bindings.
    PVPUpgradeUIButton(const PVPUpgradeUIButton& other) { CopyContentFields(*this, other); }
    PVPUpgradeUIButton& operator=(const PVPUpgradeUIButton& other) {
        if (this != &other) CopyContentFields(*this, other);
        return *this;
    }
    ~PVPUpgradeUIButton() override;

    BASECURRENTUPGRADE upgradeType = BASECURRENTUPGRADE::NONE;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> upgradeNametxt;
    engine::Ref<engine::Text> upgradeStatustxt;
    /// The part's animation; assigned by the tier state.
    BaseUIAnimationInterface* UIanimation = nullptr;

    /// The one switch of all part buttons, the details panel's upgrade button and the base screen's panels.
    static inline engine::Event<bool> SetButtonInteractionEvent;
    static void SetUpgradeButtonInteraction(bool enable);

    /// Name and status texts of the part; whether the button can be pressed.
    virtual void Update(PlayerPVPUpgradeData* part, bool upgradeInteraction);
    virtual void SetButtonInteraction(bool interactable);
    /// Sets the part animation up for the row.
    virtual void Init(const BasePvPUpgradeData* row);
    /// The part's entry animation; its end switches every button back on.
    virtual void EntryAnimation(PlayerPVPUpgradeData* part);
    /// Plays the part out when another view follows; `entranceAnimation` runs when it ends.
    virtual void ExitAnimation(BASECURRENTUPGRADE nexttype, std::function<void()> entranceAnimation);

    static auto ContentFields() {
        using B = PVPUpgradeUIButton;
        return std::tuple_cat(
            UpgradeFillBar::ContentFields(),
            std::make_tuple(std::pair{"upgradeType", &B::upgradeType}, std::pair{"button", &B::button},
                            std::pair{"upgradeNametxt", &B::upgradeNametxt},
                            std::pair{"upgradeStatustxt", &B::upgradeStatustxt}));
    }
};
