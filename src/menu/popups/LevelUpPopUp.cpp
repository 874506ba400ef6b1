/*
 * Plays the level-up sequence and pays its reward. Start shows the previous level, the animation
 * steps swap in the new figure with sound and effects, EnableRewardInfo turns to the reward panel,
 * and ClaimReward pays, saves, reports and closes. Level and reward are read afresh from the
 * player profile on each use, not stored in the popup. m_claimed and the profile's
 * m_levelUpRewardOwed together decide whether OnDestroy still has something to clear.
 */
#include "menu/popups/LevelUpPopUp.h"

#include "audio/AudioController.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engagement/social/FacebookController.h"

ENGINE_COMPONENT(LevelUpPopUp) {
    type.Base<DoneButtonPopup>();
    type.Field("m_levelUpPopUpInfo", &LevelUpPopUp::m_levelUpPopUpInfo);
    type.Field("m_rewardForLevelUpInfo", &LevelUpPopUp::m_rewardForLevelUpInfo);
    type.Field("m_txtlevelUp", &LevelUpPopUp::m_txtlevelUp);
    type.Field("m_lvlPunchAnimFrom", &LevelUpPopUp::m_lvlPunchAnimFrom);
    type.Field("m_slamSFXDelay", &LevelUpPopUp::m_slamSFXDelay);
    type.Field("m_rewardInfoDelay", &LevelUpPopUp::m_rewardInfoDelay);
    type.Field("m_vfxForLevelUp", &LevelUpPopUp::m_vfxForLevelUp);
    type.Field("m_vfxForGoldReward", &LevelUpPopUp::m_vfxForGoldReward);
    type.Field("m_imgIntelCurrencyReward", &LevelUpPopUp::m_imgIntelCurrencyReward);
    type.Field("m_imgGrindCurrencyReward", &LevelUpPopUp::m_imgGrindCurrencyReward);
    type.Field("m_imgPremiumCurrencyReward", &LevelUpPopUp::m_imgPremiumCurrencyReward);
    type.Field("m_rewardValue", &LevelUpPopUp::m_rewardValue);
    type.Method("OnStart", &LevelUpPopUp::OnStart);
    type.Method("OnLevelAnimStep1Complete", &LevelUpPopUp::OnLevelAnimStep1Complete);
    type.Method("PlaySlamSFX", &LevelUpPopUp::PlaySlamSFX);
    type.Method("EnableVFXOnLevelUp", &LevelUpPopUp::EnableVFXOnLevelUp);
    type.Method("StartWeaponsSFX", &LevelUpPopUp::StartWeaponsSFX);
    type.Method("EnableRewardInfo", &LevelUpPopUp::EnableRewardInfo);
    type.Method("ClaimReward", &LevelUpPopUp::ClaimReward);
}

namespace {
void Play(const char* clip, bool loop = false) {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound(clip, loop);
}
using controls::Show;
}  // namespace

int LevelUpPopUp::Level() {
    auto* gm = GlobalManager::Get();
    auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
    return data ? data->m_level : 0;
}

// Looks the reward up from the profile's XP amount, so the panel and the payout agree as long as
// the XP does not change in between. A missing profile, warehouse or table entry gives a default
// CurrencyHolder.
CurrencyHolder LevelUpPopUp::Reward() {
    auto* gm = GlobalManager::Get();
    auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
    // A non-null data implies a non-null gm, which is why gm is not tested again here.
    if (!data || !gm->m_dataWarehouse) return {};
    auto reward = gm->m_dataWarehouse->m_playerDataManager.GetRewardForXP(data->m_xpAmount);
    return reward ? *reward : CurrencyHolder{};
}

void LevelUpPopUp::Start() {
    Show(m_levelUpPopUpInfo.get(), true);
    Show(m_rewardForLevelUpInfo.get(), false);
    // The profile already holds the new level: at level 7 this writes 6, and
    // OnLevelAnimStep1Complete later writes 7.
    if (m_txtlevelUp) m_txtlevelUp->SetText(std::to_string(Level() - 1));
}

void LevelUpPopUp::OnDestroy() {
    // Closed without its claim (a scene change takes it, a close): the reward is given up as it always
    // was. Only a game stopped while it is shown comes back with the claim owed.
    auto* gm = GlobalManager::Get();
    auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
    // After a claim, ClaimReward has already cleared the flag and saved, so there is nothing left
    // to do.
    if (m_claimed || !data || !data->m_levelUpRewardOwed) return;
    data->m_levelUpRewardOwed = false;
    gm->m_playerProfile->MarkUnsaved();
}

