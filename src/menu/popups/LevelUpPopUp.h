/*
 * Declares the level-up popup: widgets and timings are public fields, the steps of its animation
 * are separate public methods, and the claim state is private.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/popups/DoneButtonPopup.h"

// A forward declaration is enough because the header only names the class as a return type; the
// .cpp includes the full one.
class CurrencyHolder;

/// The new-level popup: the level figure, then the level's reward, paid by the claim button.
class LevelUpPopUp : public DoneButtonPopup {
public:
    engine::Ref<engine::GameObject> m_levelUpPopUpInfo, m_rewardForLevelUpInfo;
    engine::Ref<engine::Text> m_txtlevelUp;
    float m_lvlPunchAnimFrom = 5.0f;
    float m_slamSFXDelay = 0.2f;
    float m_rewardInfoDelay = 0.0f;
    engine::Ref<engine::GameObject> m_vfxForLevelUp, m_vfxForGoldReward;
    engine::Ref<engine::Image> m_imgIntelCurrencyReward, m_imgGrindCurrencyReward, m_imgPremiumCurrencyReward;
    engine::Ref<engine::Text> m_rewardValue;

    void Start() override;
    void OnDestroy() override;
    void OnStart();
    void OnLevelAnimStep1Complete();
    void PlaySlamSFX();
    engine::Routine StartSlamSFX();
    void EnableVFXOnLevelUp();
    void StartWeaponsSFX();
    void EnableRewardInfo();
    void ClaimReward();
    void SendKVAforLevelUp();

private:
    // Set by ClaimReward so that OnDestroy does not treat a paid popup as abandoned.
    bool m_claimed = false;
    static int Level();
    static CurrencyHolder Reward();
};
