/*
 * Runs the player base screen: it builds the state object of the current tier, routes part and
 * upgrade presses to it and opens the popups they lead to. CreatePlayerData builds that object and
 * hands it callbacks that lead back to GotoUpgradeState and CreateNextTierPlayerData. The tier
 * index lives in the player's profile, so a new tier is written there first and the state is then
 * rebuilt from it. A tier change that arrives while a popup is open or the screen is hidden is put
 * off until the popup closes or OnEnable runs. One instance, held in s_instance, does this work.
 */
#include "pvp_screens/PlayerBaseUIController.h"

#include <optional>

#include "audio/AudioController.h"
#include "campaign/MapScreen.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "pvp/PVPProgressionManager.h"
#include "pvp_screens/PlayerBaseEconomyUpgradePopUp.h"
#include "pvp_screens/PlayerBaseUpgradeCompletePopup.h"
#include "pvp_screens/PlayerBaseUpgradePopup.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/UserCurrentTierData.h"

ENGINE_COMPONENT(PlayerBaseUIController) {
    using P = PlayerBaseUIController;
    type.Base<BaseUIController>()
        .Field("upgradeButtonsList", &P::upgradeButtonsList)
        .Field("uiDisplayGroup", &P::uiDisplayGroup)
        .Field("uiCommongroup", &P::uiCommongroup)
        .Field("m_ftueText", &P::m_ftueText)
        .Field("m_carrierWhiteCTA", &P::m_carrierWhiteCTA)
        .Field("m_notbadge", &P::m_notbadge)
        .Field("m_upgradeButtonBadge", &P::m_upgradeButtonBadge)
        .Field("UpgradeButtonsPanel", &P::UpgradeButtonsPanel)
        .Field("UpgradeDisplayPanel", &P::UpgradeDisplayPanel)
        .Field("GoToPVPBtn", &P::GoToPVPBtn)
        .Field("UIAnimationData", &P::UIAnimationData);
    // The cast picks the int overload for the scene's buttons; without it the overloaded name
    // would be ambiguous.
    type.Method("GotoUpgradeState", static_cast<void (P::*)(int)>(&P::GotoUpgradeState))
        .Method("UpgradeLevel", &P::UpgradeLevel)
        .Method("GoToPvp", &P::GoToPvp)
        .Method("EventTriggerDeselectCallback", &P::EventTriggerDeselectCallback);
}

namespace {

using TS = TutorialManager::TutorialState;

// Preference that records whether the welcome step has been started: 0 before, 1 after.
constexpr const char* kWelcomeKey = "S7_GO_TO_BASE_visited";

NotificationManager* Badges() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_notificationManager.get() : nullptr;
}

// False as well when there is no notification manager, so callers need no check of their own.
bool BadgeOn(NotificationManager::eNotificationPlaces place) {
    auto* n = Badges();
    return n && n->ShouldShowNotification(place);
}

using controls::Show;

std::shared_ptr<PlayerData> Data() {
    auto profile = PlayerBaseUIController::PlayerProfile();
    return profile ? profile->PlayerData() : nullptr;
}

bool AllPartsVisited(const PlayerData& d) {
    return d.IsCarrierVisited() && d.IsShieldVisited() && d.IsDestroyerVisited() && d.IsEconomyVisited();
}

// Activates the popup by name and then checks its type. A missing controller, an unknown popup and
// one of another type all end in a log entry and null, on which the callers here return.
template <class T>
T* OpenPopup(const char* name) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(name, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    auto* typed = dynamic_cast<T*>(popup);
    if (!typed) engine::Debug::LogError(std::string("PlayerBaseUIController: cannot open \"") + name + "\"");
    return typed;
}

}  // namespace

void PlayerBaseUIController::CompleteFromTimers() {
    UIManager::CompletePVPUpgrade();
}

const PVPProgressionManager* PlayerBaseUIController::pvpWarehouseprogressiondata() {
    auto* gm = GlobalManager::Get();
    auto* warehouse = gm ? gm->m_dataWarehouse.get() : nullptr;
    return warehouse ? &warehouse->m_pvpProgressionManager : nullptr;
}

std::shared_ptr<PlayerProfile> PlayerBaseUIController::PlayerProfile() {
    return Global::Profile();
}

// Falls back to tier 1 when there is no profile or carrier data, so a state can still be built.
int PlayerBaseUIController::GetSavedTierIndex() {
    auto profile = PlayerProfile();
    if (!profile || !profile->m_carrierUpgrade) return 1;
    return profile->m_carrierUpgrade->m_tierIndex;
}

