/*
 * Runs the main menu: it shows the equipped vehicle and the intel state and leads to the hangar,
 * map and base. OnEnable subscribes to intel and tutorial events and sets the buttons by tutorial
 * state; OnDisable ends the subscriptions and removes the vehicle model. Intel goes from the
 * profile through RefreshIntelData to SetIntelUI, which ends in CollectBtnCTAs, while CollectIntel
 * moves it to the wallet and starts a countdown. The manager, profile and tutorial are looked up
 * at each use, as they may be absent.
 */
#include "menu/home/HomeScreenUIController.h"

#include <climits>
#include <cmath>

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/animation/Animation.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "menu/input/SwipeAndRotate.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "menu/services/MenuAccount.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/CounterIncrementDecrement.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/IntelGenerator.h"

ENGINE_COMPONENT(HomeScreenUIController) {
    using H = HomeScreenUIController;
    type.Base<BaseUIController>();
    type.Field("m_baseCTA", &H::m_baseCTA);
    type.Field("m_pvpLockedBaseInfo", &H::m_pvpLockedBaseInfo);
    type.Field("m_pvpUnlockedBaseInfo", &H::m_pvpUnlockedBaseInfo);
    type.Field("m_BaseBuildingContainer", &H::m_BaseBuildingContainer);
    type.Field("m_BaseBuildingBtn", &H::m_BaseBuildingBtn);
    type.Field("m_imgDiamondIntelAnimation", &H::m_imgDiamondIntelAnimation);
    type.Field("m_vaultLimitMaxedInfo", &H::m_vaultLimitMaxedInfo);
    type.Field("m_sliderIntelCurrency", &H::m_sliderIntelCurrency);
    type.Field("m_playerCollectibleIntelInfo", &H::m_playerCollectibleIntelInfo);
    type.Field("m_playerIntelVal", &H::m_playerIntelVal);
    type.Field("m_intelCollectedPerHour", &H::m_intelCollectedPerHour);
    type.Field("m_collectBtnCTA", &H::m_collectBtnCTA);
    type.Field("m_collectBtn", &H::m_collectBtn);
    type.Field("m_3DVehicleRawImage", &H::m_3DVehicleRawImage);
    type.Field("m_vehiclePosition", &H::m_vehiclePosition);
    type.Field("m_playerEquipedVehicleName", &H::m_playerEquipedVehicleName);
    type.Field("m_playerEquipedVehicleThreatRating", &H::m_playerEquipedVehicleThreatRating);
    type.Field("m_playerBaseDefenseRating", &H::m_playerBaseDefenseRating);
    type.Field("m_GlobeBtn", &H::m_GlobeBtn);
    type.Field("m_GlobeBtnRipple", &H::m_GlobeBtnRipple);
    type.Field("m_StoreBtn", &H::m_StoreBtn);
    type.Field("m_iapBtn", &H::m_iapBtn);
    type.Field("m_newsFeed", &H::m_newsFeed);
    type.Field("m_googleBtn", &H::m_googleBtn);
    type.Field("m_gameCenterBtn", &H::m_gameCenterBtn);
    type.Field("m_crossPromotionSection", &H::m_crossPromotionSection);
    type.Field("m_crossPromotionBanner", &H::m_crossPromotionBanner);
    type.Field("leagueinfo", &H::leagueinfo);
    type.Field("m_vehicleModelFolder", &H::m_vehicleModelFolder);
    type.Field("m_surveyUrl", &H::m_surveyUrl);
    type.Method("GoToHangar", &H::GoToHangar);
    type.Method("GoToMap", &H::GoToMap);
    type.Method("GoToBase", &H::GoToBase);
    type.Method("CollectIntel", &H::CollectIntel);
    type.Method("TakeSurvey", &H::TakeSurvey);
    type.Method("GoogleAchievementsOpen", &H::GoogleAchievementsOpen);
}

