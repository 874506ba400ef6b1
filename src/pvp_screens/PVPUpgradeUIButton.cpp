#include "pvp_screens/PVPUpgradeUIButton.h"

#include "pvp_screens/BaseUIAnimationInterface.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"

void PVPUpgradeUIButton::SetUpgradeButtonInteraction(bool enable) {
    SetButtonInteractionEvent.Raise(enable);
}

void PVPUpgradeUIButton::Update(PlayerPVPUpgradeData* part, bool upgradeInteraction) {
    if (auto* b = button.get()) b->SetInteractable(upgradeInteraction);
    if (!part) return;
    if (auto* t = upgradeNametxt.get()) t->SetText(part->key);
    if (auto* t = upgradeStatustxt.get()) t->SetText(part->threatRatingstringRatio());
}

void PVPUpgradeUIButton::SetButtonInteraction(bool interactable) {
    if (auto* b = button.get()) b->SetInteractable(interactable);
}

void PVPUpgradeUIButton::Init(const BasePvPUpgradeData* row) {
    if (UIanimation) UIanimation->Init(row);
}

void PVPUpgradeUIButton::EntryAnimation(PlayerPVPUpgradeData* part) {
    if (!UIanimation) {
        // No animation to wait for: the buttons the tier state switched off come back at once.
        SetUpgradeButtonInteraction(true);
        return;
    }
    UIanimation->EntryAnimation(part, [](bool enable) { SetUpgradeButtonInteraction(enable); });
}
