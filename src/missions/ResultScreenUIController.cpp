/*
 * Fills the menu's result view from the outcome held in GlobalManager and then hands over to the
 * reward container. SetAllUIInfo hides everything and runs the PvP or the campaign branch, which
 * shows its victory or defeat part. Until the reward container is active, the view can also hold
 * the global back-key override, so that Escape closes a popup or moves on to the rewards. A hold
 * has to be matched by a release, which both GoTORewardScreen and OnDisable provide.
 */
#include "missions/ResultScreenUIController.h"

#include <string>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/TutorialManager.h"
#include "online/KV_User.h"
#include "online/account/AsyncController.h"

namespace {

using controls::Show;

// Switches the graphic's whole object on or off; an unset reference is skipped.
template <class G>
void ShowIcon(const engine::Ref<G>& graphic, bool on) {
    if (graphic) graphic->gameObject()->SetActive(on);
}

using controls::Write;

bool Won(const GlobalManager& gm) {
    return gm.m_isPVEMissionWon;
}

}  // namespace

void ResultScreenUIController::OnEnable() {
    BaseUIController::OnEnable();
    // With the reward container already active the key is left alone, since the result view no
    // longer answers it.
    if (!RewardShown()) HoldBackKey();
}

void ResultScreenUIController::OnDisable() {
    BaseUIController::OnDisable();
    ReleaseBackKey();
}

bool ResultScreenUIController::RewardShown() const {
    return m_rewardContainer && m_rewardContainer->activeSelf();
}

void ResultScreenUIController::HoldBackKey() {
    // Early in the tutorial the root blocks the back key with its toast; leave it to the root.
    auto* tutorial = TutorialManager::Get();
    // States are compared by their order, so every state up to and including S5_MET_THREAT_RATING
    // counts as early.
    if (tutorial && tutorial->CurrentState() <= TutorialManager::S5_MET_THREAT_RATING) return;
    Mainscript::OverrideBackKey = true;
    m_holdsBackKey = true;
}

void ResultScreenUIController::ReleaseBackKey() {
    // Only a hold taken by this view is released, so an override set by another screen survives.
    // It also makes a second call harmless, as when OnDisable follows GoTORewardScreen.
    if (!m_holdsBackKey) return;
    m_holdsBackKey = false;
    Mainscript::OverrideBackKey = false;
}

void ResultScreenUIController::Update() {
    // Both flags are needed: the member tells that this view took the key, the global one that the
    // override is still in force.
    if (m_holdsBackKey && Mainscript::OverrideBackKey && engine::Input::GetKeyUp(engine::KeyCode::Escape) &&
        !RewardShown()) {
        // An open popup takes the key first: one Escape closes the last popup and the next one
        // moves on to the rewards.
        if (auto* popups = PopupController::Instance(); popups && !popups->popUpHistory.empty())
            popups->DeactivatePopup();
        else
            GoTORewardScreen();
        // Returning here keeps the base class from acting on the same key release.
        return;
    }
    BaseUIController::Update();
}

void ResultScreenUIController::Start() {
    BaseUIController::Start();
    if (m_IntialTemplate) SwitchState(m_IntialTemplate->name(), false, false, false);
}

void ResultScreenUIController::SetAllUIInfo() {
    // Everything is hidden first because the view may still show an earlier result; the chosen
    // branch then turns on only what it needs.
    ShowIcon(m_currencyGrindIcon, false);
    ShowIcon(m_currencyPremiumIcon, false);
    ShowIcon(m_currencyIntellIcon, false);
    for (auto* container : {&m_pveContainer, &m_pveCommonContainer, &m_pvpContainer, &m_pvpCommonContainer})
        Show(*container, false);
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_IsPVP)
        EnablePVPUI();
    else
        EnablePVEUI();
}

// Shows the campaign containers and one outcome part. Without a GlobalManager neither victory nor
// defeat appears.
void ResultScreenUIController::EnablePVEUI() {
    Show(m_pveContainer, true);
    Show(m_pveCommonContainer, true);
    Show(m_pveVictoryContainer, false);
    Show(m_pveDefeatContainer, false);
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    if (Won(*gm)) {
        // A win without a selected mission still shows the victory part, but its icons stay hidden
        // and its texts are not written.
        if (gm->m_CurrentSelectedMission) {
            auto& rewards = gm->m_CurrentSelectedMission->MissionReward();
            // One currency stands for the whole reward, so at most one icon is lit beside the
            // amount: 50 of INTEL lights the intel icon and writes "50".
            const CurrencyItem reward = rewards.CurrencyReward().GetNonZeroCurrency();
            ShowIcon(m_currencyPremiumIcon, reward.type == eCurrencyType::PREMIUM);
            ShowIcon(m_currencyGrindIcon, reward.type == eCurrencyType::GRIND);
            ShowIcon(m_currencyIntellIcon, reward.type == eCurrencyType::INTEL);
            Write(m_missionRewardCurr, std::to_string(reward.value));
            Write(m_pvePlayerXpValue, std::to_string(rewards.PlayerXPReward()));
        }
        Show(m_pveVictoryContainer, true);
        return;
    }
    // Without a completed objective the text is left as it was, and the defeat part still appears.
    if (auto* objective = gm->LastCompleteObjective())
        Write(m_pveLoseText, LocalizationManager::GetTranslation(objective->m_loseResultKey));
    Show(m_pveDefeatContainer, true);
}