namespace {
using controls::Show;
using Global::GM;
using Global::Profile;
// An unassigned button is skipped, so callers need no test of their own.
void Click(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
using controls::Write;
TutorialManager::TutorialState TutorialState() {
    auto* t = TutorialManager::Get();
    return t ? t->CurrentState() : TutorialManager::NONE;
}
/// Asks for an interstitial at the placement and reports how it went.
void Interstitial(const char* placement) {
    // The callback captures the pointer and not the text, so placement must stay valid until the
    // ad has ended. The callers here pass constants of KVAdSupportManager.
    KVAdSupportManager::ShowInterstitialAd(
        placement, [placement](const KVAdSupportManager::AdRequestInfo& info) {
            KVAdSupportManager::OnAdResult(info);
            engine::Debug::Log(std::string("home screen: interstitial at '") + placement + "' " +
                               (info.isRequestSuccessfull ? "shown and closed" : "failed"));
        });
}
bool TutorialRunning() {
    // The manager is tested as well, so that the NONE given for a missing manager cannot count as
    // a running tutorial, whatever its place in the order.
    return TutorialManager::Get() && TutorialState() < TutorialManager::TUTORIAL_COMPLETED;
}
}  // namespace

int HomeScreenUIController::WholeIntel(float uncollected) {
    // 2.5 gives 2 and 3.5 gives 4.
    const float r = std::nearbyint(uncollected);  // the default rounding: halves to even
    // Limits the result to the 16-bit range: 40000 gives 32767. The test comes before the cast,
    // since converting a float too large for an int is undefined.
    if (r >= SHRT_MAX) return SHRT_MAX;
    if (r <= SHRT_MIN) return SHRT_MIN;
    return static_cast<int>(r);
}

std::optional<EconomyProgressionData> HomeScreenUIController::Economy() {
    auto* gm = GM();
    auto profile = Profile();
    // Callers pick their own fallback for a missing row: RefreshIntelData shows zeros,
    // CollectIntel assumes no vault limit.
    if (!gm || !profile || !gm->m_dataWarehouse || !profile->m_economyUpgrade) return std::nullopt;
    return gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        profile->m_economyUpgrade->m_upgradeKey);
}

void HomeScreenUIController::Awake() {
    auto profile = Profile();
    // Locks the menu until the tutorial is completed. OnEnable may open it again by state; in a
    // state its switch does not list, this lock stays.
    if (profile && profile->PlayerData() && !profile->PlayerData()->m_tutorialCompleted) {
        Show(m_GlobeBtnRipple.get(), false);
        Click(m_GlobeBtn.get(), false);
        Click(m_BaseBuildingBtn.get(), false);
        Click(m_StoreBtn.get(), false);
    }
}

void HomeScreenUIController::Start() {
    auto* gm = GM();
    // The flag sits on the global manager and not on the screen, so a rebuilt screen does not ask
    // for the launch ad again while that manager lasts.
    if (gm && !gm->IsGameLaunch) {
        Interstitial(KVAdSupportManager::GAME_LAUNCH);
        gm->IsGameLaunch = true;
    }
    tmpKv = KVAEvent();
    if (m_sliderIntelCurrency)
        m_intelCounterAnim = m_sliderIntelCurrency->GetComponent<CounterIncrementDecrement>();
    if (m_IntialTemplate) SwitchState(m_IntialTemplate->name(), false, false, false);
    RefreshIntelData();
    BaseUIController::Start();
}

void HomeScreenUIController::SetButtons(bool clickable) {
    Show(m_GlobeBtnRipple.get(), clickable);
    Click(m_GlobeBtn.get(), clickable);
    Click(m_iapBtn.get(), clickable);
    Click(m_BaseBuildingBtn.get(), clickable);
    Click(m_StoreBtn.get(), clickable);
}