// Does nothing without carrier data; a following GetSavedTierIndex then still gives 1.
void PlayerBaseUIController::SetTierIndex(int tier) {
    auto profile = PlayerProfile();
    if (!profile || !profile->m_carrierUpgrade) return;
    profile->m_carrierUpgrade->m_tierIndex = tier;
}

void PlayerBaseUIController::Awake() {
    BaseUIController::Awake();
    // The first instance wins and a later one destroys its own object. The other lifecycle methods
    // repeat this test, since a rejected copy running OnDestroy would otherwise clear the shared
    // event and s_instance.
    if (s_instance && s_instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void PlayerBaseUIController::OnEnable() {
    if (s_instance.get() != this) return;
    auto* tutorial = TutorialManager::Get();
    // On the very first showing the key is created as 0, the welcome step starts and the key
    // becomes 1, so later showings skip it.
    if (!engine::PlayerPrefs::HasKey(kWelcomeKey)) {
        engine::PlayerPrefs::SetInt(kWelcomeKey, 0);
        m_baseWelcomeMsgShowed = false;
    } else {
        m_baseWelcomeMsgShowed = engine::PlayerPrefs::GetInt(kWelcomeKey) != 0;
    }
    if (!m_baseWelcomeMsgShowed) {
        if (tutorial) tutorial->GoToState(TS::S7_GO_TO_BASE, true, false);
        engine::PlayerPrefs::SetInt(kWelcomeKey, 1);
    }
    SetObjectActiveInEventSystem();
    if (auto* gm = GlobalManager::Get()) gm->EntryScreenforIapKVA = "Base";
    BaseUIController::OnEnable();
    if (CallWhileActiveSelf) {
        // The work is moved out and the member emptied before the call, because the work can
        // itself store a new deferred call there. Emptying it afterwards would lose that one.
        auto work = std::move(CallWhileActiveSelf);
        CallWhileActiveSelf = nullptr;
        work();
    }
    // When playerData has not been built yet, this merely records the view; Start builds the state
    // and CreatePlayerData picks a view.
    if (_currentUpgrade == BASECURRENTUPGRADE::NONE) GotoUpgradeState(BASECURRENTUPGRADE::NONE, false);
    auto data = Data();
    // Catches a profile with at least one part visited while the tutorial has no visit to any of
    // the four part messages, for example carrier visited and all four counts 0. The tutorial is
    // then put back to its base step.
    if (tutorial && data &&
        (data->IsCarrierVisited() || data->IsDestroyerVisited() || data->IsShieldVisited() ||
         data->IsEconomyVisited()) &&
        tutorial->GetStateVisits(TS::S7_SHOW_CARRIER_MSG) < 1 &&
        tutorial->GetStateVisits(TS::S7_SHOW_SHIELD_MSG) < 1 &&
        tutorial->GetStateVisits(TS::S7_SHOW_DESTROYER_MSG) < 1 &&
        tutorial->GetStateVisits(TS::S7_SHOW_ECONOMY_MSG) < 1) {
        engine::Debug::LogError("GotoUpgradeState");
        tutorial->GoToState(TS::S7_GO_TO_BASE, true, false);
    }
    if (playerData) playerData->RestartPendingUpgradeRoutines(this);
    if (auto profile = PlayerProfile(); profile && profile->m_carrierUpgrade &&
                                        profile->m_shieldUpgradeData && profile->m_destroyerUpgrade &&
                                        profile->m_economyUpgrade)
        engine::Debug::Log("player base shown: tier " + std::to_string(GetSavedTierIndex()) +
                           ", carrier level " + std::to_string(profile->m_carrierUpgrade->m_upgradeLevel) +
                           ", shield level " + std::to_string(profile->m_shieldUpgradeData->m_upgradeLevel) +
                           ", destroyer level " +
                           std::to_string(profile->m_destroyerUpgrade->m_upgradeLevel) + ", economy level " +
                           std::to_string(profile->m_economyUpgrade->m_upgradeLevel));
}

void PlayerBaseUIController::OnDisable() {
    if (s_instance.get() != this) return;
    BaseUIController::OnDisable();
    // Uploads only when the preference flags local changes, unlike OnDestroy, which uploads
    // regardless.
    if (engine::PlayerPrefs::GetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS") == 1)
        AsyncController::Instance().UpdatePlayerGameData();
}

void PlayerBaseUIController::Start() {
    if (s_instance.get() != this) return;
    BaseUIController::Start();
    if (auto* o = engine::GameObject::Find("UIManager")) m_uiManagerRef = o->GetComponent<UIManager>();
    // Searching by type is the fallback when no object of that name exists or it lacks the
    // component.
    if (!m_uiManagerRef) m_uiManagerRef = engine::FindObjectOfType<UIManager>();
    eventsystem = engine::GameObject::Find("EventSystem");
    auto& e = PVPUpgradeUIButton::SetButtonInteractionEvent;
    // Removing the handler before adding it keeps a single subscription, so the panels are not
    // animated twice per event.
    e.Unsubscribe(this, &PlayerBaseUIController::AnimateButtonsPanel);
    e.Subscribe(this, &PlayerBaseUIController::AnimateButtonsPanel);
    CreatePlayerData(GetSavedTierIndex());
    if (_currentUpgrade == BASECURRENTUPGRADE::NONE) GotoUpgradeState(BASECURRENTUPGRADE::NONE, false);
    // Needed here besides OnEnable, because on the first showing playerData did not exist when
    // OnEnable made this call.
    if (playerData) playerData->RestartPendingUpgradeRoutines(this);
}

void PlayerBaseUIController::OnDestroy() {
    if (s_instance.get() != this) return;
    // The event is static and outlives this object, so its handlers are dropped here. Clear
    // removes all subscribers, not just this one.
    PVPUpgradeUIButton::SetButtonInteractionEvent.Clear();
    AsyncController::Instance().UpdatePlayerGameData();
    playerData.reset();
    // Emptied last, so that a later instance can pass the check in Awake.
    s_instance = nullptr;
}

// The silent way to change the view: no sound, tutorial step or analytics event. State callbacks
// and CreatePlayerData use it, while the int overload handles a press.
void PlayerBaseUIController::GotoUpgradeState(BASECURRENTUPGRADE type, bool /*showPopup*/) {
    _currentUpgrade = type;
    if (playerData) playerData->GoTOUpgrade(_currentUpgrade);
}

void PlayerBaseUIController::GotoUpgradeState(int upgradeindex) {
    const auto part = static_cast<BASECURRENTUPGRADE>(upgradeindex);
    auto* tutorial = TutorialManager::Get();
    auto data = Data();
    if (tutorial && data) {
        // Reads the flags as they stood before this press. With three parts visited and the fourth
        // being pressed, this check fails and the one after the switch succeeds.
        if (AllPartsVisited(*data)) {
            const auto state = tutorial->CurrentState();
            // Advances the tutorial only out of a part message, so that another step in progress
            // is left alone.
            if (state == TS::S7_SHOW_CARRIER_MSG || state == TS::S7_SHOW_SHIELD_MSG ||
                state == TS::S7_SHOW_DESTROYER_MSG || state == TS::S7_SHOW_ECONOMY_MSG)
                tutorial->SetNextState();
            TutorialManager::SendKVA("FTUE_PVP", "PVP_FTUE_End");
            engine::Debug::LogError("Base VISISTEDDD");
            if (auto profile = PlayerProfile()) profile->SavePlayerFTUEState();
            AsyncController::Instance().UpdatePlayerGameData();
        }
        // A part's message shows on its first press and hides on later ones.
        std::optional<TS> step;
        switch (part) {
            case BASECURRENTUPGRADE::CARRIER:
                // The flag is read before it is set: a first press finds it false and shows the
                // message, a second finds it true and hides it.
                if (data->IsCarrierVisited()) {
                    step = TS::S7_HIDE_CARRIER_MSG;
                } else {
                    data->SetIsCarrierVisited(true);
                    engine::Debug::LogError(
                        "Going to state S7_SHOW_CARRIER_MSG " +
                        std::to_string(tutorial->GetStateVisits(TS::S7_SHOW_CARRIER_MSG)));
                    step = TS::S7_SHOW_CARRIER_MSG;
                }
                break;
            case BASECURRENTUPGRADE::SHIELD:
                // The step must be chosen before the setter runs; the other way round the first
                // press would already count as a later one and the message would not show.
                step = data->IsShieldVisited() ? TS::S7_HIDE_SHIELD_MSG : TS::S7_SHOW_SHIELD_MSG;
                data->SetIsShieldVisited(true);
                break;
            case BASECURRENTUPGRADE::DESTROYER:
                step = data->IsDestroyerVisited() ? TS::S7_HIDE_DESTROYER_MSG : TS::S7_SHOW_DESTROYER_MSG;
                data->SetIsDestroyerVisited(true);
                break;
            case BASECURRENTUPGRADE::ECONOMY:
                step = data->IsEconomyVisited() ? TS::S7_HIDE_ECONOMY_MSG : TS::S7_SHOW_ECONOMY_MSG;
                data->SetIsEconomyVisited(true);
                break;
            // Views that are not parts, such as the level-up, leave the step empty and the
            // tutorial where it is.
            default:
                break;
        }
        if (step) tutorial->GoToState(*step, true, false);
        // The flags now include this press, so the hint ends as soon as the fourth part has been
        // opened.
        if (AllPartsVisited(*data)) EndFirstVisitHint();
    } else {
        EndFirstVisitHint();
    }
    // Compared before _currentUpgrade is overwritten below, so pressing the part already shown
    // makes no sound.
    if (part != _currentUpgrade) {
        AudioController::PlayInterfaceSound("button_click");
        AudioController::PlayInterfaceSound("transition_long");
    }
    // The badge belongs to the carrier view; opening another part hides it even while its
    // notification is on.
    Show(m_upgradeButtonBadge, part == BASECURRENTUPGRADE::CARRIER &&
                                   BadgeOn(NotificationManager::eNotificationPlaces::UPGRADE_BUTTON));
    _currentUpgrade = part;
    SendKVA(BaseUpgradeName(_currentUpgrade));
    if (playerData) playerData->GoTOUpgrade(_currentUpgrade);
}

// Undoes the first-visit setup made in CreatePlayerData: stops the carrier highlight, brings back
// the common group and hides the hint text. Repeating it when the hint has already ended leaves
// the same result.
void PlayerBaseUIController::EndFirstVisitHint() {
    if (auto* gm = GlobalManager::Get()) gm->StartStopTweenAnimation(m_carrierWhiteCTA.get(), false, true);
    Show(uiCommongroup.m_CommonGrpObj, true);
    if (auto* t = m_ftueText.get()) t->gameObject()->SetActive(false);
    m_PVP_FTUE = false;
}

// Handles the upgrade button for whichever view is current. It first closes an open tutorial
// message and the badges, then lets playerData decide between the callbacks it is given: move on
// to another view or tier, or open the upgrade popup.
void PlayerBaseUIController::UpgradeLevel() {
    if (auto* tutorial = TutorialManager::Get()) {
        // Using the button closes the part message on show; other tutorial states are left
        // untouched.
        switch (tutorial->CurrentState()) {
            case TS::S7_SHOW_CARRIER_MSG:
                tutorial->ClearCTAs();
                tutorial->GoToState(TS::S7_HIDE_CARRIER_MSG, true, false);
                break;
            case TS::S7_SHOW_SHIELD_MSG:
                tutorial->GoToState(TS::S7_HIDE_SHIELD_MSG, true, false);
                break;
            case TS::S7_SHOW_DESTROYER_MSG:
                tutorial->GoToState(TS::S7_HIDE_DESTROYER_MSG, true, false);
                break;
            case TS::S7_SHOW_ECONOMY_MSG:
                tutorial->GoToState(TS::S7_HIDE_ECONOMY_MSG, true, false);
                break;
            default:
                break;
        }
    }
    // The upgrade button's notification stands for the whole trail leading to it, so all four
    // places are switched off together, along with the two badge objects of this screen.
    if (BadgeOn(NotificationManager::eNotificationPlaces::UPGRADE_BUTTON)) {
        if (auto* n = Badges())
            for (auto place : {NotificationManager::eNotificationPlaces::BASE_BUTTON,
                               NotificationManager::eNotificationPlaces::CARRIER_UPGRADE,
                               NotificationManager::eNotificationPlaces::GLOBAL_NAV,
                               NotificationManager::eNotificationPlaces::UPGRADE_BUTTON})
                n->TurnOffNotification(place);
        Show(m_notbadge, false);
        Show(m_upgradeButtonBadge, false);
    }
    AudioController::PlayInterfaceSound("popup");
    // The state may be absent when no data warehouse was found; the tutorial and badge work above
    // still takes place.
    if (!playerData) return;
    // These callbacks can outlive the screen, so they go through a Ref and do nothing once it is
    // empty.
    engine::Ref<PlayerBaseUIController> self(this);
    auto popup = [self](const std::string& key) {
        if (auto* s = self.get()) s->SetUpgradePopup(key);
    };
    // The level-up raises the whole tier and reports a tier index, while a part upgrade reports
    // the view to show next.
    if (_currentUpgrade == BASECURRENTUPGRADE::LEVELUP) {
        playerData->NextLevelUp(
            [self](int tier) {
                if (auto* s = self.get()) s->CreateNextTierPlayerData(tier);
            },
            popup);
    } else {
        playerData->NextUpgrade(
            _currentUpgrade,
            [self](BASECURRENTUPGRADE type, bool show) {
                if (auto* s = self.get()) s->GotoUpgradeState(type, show);
            },
            popup);
    }
}

void PlayerBaseUIController::SetUpgradePopup(const std::string& existingupgrade) {
    // One upgrade popup at a time: while the Ref still holds one, another request is ignored.
    if (upgradePopup) return;
    auto* popup = OpenPopup<PlayerBaseUpgradePopup>("PlayerBaseUpgradePopup");
    if (!popup) return;
    upgradePopup = popup;
    // The close callback holds the state weakly. If the tier is rebuilt before the popup closes,
    // the callback neither keeps the old state alive nor acts on it.
    std::weak_ptr<UserCurrentTierData> state = playerData;
    popup->SetInfo(playerData, existingupgrade, nullptr, nullptr, [state] {
        if (auto s = state.lock()) s->AfterPopUpCloseAnimations();
    });
}

void PlayerBaseUIController::SetUpgradeCompletePopUp(BASECURRENTUPGRADE type) {
    auto* popup = OpenPopup<PlayerBaseUpgradeCompletePopup>("PlayerBaseUpgradeCompletePopup");
    if (!popup) return;
    // Remembered so that CreateNextTierPlayerData can wait for this popup to close.
    upgradeCompletePopup = popup;
    std::weak_ptr<UserCurrentTierData> state = playerData;
    popup->SetPopupInfo(LocalizedUpgradeKey(type), LocalizationManager::GetTranslation("key_playerBase"),
                        [state] {
                            if (auto s = state.lock()) s->AfterPopUpCloseAnimations();
                        });
}

std::string PlayerBaseUIController::LocalizedUpgradeKey(BASECURRENTUPGRADE type) {
    switch (type) {
        case BASECURRENTUPGRADE::CARRIER:
            return LocalizationManager::GetTranslation("Key_carrier");
        case BASECURRENTUPGRADE::SHIELD:
            return LocalizationManager::GetTranslation("Key_Shield");
        case BASECURRENTUPGRADE::DESTROYER:
            return LocalizationManager::GetTranslation("Key_Destroyer");
        case BASECURRENTUPGRADE::ECONOMY:
            return LocalizationManager::GetTranslation("Key_Economy");
        // Views that are not parts have no name and give an empty text.
        default:
            return std::string();
    }
}

// Announces a change of the economy row by comparing the stored row with the current one. Closing
// the popup goes on to LevelMaxedPopUp of the state, if that state still exists.
void PlayerBaseUIController::SetEconomyUpgradedPopUp() {
    auto* economy = playerData ? playerData->playerEconomyupgradedata.get() : nullptr;
    if (!economy) return;
    const auto* current = economy->currentUpgradedata;
    // An equal key means this row has been stored already, so a repeated trigger opens no second
    // popup.
    if (currentEconomyProgressiondata && current && currentEconomyProgressiondata->Key() == current->Key())
        return;
    // The rows are stored as copies, so they stay valid after playerData is replaced. Without a
    // previous row, the one saved by CreateNextTierPlayerData is kept.
    if (economy->previousUpgradedata) previousEconomyProgressiondata = *economy->previousUpgradedata;
    if (current) currentEconomyProgressiondata = *current;
    // A comparison needs both sides; with one missing, no popup opens.
    if (!previousEconomyProgressiondata || !currentEconomyProgressiondata) return;
    auto* popup = OpenPopup<PlayerBaseEconomyUpgradePopUp>("BaseEconomyUpgradedPopUp");
    if (!popup) return;
    std::weak_ptr<UserCurrentTierData> state = playerData;
    popup->SetInfo(GetSavedTierIndex(), *previousEconomyProgressiondata, *currentEconomyProgressiondata,
                   [state] {
                       if (auto s = state.lock()) s->LevelMaxedPopUp();
                   });
}

// Replaces the state with a new one for the given tier, connects it to the screen's widgets and
// callbacks, and then chooses the view to open. Without the catalogue it returns early and the old
// state, if there is one, stays in use.
void PlayerBaseUIController::CreatePlayerData(int tierindex, bool /*unused*/) {
    const auto* catalogue = pvpWarehouseprogressiondata();
    if (!catalogue) {
        engine::Debug::LogError("PlayerBaseUIController: no data warehouse to build the base tier from");
        return;
    }
    engine::Ref<PlayerBaseUIController> self(this);
    playerData =
        std::make_shared<UserCurrentTierData>(catalogue->UpgradeData(), tierindex, CompleteFromTimers);
    // These are pointers to the controller's own buttons, not copies, so the state works on the
    // buttons of the scene.
    std::vector<PVPUpgradeUIButton*> buttons;
    for (auto& b : upgradeButtonsList) buttons.push_back(&b);
    playerData->SetUIComponents(
        buttons, &uiDisplayGroup, &uiCommongroup, CompleteFromTimers,
        [self](BASECURRENTUPGRADE type, bool show) {
            if (auto* s = self.get()) s->GotoUpgradeState(type, show);
        },
        [self](int tier) {
            if (auto* s = self.get()) s->CreateNextTierPlayerData(tier);
        },
        &m_menuServices, &UIAnimationData);

    BASECURRENTUPGRADE view = _currentUpgrade;
    auto data = Data();
    // After the first visit, a maxed tier opens the level-up, the economy view is kept and
    // everything else falls back to the carrier. Someone on the shield view, for example, lands on
    // the carrier after a rebuild.
    if (!TutorialManager::Get() || !data || data->IsBaseVisited()) {
        if (auto* t = m_ftueText.get()) t->gameObject()->SetActive(false);
        if (playerData->IsCurrentTierMaxed())
            view = BASECURRENTUPGRADE::LEVELUP;
        else if (view != BASECURRENTUPGRADE::ECONOMY)
            view = BASECURRENTUPGRADE::CARRIER;
    } else {
        Show(m_notbadge, BadgeOn(NotificationManager::eNotificationPlaces::CARRIER_UPGRADE));
        // The first visit opens no part: the common group is hidden and the hint text and carrier
        // highlight invite a press, until EndFirstVisitHint reverses this.
        view = BASECURRENTUPGRADE::NONE;
        Show(uiCommongroup.m_CommonGrpObj, false);
        if (auto* t = m_ftueText.get()) t->gameObject()->SetActive(true);
        if (auto* gm = GlobalManager::Get()) gm->StartStopTweenAnimation(m_carrierWhiteCTA.get(), true, true);
        // Marked at once, so the next rebuild takes the branch above.
        data->SetIsBaseVisited(true);
    }
    // A level-up view makes no sense when no further level exists, so it becomes the maxed view.
    if (view == BASECURRENTUPGRADE::LEVELUP && playerData->CheckLevelMaxed())
        view = BASECURRENTUPGRADE::LEVELMAXED;
    GotoUpgradeState(view, false);
    // An upgrade popup that still exists is pointed at the new state; otherwise it would go on
    // showing the replaced one.
    if (auto* popup = upgradePopup.get())
        popup->SetInfo(playerData, std::string(), nullptr, nullptr, nullptr);
}

// The entry point for postponed calls. It saves the current economy row before the rebuild
// discards it, so that SetEconomyUpgradedPopUp has a row to compare with, and reads the tier from
// the profile when it runs.
void PlayerBaseUIController::CreateNextTierPlayerData() {
    if (playerData && playerData->playerEconomyupgradedata &&
        playerData->playerEconomyupgradedata->currentUpgradedata)
        previousEconomyProgressiondata = *playerData->playerEconomyupgradedata->currentUpgradedata;
    CreateNextTierPlayerData(GetSavedTierIndex());
}

// Moves the screen to a tier, or postpones the move. The checks run in order: an open upgrade
// popup, an open completion popup, a hidden screen. A postponed call passes through them again, so
// it can be put off more than once.
void PlayerBaseUIController::CreateNextTierPlayerData(int tierindex) {
    engine::Ref<PlayerBaseUIController> self(this);
    auto later = [self] {
        if (auto* s = self.get()) s->CreateNextTierPlayerData();
    };
    if (auto* popup = upgradePopup.get(); popup && popup->IsShown()) {
        // Rebuilding now would change the content under an open popup, so the move waits for its
        // close event.
        popup->SetPopupCloseEvent(later);
        return;
    }
    if (auto* popup = upgradeCompletePopup.get(); popup && popup->IsShown() && IsShown()) {
        popup->SetCloseCallBack(later);
        return;
    }
    if (!IsShown()) {
        // Picked up by OnEnable. The slot holds one call, so a later request replaces an earlier
        // one.
        CallWhileActiveSelf = later;
        return;
    }
    // With 5 tiers in total, index 6 is past the end and shows the maxed view, while index 5 still
    // builds a tier. The saved index and the current state are kept in this case.
    if (playerData && tierindex >= playerData->totalTiercount + 1) {
        _currentUpgrade = BASECURRENTUPGRADE::LEVELMAXED;
        // Cleared first, so a repeated call leaves one trigger in the list rather than several.
        playerData->newLevelEventTrigger.clear();
        playerData->newLevelEventTrigger.emplace_back([self] {
            if (auto* s = self.get()) s->SetEconomyUpgradedPopUp();
        });
        uiCommongroup.Update(*playerData);
        uiDisplayGroup.SetLevelMaxed(playerData->playerTierindex);
        return;
    }
    // The saved tier does not go down: with 3 saved, a request for 2 is ignored, while 3 rebuilds
    // the same tier and 4 advances.
    if (GetSavedTierIndex() <= tierindex) {
        // Saved before the rebuild, which reads the index back from the profile.
        SetTierIndex(tierindex);
        CreatePlayerData(GetSavedTierIndex());
    }
}

// Leaves for the map screen in every case where the menu root exists, and goes on to the PVP panel
// inside it only when that is open to the player.
void PlayerBaseUIController::GoToPvp() {
    auto* canvas = engine::GameObject::Find("Canvas");
    auto* root = canvas ? canvas->GetComponent<Mainscript>() : nullptr;
    if (!root) {
        engine::Debug::LogError("PlayerBaseUIController: no menu root to leave the base");
        return;
    }
    root->SwitchState("UGUIMapScreen", true, true, false);
    auto data = Data();
    auto* tutorial = TutorialManager::Get();
    // Requires level 3 or higher, a visited PVP introduction and a tutorial at or past PVE_ENDS; a
    // missing tutorial manager does not block it, but missing player data does.
    const bool pvpOpen = data && data->Level() > 2 && data->IsPvpFtueVisited() &&
                         (!tutorial || tutorial->CurrentState() >= TutorialManager::PVE_ENDS);
    if (!pvpOpen) return;
    auto* mapObject = engine::GameObject::Find("UGUIMapScreen");
    if (auto* map = mapObject ? mapObject->GetComponent<MapScreen>() : nullptr)
        map->SwitchState("UGUIPVPScreenPanel", true, false, false);
}

// The button and display panels move together and the PVP button moves the opposite way, so it
// plays forward while they play back. Each is optional.
void PlayerBaseUIController::AnimateButtonsPanel(bool interaction) {
    auto* buttons = UpgradeButtonsPanel.get();
    auto* display = UpgradeDisplayPanel.get();
    auto* pvp = GoToPVPBtn.get();
    if (interaction) {
        if (buttons) buttons->PlayBackwards();
        if (display) display->PlayBackwards();
        if (pvp) pvp->PlayForward();
    } else {
        if (buttons) buttons->PlayForward();
        if (display) display->PlayForward();
        if (pvp) pvp->PlayBackwards();
    }
}

void PlayerBaseUIController::EventTriggerDeselectCallback() {
    if (playerData) playerData->CheckButtonDeselected();
}

// Makes this screen's object the selected one; nothing happens when the event system was not
// found, as is the case until Start has looked it up.
void PlayerBaseUIController::SetObjectActiveInEventSystem() {
    auto* o = eventsystem.get();
    if (auto* system = o ? o->GetComponent<engine::EventSystem>() : nullptr)
        system->SetSelectedGameObject(gameObject());
}

void PlayerBaseUIController::SendKVA(const std::string& param0) {
    KVAEvent e;
    e.EventName = "Base_Menu";
    e.Param_0 = param0;
    // Without a profile the event is still sent, just without the last-played details.
    if (auto profile = PlayerProfile()) {
        e.FillLastPlayed(*profile);
    }
    e.SendEvent();
}
