/*
 * Keeps the header's wallet balances, player name, level and XP bar in step with the profile, and
 * handles the navigation and shop buttons. A profile refresh event runs SetAllUIInfo, which reads
 * balances through the null-tolerant getters and then fills the profile part. When intel is
 * collected, a separate event starts a coroutine that counts the intel text up to its new total
 * without touching the wallet. The refresh subscription follows enable and disable, while the
 * collect and show/hide subscriptions last from Start to OnDestroy. Which icon is active, set by
 * OnUpdateGlobalNavigation, decides whether a navigation click opens the popup or goes back.
 */
#include "menu/home/UIHeaderConstant.h"

#include <cmath>
#include <cstdint>

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PlayerProfilePopUp.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/CounterIncrementDecrement.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "store/DedidaZeridov.h"
#include "store/SmartIAPPopup.h"

// The registered strings are separate from the C++ identifiers, so renaming a member does not
// rename what is registered here.
ENGINE_COMPONENT(UIHeaderConstant) {
    type.Base<BaseUIController>();
    type.Field("m_defaultPlayerPic", &UIHeaderConstant::m_defaultPlayerPic);
    type.Field("m_imgPlayerXpProgression", &UIHeaderConstant::m_imgPlayerXpProgression);
    type.Field("m_imgplayerProfileimg", &UIHeaderConstant::m_imgplayerProfileimg);
    type.Field("m_txtPlayerName", &UIHeaderConstant::m_txtPlayerName);
    type.Field("m_txtPlayerLevelValue", &UIHeaderConstant::m_txtPlayerLevelValue);
    type.Field("m_lblMaxedForVault", &UIHeaderConstant::m_lblMaxedForVault);
    type.Field("m_playerGrindCurrency", &UIHeaderConstant::m_playerGrindCurrency);
    type.Field("m_playerPremiunCurrency", &UIHeaderConstant::m_playerPremiunCurrency);
    type.Field("m_playerIntel", &UIHeaderConstant::m_playerIntel);
    type.Field("m_imgGLobalNavigation", &UIHeaderConstant::m_imgGLobalNavigation);
    type.Field("m_imgBackArrow", &UIHeaderConstant::m_imgBackArrow);
    type.Field("m_imgAlert", &UIHeaderConstant::m_imgAlert);
    type.Field("globalNavigationObj", &UIHeaderConstant::globalNavigationObj);
    type.Field("headerObj", &UIHeaderConstant::headerObj);
    type.Field("m_objZud", &UIHeaderConstant::m_objZud);
    type.Field("m_iapBtn", &UIHeaderConstant::m_iapBtn);
    type.Method("GlobalNavigationBtnClicked", &UIHeaderConstant::GlobalNavigationBtnClicked);
    type.Method("GoToIAP", &UIHeaderConstant::GoToIAP);
}

using TS = TutorialManager::TutorialState;

namespace {

using Global::Profile;

// Does nothing for a null object or one without a Button, so callers can pass unassigned
// references.
void SetButtonInteractable(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->SetInteractable(on);
}

void PlayUI(const char* clip) {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound(clip, false);
}

}  // namespace

void UIHeaderConstant::OnEnable() {
    BaseUIController::OnEnable();
    gameObject()->SetActive(true);
    MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(this, &UIHeaderConstant::SetAllUIInfo);
    if (auto* tutorial = TutorialManager::Get()) {
        // The comparison relies on the declaration order of the tutorial states: any state before
        // S5_REWARDS_5 locks both buttons and dims the navigation icon to half opacity.
        if (tutorial->CurrentState() < TutorialManager::S5_REWARDS_5) {
            SetButtonInteractable(globalNavigationObj.get(), false);
            if (m_imgGLobalNavigation) m_imgGLobalNavigation->color.a = 0.5f;
            SetButtonInteractable(m_iapBtn.get(), false);
        } else {
            SetButtonInteractable(m_iapBtn.get(), true);
        }
    }
    if (m_objZud) m_objZud->SetActive(false);
}