void HomeScreenUIController::OnEnable() {
    auto* gm = GM();
    Show(m_googleBtn.get(), false);
    Show(m_gameCenterBtn.get(), false);
    if (gm) gm->EntryScreenforIapKVA = "Main_Menu";
    Interstitial(KVAdSupportManager::MAIN_MENU);
    BaseUIController::OnEnable();
    // Without a generator the flag stays false, so the next enable tries again.
    if (gm && gm->m_intelGenerator && !m_intelSubscribed) {
        gm->m_intelGenerator->OnIntelGenerated.Subscribe(this, &HomeScreenUIController::OnIntelGenerated);
        m_intelSubscribed = true;
    }
    if (auto* ui = engine::FindObjectOfType<UIManager>()) ui->IsLevelUp();
    // Claims the back key; Update ignores Escape while this is false.
    Mainscript::OverrideBackKey = true;
    using T = TutorialManager;
    const auto state = TutorialState();
    if (TutorialRunning()) {
        // Up to and including this state the claim is withdrawn, so Escape does not open the quit
        // question.
        if (state <= T::S5_GO_TO_MISSION) Mainscript::OverrideBackKey = false;
        // Off by default during the tutorial. This must come before the switch, where
        // SetButtons(true) turns the button on again for the reward states.
        Click(m_iapBtn.get(), false);
        if (!m_tutorialSubscribed) {
            MessageManagerScript::TutorialProgressionEventList.Subscribe(
                this, &HomeScreenUIController::OnTutorialProgression);
            m_tutorialSubscribed = true;
        }
        switch (state) {
            case T::S3_GO_TO_HOMESCREEN:
            case T::S3_HOMESCREEN_MSG_1:
            case T::S3_HOMESCREEN_MSG_2:
            case T::S4_MAPSCREEN_MSG_1:
            case T::S4_MAPSCREEN_MSG_1_HIDE:
            case T::S5_MAPSCREEN_MSG_1:
            case T::S5_LOADOUT_ARROW:
            case T::S5_PURCHASE_MSG:
            case T::S5_MET_THREAT_RATING:
                // In these states the map, base, shop and purchase buttons are all locked,
                // together with the globe's ripple.
                SetButtons(false);
                break;
            case T::S5_REWARDS_5:
            case T::PVE_ENDS:
            case T::S6_REWARD_6:
                SetButtons(true);
                break;
            // Other states leave the buttons as they were, apart from the purchase button turned
            // off above.
            default:
                break;
        }
    } else {
        Show(m_newsFeed.get(), true);
        SetButtons(true);
    }
    auto profile = Profile();
    // Without player data the level counts as 0, which hides the base button; level 3 is the first
    // to show it.
    const int level = profile && profile->PlayerData() ? profile->PlayerData()->m_level : 0;
    Show(m_baseCTA.get(), level > 2);
    SetEventInfo();
    Show(m_BaseBuildingContainer.get(), false);
    Show(m_crossPromotionSection.get(), false);
    Show(m_crossPromotionBanner.get(), false);
    // Needs a usable store button, so it has to run after the buttons have been set above.
    if (gm && !gm->bCheckOnLaunch && m_StoreBtn && m_StoreBtn->interactable()) {
        // A callable in ShowFeaturedOffer, when set, takes the place of the manager's own offer.
        if (ShowFeaturedOffer)
            ShowFeaturedOffer();
        else
            gm->ShowFeaturedOfferIfValid();
    }
    // Set whether or not an offer was tried, so one skipped because of a locked store button is
    // not tried at the next enable.
    if (gm) gm->bCheckOnLaunch = true;
}