void ResultScreenUIController::EnablePVPUI() {
    Show(m_pvpContainer, true);
    Show(m_pvpCommonContainer, true);
    Show(m_pvpVictoryContainer, false);
    Show(m_pvpDefeatContainer, false);
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    if (gm->m_playerProfile)
        Write(m_pvpVictoryPoints, std::to_string(gm->m_playerProfile->m_pvpVictoryPoints));
    const auto& opponentUser = AsyncController::Instance().CurrentOpponentuser();
    if (m_pvpOpponentProfilePic) {
        // The opponent's own picture needs both a user and a loaded picture; if either is missing,
        // the default one is used.
        engine::Object* picture =
            opponentUser && opponentUser->GetPic() ? opponentUser->GetPic().get() : nullptr;
        m_pvpOpponentProfilePic->texture = engine::Ref<engine::Object>(
            picture ? picture : static_cast<engine::Object*>(m_defaultFBProfilePic.get()));
    }
    // The profile's name comes first, and the online user name stands in when it is missing or
    // empty. With neither, both labels get an empty text.
    std::string name;
    if (gm->m_currentOpponentProfile) name = gm->m_currentOpponentProfile->PlayerName();
    if (name.empty() && opponentUser) name = opponentUser->userName;
    Write(m_pvpVictoryOpponentName, name);
    Write(m_pvpDefeatOpponentName, name);
    // A defeat returns before the intel is worked out, so the stolen total changes only on a win.
    if (!Won(*gm)) {
        Show(m_pvpDefeatContainer, true);
        return;
    }
    // Without an opponent profile nothing is won, as the reward screen pays.
    const int intel =
        gm->m_currentOpponentProfile ? gm->PlayerWinIntelReward(gm->m_currentOpponentProfile.get()) : 0;
    Write(m_pvpMissionRewardCurr, std::to_string(intel));
    // The amount is added to the running total: 100 already stolen and 30 won gives 130. This
    // method therefore changes player data as well as the view.
    if (auto data = gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr)
        data->SetGemsStolen(data->GemsStolen() + intel);
    Show(m_pvpVictoryContainer, true);
}

// Leads to the map screen, as GoToPVP does; without a parent manager the call does nothing.
void ResultScreenUIController::GoToHome() {
    if (ParentManager) ParentManager->SwitchState(MenuScreenNames::MAPSCREEN, true, true, true);
}

void ResultScreenUIController::GoToPVP() {
    if (ParentManager) ParentManager->SwitchState(MenuScreenNames::MAPSCREEN, true, true, true);
}

void ResultScreenUIController::GoTORewardScreen() {
    ReleaseBackKey();  // the reward screen takes it over when it is shown
    Show(m_pveContainer, false);
    Show(m_pvpContainer, false);
    // From here on RewardShown is true, so Update leaves Escape to the base class. The common
    // containers are not hidden and stay as they were.
    Show(m_rewardContainer, true);
}

ENGINE_COMPONENT(ResultScreenUIController) {
    using R = ResultScreenUIController;
    type.Base<BaseUIController>()
        .Field("m_pvpOpponentProfilePic", &R::m_pvpOpponentProfilePic)
        .Field("m_pvpVictoryPoints", &R::m_pvpVictoryPoints)
        .Field("m_pvpMissionRewardCurr", &R::m_pvpMissionRewardCurr)
        .Field("m_pvpVictoryOpponentName", &R::m_pvpVictoryOpponentName)
        .Field("m_pvpDefeatOpponentName", &R::m_pvpDefeatOpponentName)
        .Field("m_defaultFBProfilePic", &R::m_defaultFBProfilePic)
        .Field("m_pvpContainer", &R::m_pvpContainer)
        .Field("m_pvpDefeatContainer", &R::m_pvpDefeatContainer)
        .Field("m_pvpVictoryContainer", &R::m_pvpVictoryContainer)
        .Field("m_pvpCommonContainer", &R::m_pvpCommonContainer)
        .Field("m_currencyGrindIcon", &R::m_currencyGrindIcon)
        .Field("m_currencyPremiumIcon", &R::m_currencyPremiumIcon)
        .Field("m_currencyIntellIcon", &R::m_currencyIntellIcon)
        .Field("m_pveContainer", &R::m_pveContainer)
        .Field("m_pveDefeatContainer", &R::m_pveDefeatContainer)
        .Field("m_pveVictoryContainer", &R::m_pveVictoryContainer)
        .Field("m_pveCommonContainer", &R::m_pveCommonContainer)
        .Field("m_pvePlayerXpValue", &R::m_pvePlayerXpValue)
        .Field("m_pveVehicleXpValue", &R::m_pveVehicleXpValue)
        .Field("m_missionRewardCurr", &R::m_missionRewardCurr)
        .Field("m_pveLoseText", &R::m_pveLoseText)
        .Field("m_rewardContainer", &R::m_rewardContainer)
        .Method("GoToHome", &R::GoToHome)
        .Method("GoToPVP", &R::GoToPVP)
        .Method("GoTORewardScreen", &R::GoTORewardScreen);
}
