/*
 * Shows the tutorial reward, reveals the continue button on a tap, and on continue pays out and
 * opens the next menu screen. Enabling the popup advances the tutorial, and the new state picks
 * the panel to show. Settle reads the state again to choose a path: the vehicle showcase pays a
 * fixed reward and goes to the home screen, while any other state closes the mission, adds a
 * consumable and goes to the map screen.
 */
#include "missions/FTUERewardScreen.h"

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/platform/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "missions/PrimaryPointer.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/AndroidUtil.h"

using TS = TutorialManager::TutorialState;

namespace {

// A range test on enum order: a state inserted between these two counts as showcase, and
// reordering the enum changes which reward is paid.
bool InVehicleShowcase(TS s) {
    return s >= TS::REWARD_2 && s <= TS::REWARD_2_VEHICLE_2_DESC_2;
}

void SwitchRoot(BaseUIController* root, const char* screen) {
    if (root) root->SwitchState(screen, true, true, true);
}

}  // namespace

void FTUERewardScreen::Awake() {
    Mainscript::OverrideBackKey = true;
}

void FTUERewardScreen::OnEnable() {
    // Holds back error popups while this screen is enabled; OnDisable sets the flag to false
    // whatever it was before.
    AsyncController::Instance().dontShowErrorPOpUps = true;
    if (auto* canvas = engine::GameObject::Find("Canvas")) {
        canvasRaycast = canvas->GetComponent<engine::GraphicRaycaster>();
        parentManager = canvas->GetComponent<Mainscript>();
    }
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    // The tutorial moves first and the state is read afterwards, so the panel matches the new
    // step. Each enabling moves it one step. In a state outside both groups the panels stay as
    // they were set up.
    tutorial->SetNextState();
    const TS s = tutorial->CurrentState();
    if (InVehicleShowcase(s)) {
        if (m_VehicleRewards) m_VehicleRewards->SetActive(true);
        if (m_ConsumableRewards) m_ConsumableRewards->SetActive(false);
    } else if (s == TS::S3_REWARD_3 || s == TS::S3_REWARD_3_CONSUMABLE) {
        if (m_VehicleRewards) m_VehicleRewards->SetActive(false);
        if (m_ConsumableRewards) m_ConsumableRewards->SetActive(true);
    }
}

void FTUERewardScreen::OnDisable() {
    AsyncController::Instance().dontShowErrorPOpUps = false;
}

void FTUERewardScreen::Update() {
    const bool tapped = missions::PrimaryPointerDown() || engine::Input::GetButtonUp("Submit");
    // The button's own visibility is the guard: the first tap shows it, and later taps skip this
    // block.
    if (tapped && m_ContinueButton && !m_ContinueButton->activeSelf()) {
        auto* tutorial = TutorialManager::Get();
        if (tutorial) {
            const TS s = tutorial->CurrentState();
            // A tap in any of these description states jumps straight to the last one, which is
            // still inside the showcase range that Settle tests. In other states the tap just
            // shows the button.
            if (s == TS::REWARD_2_VEHICLE_1_DESC_1 || s == TS::REWARD_2_VEHICLE_2_DESC_1 ||
                s == TS::REWARD_2_VEHICLE_2_DESC_2)
                tutorial->GoToState(TS::REWARD_2_VEHICLE_2_DESC_2, false, false);
        }
        m_ContinueButton->SetActive(true);
    }
    // The back key arrives as Escape; while the override is on, it is answered with a short
    // message.
    if (Mainscript::OverrideBackKey && engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        engine::Debug::LogError("#### trying to start google native popup");
        KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                          KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                          KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
    }
}

void FTUERewardScreen::ButtonClickContinue(engine::GameObject* objectToDestroy) {
    // The popup goes last: it is usually this popup's own object.
    Settle();
    if (objectToDestroy) engine::Object::Destroy(objectToDestroy);
}

void FTUERewardScreen::Settle() {
    auto* tutorial = TutorialManager::Get();
    auto* gm = GlobalManager::Get();
    // The reward and checkpoint are in place before UpdatePlayerGameData runs. The state moves on
    // after the payment, since it is what selected this branch.
    if (tutorial && InVehicleShowcase(tutorial->CurrentState())) {
        if (auto* raw = RawDataHandler::Instance()) raw->ForceState = MenuScreenNames::HOMESCREEN;
        SwitchRoot(parentManager.get(), MenuScreenNames::HOMESCREEN);
        GiveReward();
        tutorial->SaveNextCheckPoint();
        AsyncController::Instance().UpdatePlayerGameData();
        tutorial->SetNextState();
        DataSaveUtility::Instance().SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 1);
        return;
    }
    // The mission is closed before its reward is considered; GiveRewardbyCurrentMission reads
    // lastmissionState from the same manager.
    if (gm) gm->OnMissionEnd(true);
    GiveRewardbyCurrentMission();
    if (tutorial) {
        tutorial->SaveNextCheckPoint();
        tutorial->SetNextState();
    }
    // This single consumable does not depend on the mission's result, unlike the reward above.
    if (gm && gm->m_playerProfile)
        gm->m_playerProfile->AddConsumables(TypeInfoScript::ConsumableType::LA_MISSILESTRIKE, 1);
    AsyncController::Instance().UpdatePlayerGameData();
    // Read again after SetNextState, so the event is sent when that step has led to
    // S4_GO_TO_MAPSCREEN.
    if (auto* now = TutorialManager::Get(); now && now->CurrentState() == TS::S4_GO_TO_MAPSCREEN)
        TutorialManager::SendKVA("FTUE_3", "Collect_Airstrike");
    SwitchRoot(parentManager.get(), MenuScreenNames::MAPSCREEN);
}

// Each call pays the full amount, and the method can also be called by name, so callers must see
// to it that it runs once.
void FTUERewardScreen::GiveReward() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    CurrencyHolder amount;
    amount.m_grindCurrency = 250;
    gm->AddCurrency(amount);
    gm->AddPlayerXp(5);
    engine::Debug::Log("tutorial reward paid: 250 and 5 XP");
}

// Pays for the two completed states; after any other result nothing is given.
void FTUERewardScreen::GiveRewardbyCurrentMission() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    const auto s = gm->lastmissionState;
    if (s == MissionManagerScript::MissionState::Completed ||
        s == MissionManagerScript::MissionState::Completed_Survival)
        gm->GiveRewardsToPlayer();
}

void FTUERewardScreen::SetHeader(const std::string& key) {
    if (m_HeaderText) m_HeaderText->SetText(LocalizationManager::GetTranslation(key));
}

// "ButtonClickContinue" is bound to the form without arguments, which passes this popup's own
// object to be destroyed.
ENGINE_COMPONENT(FTUERewardScreen) {
    using F = FTUERewardScreen;
    type.Base<PopUp>()
        .Field("m_VehicleRewards", &F::m_VehicleRewards)
        .Field("m_ConsumableRewards", &F::m_ConsumableRewards)
        .Field("m_HeaderText", &F::m_HeaderText)
        .Field("m_ContinueButton", &F::m_ContinueButton)
        .Method("ButtonClickContinue", &F::ContinueFromButton)
        .Method("GiveReward", &F::GiveReward)
        .Method("GiveRewardbyCurrentMission", &F::GiveRewardbyCurrentMission)
        .Method("SetHeader", &F::SetHeader);
}