void HomeScreenUIController::OnDisable() {
    BaseUIController::OnDisable();
    Mainscript::OverrideBackKey = false;
    // The model is removed at once; SetAllUIInfo builds a new one when it runs again.
    if (m_instantiated3DVehicle) engine::Object::DestroyImmediate(m_instantiated3DVehicle.get());
    // The manager or generator may already be gone. The flag is cleared below in either case, so
    // that the next enable can subscribe afresh.
    if (auto* gm = GM(); gm && gm->m_intelGenerator && m_intelSubscribed)
        gm->m_intelGenerator->OnIntelGenerated.Unsubscribe(this, &HomeScreenUIController::OnIntelGenerated);
    m_intelSubscribed = false;
    if (m_tutorialSubscribed)
        MessageManagerScript::TutorialProgressionEventList.Unsubscribe(
            this, &HomeScreenUIController::OnTutorialProgression);
    m_tutorialSubscribed = false;
    Show(m_crossPromotionBanner.get(), false);
}

void HomeScreenUIController::SetAllUIInfo() {
    auto* gm = GM();
    auto profile = Profile();
    const int level = profile && profile->PlayerData() ? profile->PlayerData()->m_level : 0;
    // Exactly one of the two panels shows: level 2 gives the locked one, level 3 the unlocked one.
    Show(m_pvpUnlockedBaseInfo.get(), level > 2);
    Show(m_pvpLockedBaseInfo.get(), level <= 2);
    // Each redraw hides the notice that CollectIntel shows for a full vault.
    if (m_vaultLimitMaxedInfo) m_vaultLimitMaxedInfo->SetEnabled(false);
    if (auto* ui = engine::FindObjectOfType<UIManager>()) {
        Write(m_playerEquipedVehicleName.get(),
              LocalizationManager::GetTranslation(ui->GetCurrentEquipedVehicleName()));
        Write(m_playerEquipedVehicleThreatRating.get(),
              Extensions::ToUnit(ui->GetCurrentEquipedVehicleThreatRating(), 2));
        // An empty name or a failed load leaves original null, and the model shown so far is not
        // touched.
        const std::string model = ui->GetCurrentEquipedVehicle3DModelName();
        auto* original = model.empty()
                             ? nullptr
                             : engine::Resources::Load<engine::GameObject>(m_vehicleModelFolder + model);
        if (original && m_vehiclePosition) {
            UIManager::Instantiate3DSceneObject(m_instantiated3DVehicle, original, m_vehiclePosition.get(),
                                                engine::Vector3::zero(), engine::Vector3::zero(),
                                                engine::Vector3::zero());
            // The swipe control must be given the model after it has been created, or it would go
            // on holding the earlier one.
            if (m_3DVehicleRawImage)
                if (auto* rotate = m_3DVehicleRawImage->GetComponent<SwipeAndRotate>())
                    rotate->m_3DGOToRotate = m_instantiated3DVehicle;
            // The showcase model is only looked at: its collision meshes would only cost.
            if (m_instantiated3DVehicle)
                for (auto* mesh :
                     m_instantiated3DVehicle->GetComponentsInChildren<engine::MeshCollider>(true))
                    mesh->SetEnabled(false);
        }
    }
    if (gm) Write(m_playerBaseDefenseRating.get(), Extensions::ToUnit(gm->GetPlayerPVPBaseThreatRating(), 2));
    RefreshIntelData();
    // The wallet is read several times for this log line, so it is tested together with the
    // profile.
    if (profile && profile->Wallet())
        engine::Debug::Log("home screen: " + MenuAccount::DisplayName() + ", level " + std::to_string(level) +
                           ", " + std::to_string(profile->Wallet()->m_grindCurrency) + " grind, " +
                           std::to_string(profile->Wallet()->m_premiumCurrency) + " premium, " +
                           std::to_string(profile->Wallet()->m_intelCurrency) + " intel, " +
                           std::to_string(WholeIntel(profile->m_uncollectedIntel)) + " intel to collect");
}

