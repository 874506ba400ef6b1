#pragma once
#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class Mainscript;

/// "VaultLimitLowPopup": warns that a reward would overflow the intel vault, with the amount that would be
/// lost and, once PvP is open (player level above 2), the way to the base's economy upgrade.
class VaultLimitLowPopUp : public PopUp {
public:
    static constexpr int kUnlockLevel = 2;

    engine::Ref<engine::GameObject> m_upgradeLockedContainer, m_upgradeUnlockedContainer;
    engine::Ref<engine::CanvasGroup> m_upgradeBtnCanvasGrp;
    engine::Ref<engine::Text> m_intelAmtToLose;
    engine::Ref<Mainscript> m_mainScreiptRef;

    void Start() override;
    void SetIntelLostAmount(int intelToLose);
    void ClosePopUp();
    void UpgradeBtnClickGoToBase();

private:
    static bool Unlocked();
};