// Pairs with the subscription in OnEnable, so a disabled header no longer reacts to profile
// refreshes.
void UIHeaderConstant::OnDisable() {
    MessageManagerScript::RefreshPlayerProfileEventList.Unsubscribe(this, &UIHeaderConstant::SetAllUIInfo);
}

void UIHeaderConstant::Start() {
    BaseUIController::Start();
    isZudShown = false;
    if (m_playerIntel) m_intelCounterAnim = m_playerIntel->GetComponent<CounterIncrementDecrement>();
    // Starts with the navigation icon showing and the back arrow hidden, so the first click opens
    // the popup.
    OnUpdateGlobalNavigation(false);
    // These two subscriptions are released in OnDestroy, not OnDisable, so disabling the component
    // does not cut it off from them.
    MessageManagerScript::IntellCollectButtonClickEvent.Subscribe(
        this, &UIHeaderConstant::IntelCollectButtonEventFromHomeScreen);
    MessageManagerScript::UIHeaderShowHideStateEvent.Subscribe(this, &UIHeaderConstant::SetHeaderShowState);
}

void UIHeaderConstant::OnDestroy() {
    MessageManagerScript::IntellCollectButtonClickEvent.Unsubscribe(
        this, &UIHeaderConstant::IntelCollectButtonEventFromHomeScreen);
    MessageManagerScript::UIHeaderShowHideStateEvent.Unsubscribe(this, &UIHeaderConstant::SetHeaderShowState);
    // Repeats the removal done in OnDisable, so teardown drops all three subscriptions in one
    // place.
    MessageManagerScript::RefreshPlayerProfileEventList.Unsubscribe(this, &UIHeaderConstant::SetAllUIInfo);
}

void UIHeaderConstant::SetAllUIInfo() {
    auto unit = [](int v) { return Extensions::ToUnit(static_cast<double>(v), 2); };
    if (m_playerGrindCurrency) m_playerGrindCurrency->SetText(unit(GetPlayerGrindCurrency()));
    if (m_playerPremiunCurrency) m_playerPremiunCurrency->SetText(unit(GetPlayerPremiumCurrency()));
    if (m_playerIntel) m_playerIntel->SetText(unit(GetPlayerIntel()));
    // The log line reads the text back from all three labels, hence the combined null check.
    if (m_playerGrindCurrency && m_playerPremiunCurrency && m_playerIntel)
        engine::Debug::Log("header wallet: " + m_playerGrindCurrency->text() + " grind, " +
                           m_playerPremiunCurrency->text() + " premium, " + m_playerIntel->text() + " intel");
    // The label is hidden when there is no UI manager to ask.
    if (m_lblMaxedForVault)
        m_lblMaxedForVault->gameObject()->SetActive(m_uiManagerRef &&
                                                    m_uiManagerRef->IsPlayerMaxIntelLimitReached());
    SetProfileInfo();
}

// Without player data it returns at once and leaves whatever the widgets showed before.
void UIHeaderConstant::SetProfileInfo() {
    auto profile = Profile();
    auto data = profile ? profile->PlayerData() : nullptr;
    if (!data) return;
    if (m_txtPlayerName) m_txtPlayerName->SetText(profile->GetPlayerUserName());
    const int level = data->m_level;
    // A stored level of 0 is displayed as 1; only the text changes, not the stored value.
    if (m_txtPlayerLevelValue) m_txtPlayerLevelValue->SetText(level == 0 ? "1" : std::to_string(level));
    if (m_imgplayerProfileimg) m_imgplayerProfileimg->sprite = m_defaultPlayerPic;
    if (!m_imgPlayerXpProgression) return;
    auto* gm = GlobalManager::Get();
    // The bar stays empty when the player has no XP or the data warehouse is unavailable.
    float fill = 0.0f;
    if (data->m_xpAmount != 0 && gm && gm->m_dataWarehouse) {
        const auto& levels = gm->m_dataWarehouse->m_playerDataManager;
        // The bar spans two neighbouring level thresholds: at level 5, a is the entry for 4 and b
        // the entry for 5.
        const int a = levels.GetXPForLevel(level - 1), b = levels.GetXPForLevel(level);
        fill = PlayerProfilePopUp::XpFill(data->m_xpAmount, a, b);
    }
    m_imgPlayerXpProgression->SetFillAmount(fill);
}