void HomeScreenUIController::RefreshIntelData() {
    auto economy = Economy();
    auto profile = Profile();
    // With no economy row or no profile, the limit or the value falls back to zero. The
    // uncollected amount is a float, so it is rounded by WholeIntel, as in CollectBtnCTAs, to keep
    // the slider and the button in agreement.
    SetIntelUI(economy ? static_cast<float>(economy->m_intellLimit) : 0.0f,
               profile ? static_cast<float>(WholeIntel(profile->m_uncollectedIntel)) : 0.0f);
    Write(m_intelCollectedPerHour.get(),
          Extensions::ToUnit(economy ? economy->m_rateOfIntelGeneration : 0, 2));
}

void HomeScreenUIController::SetIntelUI(float max, float value) {
    if (m_sliderIntelCurrency) {
        // The maximum goes in first, so that the new value is measured against the new limit and
        // not the last one.
        m_sliderIntelCurrency->SetMaxValue(max);
        m_sliderIntelCurrency->SetValueWithoutNotify(value);
    }
    Write(m_playerCollectibleIntelInfo.get(), "/" + Extensions::ToUnit(max, 2));
    // Reads the amount back from the slider, so text and bar agree even if the slider has held the
    // value to its range. Without a slider the given value is used.
    Write(m_playerIntelVal.get(),
          Extensions::ToUnit(m_sliderIntelCurrency ? m_sliderIntelCurrency->value() : value, 2));
    CollectBtnCTAs();
}

void HomeScreenUIController::CollectBtnCTAs() {
    auto profile = Profile();
    const int u = profile ? WholeIntel(profile->m_uncollectedIntel) : 0;
    if (m_collectBtnCTA) {
        // The highlight is put back to its start before each decision, so it does not go on
        // running after the intel has been collected.
        m_collectBtnCTA->Pause();
        m_collectBtnCTA->Rewind();
    }
    // Follows the rounded amount: 0.4 gives 0 and a locked button, 0.6 gives 1 and an open one.
    Click(m_collectBtn.get(), u != 0);
    auto economy = Economy();
    // Runs at exactly the limit after rounding: with a limit of 100, 99.6 starts it and 99.4 does
    // not.
    if (m_collectBtnCTA && economy && u == economy->m_intellLimit) m_collectBtnCTA->Restart();
}

void HomeScreenUIController::CollectIntel() {
    auto* gm = GM();
    auto profile = Profile();
    auto* ui = engine::FindObjectOfType<UIManager>();
    // A full vault shows the notice and moves nothing; the event and the click sound at the end
    // still follow.
    if (ui && ui->IsPlayerMaxIntelLimitReached()) {
        if (m_vaultLimitMaxedInfo) {
            m_vaultLimitMaxedInfo->SetEnabled(true);
            if (auto* fade = m_vaultLimitMaxedInfo->GetComponent<engine::Animation>())
                fade->Play("FadeOutAnim");
        }
        engine::Debug::Log("home screen: the vault is full");
    } else {
        if (auto* tutorial = TutorialManager::Get()) {
            const auto state = tutorial->CurrentState();
            // Too early in the tutorial to collect: this return skips the event and sound as well.
            if (state == TutorialManager::S3_GO_TO_HOMESCREEN) return;
            if (state == TutorialManager::S3_HOMESCREEN_MSG_1) {
                // The press is ignored while the message is still being typed, so the tutorial
                // cannot move on before it is finished.
                if (tutorial->m_IsTyping) return;
                TutorialManager::SendKVA("FTUE_2", "Collect_Gems");
                // The state moves on and its checkpoint is saved before the game data update below
                // is asked for.
                tutorial->SetNextState();
                tutorial->SaveNextCheckPoint();
                AsyncController::Instance().UpdatePlayerGameData();
                DataSaveUtility::Instance().SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 1);
            }
        }
        if (gm && profile && profile->m_uncollectedIntel > 0) {
            // Taken before the profile changes, as it is both the amount of the item and the start
            // of the countdown.
            const int before = WholeIntel(profile->m_uncollectedIntel);
            CurrencyItem item(eCurrencyType::INTEL, before);
            MessageManagerScript::IntelCollectButtonClicked();
            const auto economy = Economy();
            // INT_MAX acts as no limit when there is no economy row.
            const int capacity = economy ? economy->m_vaultCapacity : INT_MAX;
            const int wallet = profile->Wallet()->m_intelCurrency;
            // With a capacity of 1000 and 900 in the wallet, 50 uncollected leaves 0, while 150
            // leaves 50 because 100 fill the vault. An exact fit of 100 takes the second branch
            // and also ends at 0.
            if (item.value + wallet < capacity)
                profile->m_uncollectedIntel = 0;
            else
                profile->m_uncollectedIntel -= static_cast<float>(capacity - wallet);
            // Must follow the change to m_uncollectedIntel, because CollectBtnCTAs at its end
            // reads the new amount from the profile to set the button.
            IntelCollectedAnimationAndSequence(before, static_cast<int>(profile->m_uncollectedIntel));
            gm->AddCurrencyItem(item);
            AsyncController::Instance().UpdatePlayerGameData();
            engine::Debug::Log("home screen: collected intel, " +
                               std::to_string(profile->Wallet()->m_intelCurrency) + " in the wallet, " +
                               std::to_string(WholeIntel(profile->m_uncollectedIntel)) + " left uncollected");
        }
    }
    SendKVA("Collect");
    AudioController::PlayInterfaceSound("button_click");
}