void LevelUpPopUp::OnStart() {
    Play("counter", true);
}

void LevelUpPopUp::OnLevelAnimStep1Complete() {
    if (m_txtlevelUp) {
        m_txtlevelUp->SetText(std::to_string(Level()));
        // The scale goes on the text's parent, so everything under it grows too; the default of
        // 5.0 is five times normal size.
        if (auto* parent = m_txtlevelUp->transform()->parent())
            parent->SetLocalScale(
                engine::Vector3(m_lvlPunchAnimFrom, m_lvlPunchAnimFrom, m_lvlPunchAnimFrom));
    }
    // Ends the loop that OnStart began; without this the counter sound would go on playing.
    if (auto* audio = AudioController::Instance()) audio->StopUISound("counter");
}

void LevelUpPopUp::PlaySlamSFX() {
    StartCoroutine(StartSlamSFX());
}

engine::Routine LevelUpPopUp::StartSlamSFX() {
    co_await engine::WaitForSeconds(m_slamSFXDelay);
    Play("levelup");
}

void LevelUpPopUp::EnableVFXOnLevelUp() {
    Show(m_vfxForLevelUp.get(), true);
    // Invoke takes the method by name, so renaming EnableRewardInfo means changing this string and
    // the registration too.
    Invoke("EnableRewardInfo", m_rewardInfoDelay);
}

void LevelUpPopUp::StartWeaponsSFX() {
    Play("level_popup_weapons");
    engine::Debug::LogError("weapons");
}

void LevelUpPopUp::EnableRewardInfo() {
    Show(m_vfxForGoldReward.get(), true);
    Play("reward_gold");
    Show(m_imgIntelCurrencyReward.get(), false);
    Show(m_imgGrindCurrencyReward.get(), false);
    Show(m_imgPremiumCurrencyReward.get(), false);
    const CurrencyHolder reward = Reward();
    // With nothing to pay, the method stops here and the level panel stays up instead of an empty
    // reward panel.
    if (reward.PremiumCurrecny() == 0 && reward.GrindCurrency() == 0 && reward.IntelCurrency() == 0) return;
    Show(m_levelUpPopUpInfo.get(), false);
    Show(m_rewardForLevelUpInfo.get(), true);
    // Only the first non-zero currency is shown, although ClaimReward hands the whole holder to
    // AddCurrency. A type other than PREMIUM or GRIND falls to the intel image.
    const CurrencyItem first = reward.GetNonZeroCurrency();
    Show(first.type == eCurrencyType::PREMIUM ? m_imgPremiumCurrencyReward.get()
         : first.type == eCurrencyType::GRIND ? m_imgGrindCurrencyReward.get()
                                              : m_imgIntelCurrencyReward.get(),
         true);
    if (m_rewardValue) m_rewardValue->SetText(std::to_string(first.value));
}

void LevelUpPopUp::ClaimReward() {
    // Set before the close, because OnDestroy reads it.
    m_claimed = true;
    if (auto* gm = GlobalManager::Get()) {
        gm->AddCurrency(Reward());
        // Paid: the claim is no longer owed, written with the reward in one save.
        if (auto data = gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr)
            data->m_levelUpRewardOwed = false;
        gm->SaveChangedProfile();
    }
    // Runs after AddCurrency, so the balance it reports is read after the payout.
    SendKVAforLevelUp();
    CloseCurrentPopup();
    // Level is static and reads the global profile, so this call needs no member of the popup that
    // was just closed.
    FacebookController::Instance().LogAchievedLevelEvent(Level());
}

void LevelUpPopUp::SendKVAforLevelUp() {
    auto* gm = GlobalManager::Get();
    KVAEvent e;
    e.EventName = "Level_Up";
    e.Param_0 = std::to_string(Level());
    const CurrencyItem first = Reward().GetNonZeroCurrency();
    int balance = 0;
    if (gm && gm->m_playerProfile) {
        const auto& p = *gm->m_playerProfile;
        e.FillLastPlayed(p);
        if (auto w = p.Wallet()) balance = CurrencyByType::Balance(*w, first.type);
    }
    e.Param_10 = "Source";
    e.currencyID = CurrencyByType::AnalyticsId(first.type);
    e.currencyAmount = std::to_string(first.value);
    e.accountBalance = std::to_string(balance);
    e.SendEvent();
}