// Runs on each navigation click. The event is triggered before the completion check, so that check
// sees the state the event left behind.
void UIHeaderConstant::AdvanceBaseTutorial() {
    auto* tutorial = TutorialManager::Get();
    auto profile = Profile();
    auto data = profile ? profile->PlayerData() : nullptr;
    if (!tutorial || !data) return;
    const TS state = tutorial->CurrentState();
    if (!data->m_isBaseVisited && (state == TS::S7_SHOW_CARRIER_MSG || state == TS::S7_SHOW_SHIELD_MSG ||
                                   state == TS::S7_SHOW_DESTROYER_MSG || state == TS::S7_SHOW_ECONOMY_MSG))
        tutorial->EventTrigged();
    if (tutorial->IsFtueBaseVisitComplete()) {
        // The flag is set before the save and the update call so that both run with it in place.
        // It also stops later clicks from triggering the event above.
        data->m_isBaseVisited = true;
        profile->SavePlayerFTUEState();
        AsyncController::Instance().UpdatePlayerGameData();
    }
    // Ends the tutorial only when all five visit flags are set. It comes last because the steps
    // above still use the tutorial object.
    if (data->m_isPvpFtueVisited && data->m_isCarrierVisited && data->m_isDestroyerVisited &&
        data->m_isShieldVisited && data->m_isEconomyVisited)
        tutorial->Suicide();
}

void UIHeaderConstant::GlobalNavigationBtnClicked() {
    AdvanceBaseTutorial();
    auto* popups = PopupController::Instance();
    // An active navigation icon means the click opens the popup; a hidden one means the back arrow
    // is showing. An unassigned icon counts as navigation mode.
    const bool navigation = !m_imgGLobalNavigation || m_imgGLobalNavigation->gameObject()->activeSelf();
    if (popups) {
        if (navigation) {
            // The history is cleared before activation, so anything ActivatePopup adds to it is
            // kept.
            popups->popUpHistory.clear();
            popups->ActivatePopup(PopupNames::GLOBALNAVIGATION_POPUP, nullptr, SlideFrom::RIGHTSIDE);
        } else {
            popups->DeactivatePopup();
        }
    }
    PlayUI("button_click");
    PlayUI("transition_short");
}

void UIHeaderConstant::GoToIAP() {
    PlayUI("button_click");
    auto* gm = GlobalManager::Get();
    // Without a game manager, an empty entry screen is passed.
    DedidaZeridov::UvovADARORUzoro(gm ? gm->EntryScreenforIapKVA : "");
    // m_missing is reset after the popup is activated, so a value left from earlier use does not
    // carry into a shop opened from the header.
    if (auto* popups = PopupController::Instance())
        if (auto* p = popups->ActivatePopup(PopupNames::SMARTIAP_POPUP, nullptr, SlideFrom::RIGHTSIDE))
            if (auto* shop = p->GetComponent<SmartIAPPopup>()) shop->m_missing.reset();
}

void UIHeaderConstant::IntelCollectButtonEventFromHomeScreen() {
    IntelCollectedAnimation();
}

// Adds the uncollected intel to the wallet balance, so it must run before the collected amount is
// credited; afterwards the sum would no longer describe the change being animated.
void UIHeaderConstant::IntelCollectedAnimation() {
    auto profile = Profile();
    auto* gm = GlobalManager::Get();
    if (!profile || !gm || !m_playerIntel) return;
    const int start = GetPlayerIntel();
    const float uncollected = profile->m_uncollectedIntel;
    int capacity = 0;
    if (gm->m_dataWarehouse && profile->m_economyUpgrade)
        if (auto row = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
                profile->m_economyUpgrade->m_upgradeKey))
            capacity = row->m_vaultCapacity;
    // The total is capped at the vault capacity. With 480 held and 30.5 uncollected, a capacity of
    // 500 gives 500, while a capacity of 1000 gives 510, because nearbyint by default rounds
    // halves to even.
    const float total = uncollected + static_cast<float>(start);
    const int target =
        total >= static_cast<float>(capacity) ? capacity : static_cast<std::int16_t>(std::nearbyint(total));
    StartCoroutine(NumberAnimation(m_playerIntel, start, target, target - start, 0.5f, nullptr));
}