void HomeScreenUIController::IntelCollectedAnimationAndSequence(int from, int to) {
    if (m_imgDiamondIntelAnimation) {
        m_imgDiamondIntelAnimation->SetActive(true);
        if (auto* anim = m_imgDiamondIntelAnimation->GetComponent<engine::Animation>()) anim->Play("MoveUp");
    }
    // The end value goes in before the start value here, the reverse of this method's own
    // parameters.
    StartCoroutine(NumberAnimationForIntelOnly(m_playerIntelVal, to, from, 0.5f, nullptr));
    CollectBtnCTAs();
}

// Parameters are taken by value because the coroutine outlives the call that started it; a
// reference to a caller's local would dangle after the first wait.
engine::Routine HomeScreenUIController::NumberAnimationForIntelOnly(engine::Ref<engine::Text> textcomp,
                                                                    int endVal, int startVal, float duration,
                                                                    std::function<void()> completeCallback) {
    int shown = startVal;
    // Counts downwards only: with a start at or below the end the loop is skipped and the end
    // value is written at once.
    while (shown > endVal) {
        const float dt = engine::Time::deltaTime();
        // Worked out again in each pass, so the speed follows the current frame rate. A zero frame
        // time gives 0 frames and so a step of 1.
        const int frames = dt > 0 ? static_cast<int>(std::nearbyint(duration / dt)) : 0;
        // From 600 over 0.5 s at 60 frames per second: 30 frames, steps of 20. From 10 the
        // division gives 0, so the step is raised to 1 and the count still ends.
        const int step = frames > 0 && startVal / frames >= 1 ? startVal / frames : 1;
        shown -= step;
        if (textcomp) textcomp->SetText(std::to_string(shown));
        if (m_sliderIntelCurrency) m_sliderIntelCurrency->SetValueWithoutNotify(static_cast<float>(shown));
        co_await engine::NextFrame{};
    }
    // The last step may pass the end, as 10 less 20 gives -10, so the text is set to the exact
    // value.
    if (textcomp) textcomp->SetText(std::to_string(endVal));
    if (completeCallback) completeCallback();
}

void HomeScreenUIController::SetEventInfo() {
    if (leagueinfo.ShowWhenLeagueArrives(this)) engine::Debug::Log("home screen: league banner shown");
}

void HomeScreenUIController::OnIntelGenerated(float) {
    // The event's amount is not used; the totals are read from the profile again.
    RefreshIntelData();
}

