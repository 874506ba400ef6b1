/*
 * Fills one part button with its part's name and status, and plays the part's entry and exit
 * animations. The instances share one static event, so a single raise reaches all its subscribers:
 * leaving a view raises it, and the end of the entry animation raises it again with the value that
 * animation reports.
 */
#include "pvp_screens/PVPUpgradeUIButton.h"

#include "pvp_screens/BaseUIAnimationInterface.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"

PVPUpgradeUIButton::~PVPUpgradeUIButton() {
    SetButtonInteractionEvent.Unsubscribe(this, &PVPUpgradeUIButton::SetButtonInteraction);
    // The segments are scene objects of their own.
    PVPUpgradeUIButton::Reset();
}

void PVPUpgradeUIButton::SetUpgradeButtonInteraction(bool enable) {
    if (!SetButtonInteractionEvent.empty()) SetButtonInteractionEvent.Raise(enable);
}

void PVPUpgradeUIButton::Update(PlayerPVPUpgradeData* part, bool upgradeInteraction) {
    // The fill bar and the button state are set even for a null part; only the texts need one.
    UpdateFillBar(part, nullptr);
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

void PVPUpgradeUIButton::ExitAnimation(BASECURRENTUPGRADE nexttype, std::function<void()> entranceAnimation) {
    if (nexttype == upgradeType) return;
    // Off for the change of view, except towards LEVELUP, which switches the buttons on.
    SetUpgradeButtonInteraction(nexttype == BASECURRENTUPGRADE::LEVELUP);
    if (UIanimation) {
        UIanimation->ExitAnimation(nullptr, std::move(entranceAnimation));
    } else if (entranceAnimation) {
        // Runs the next view's entrance before this call returns.
        entranceAnimation();
    }
}