// Counts the text up once per frame. The parameters are taken by value so they stay valid across
// suspensions. The duration is approximate because the step is a truncated whole number.
engine::Routine UIHeaderConstant::NumberAnimation(engine::Ref<engine::Text> textcomp, int startAmt,
                                                  int amount, int difference, float duration,
                                                  std::function<void()> completeCallback) {
    int current = startAmt;
    while (current < amount) {
        const float dt = engine::Time::deltaTime();
        // The step is recomputed from the current frame time. At 60 frames per second, 0.5 seconds
        // is 30 frames, so a difference of 100 gives a step of 3 and takes 34 frames. A zero frame
        // time falls back to a step of 1.
        const int frames = dt > 0.0f ? static_cast<int>(std::lround(duration / dt)) : 0;
        int step = frames > 0 ? difference / frames : 1;
        // Differences smaller than the frame count divide to 0; without this floor the loop would
        // never finish.
        if (step < 1) step = 1;
        current += step;
        if (textcomp) textcomp->SetText(std::to_string(current));
        co_await engine::NextFrame{};
    }
    // Writes the exact amount, since the last step can overshoot: steps of 3 from 0 towards 100
    // end on 102. It also sets the text when the loop is skipped because the start already reaches
    // the amount.
    if (textcomp) textcomp->SetText(std::to_string(amount));
    if (completeCallback) completeCallback();
}

// The two parts are switched independently, so either can be shown without the other.
void UIHeaderConstant::SetHeaderShowState(bool globalnavigator, bool hud) {
    if (globalNavigationObj) globalNavigationObj->SetActive(globalnavigator);
    if (headerObj) headerObj->SetActive(hud);
}

// The two icons are always set to opposite states. GlobalNavigationBtnClicked reads the navigation
// icon's state, so this also chooses what the next click does.
void UIHeaderConstant::OnUpdateGlobalNavigation(bool flag) {
    if (m_imgBackArrow) m_imgBackArrow->gameObject()->SetActive(flag);
    if (m_imgGLobalNavigation) m_imgGLobalNavigation->gameObject()->SetActive(!flag);
}

void UIHeaderConstant::ToggleAlert(bool flag) {
    if (m_imgAlert) m_imgAlert->gameObject()->SetActive(flag);
}

// A missing profile or wallet reads as 0, as in the other two balance getters.
int UIHeaderConstant::GetPlayerGrindCurrency() const {
    auto p = Profile();
    return p && p->Wallet() ? p->Wallet()->GrindCurrency() : 0;
}

int UIHeaderConstant::GetPlayerPremiumCurrency() const {
    auto p = Profile();
    return p && p->Wallet() ? p->Wallet()->PremiumCurrecny() : 0;
}

int UIHeaderConstant::GetPlayerIntel() const {
    auto p = Profile();
    return p && p->Wallet() ? p->Wallet()->IntelCurrency() : 0;
}

// Without a CanvasGroup nothing blocks input here, so the header counts as interactable.
bool UIHeaderConstant::IsInteractable() const {
    auto* group = GetComponent<engine::CanvasGroup>();
    return !group || group->interactable;
}

std::string UIHeaderConstant::GetPlayerName() const {
    auto p = Profile();
    return p ? p->PlayerName() : std::string();
}

// Returns the stored level, which can be 0 where the header text shows 1.
int UIHeaderConstant::GetPlayerLevel() const {
    auto p = Profile();
    return p && p->PlayerData() ? p->PlayerData()->m_level : 0;
}

int UIHeaderConstant::GetPlayerXP() const {
    auto p = Profile();
    return p && p->PlayerData() ? p->PlayerData()->m_xpAmount : 0;
}