void HomeScreenUIController::OnTutorialProgression() {
    // OnEnable keeps the globe button locked in this state, so reaching it while the screen is
    // open is what unlocks the way to the map.
    if (TutorialState() == TutorialManager::S3_HOMESCREEN_MSG_2) {
        Click(m_GlobeBtn.get(), true);
        Show(m_GlobeBtnRipple.get(), true);
    }
}

void HomeScreenUIController::Update() {
    BaseUIController::Update();
    // Both are needed: this screen's claim on the back key and a release of Escape in this frame.
    if (!Mainscript::OverrideBackKey || !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    auto* popups = PopupController::Instance();
    const bool popupOpen = popups && !popups->popUpHistory.empty();
    // An open popup takes the key first, so a press closes it and the quit question needs another
    // one.
    if (popupOpen)
        popups->DeactivatePopup();
    else
        CallQuitPopup();
}

void HomeScreenUIController::CallQuitPopup() {
    auto* popups = PopupController::Instance();
    if (!popups) return;
    // A null result or another popup type fails the cast and gets no texts. The two answers
    // capture this screen, so it must still exist when one of them is chosen.
    if (auto* yesNo = dynamic_cast<SimpleYesNoPopup*>(
            popups->ActivatePopup(PopupNames::SIMPLEYESNO_POPUP, nullptr, SlideFrom::RIGHTSIDE)))
        yesNo->SetPopUpInformation(
            "key_quitconfirmation", "key_quitmsg", [this] { YesResponse(); }, [this] { NoResponse(); },
            "key_nolabel", "key_yeslabel");
    // Asked for when the question comes up, not when the player confirms, and also if the popup
    // could not be filled.
    Interstitial(KVAdSupportManager::GAME_EXIT);
}

void HomeScreenUIController::YesResponse() {
    engine::Debug::Log("home screen: quit confirmed");
    // Saving comes before Quit, since nothing here runs after it that could store the data.
    if (auto* gm = GM()) gm->SaveAllData();
    engine::Application::Quit();
}

void HomeScreenUIController::NoResponse() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void HomeScreenUIController::GoToHangar() {
    // The hangar is reported as "Store", so the event name and the screen name differ.
    SendKVA("Store");
    // Without a parent manager the screen stays, but the event and the click sound still go out.
    if (ParentManager) ParentManager->SwitchState(MenuScreenNames::HANGARSCREEN, true, true, true);
    AudioController::PlayInterfaceSound("button_click");
}

void HomeScreenUIController::GoToMap() {
    // Before PVE_ENDS, going to the map also moves the tutorial on. That happens ahead of the
    // switch, so the map screen opens with the new state.
    if (auto* t = TutorialManager::Get(); t && TutorialState() < TutorialManager::PVE_ENDS) t->SetNextState();
    SendKVA("Campaign");
    if (ParentManager) ParentManager->SwitchState(MenuScreenNames::MAPSCREEN, true, true, true);
    AudioController::PlayInterfaceSound("button_click");
}

void HomeScreenUIController::GoToBase() {
    SendKVA("Base");
    if (ParentManager) ParentManager->SwitchState(MenuScreenNames::PLAYERBASE, true, true, true);
    AudioController::PlayInterfaceSound("button_click");
}

void HomeScreenUIController::TakeSurvey() {
    // The address comes from a registered field, so it can be set as data without changing this
    // code.
    engine::Application::OpenURL(m_surveyUrl);
}

void HomeScreenUIController::GoogleAchievementsOpen() {
    AudioController::PlayInterfaceSound("button_click");
}

void HomeScreenUIController::SendKVA(const std::string& param0) {
    // One record is reused for all of this screen's events, so its name and parameter are set
    // again before each send.
    tmpKv.EventName = "Main_Menu";
    tmpKv.Param_0 = param0;
    // Without a profile the event still goes out, but its last-played values are not refreshed.
    if (auto profile = Profile()) {
        tmpKv.FillLastPlayed(*profile);
    }
    tmpKv.SendEvent();
}
