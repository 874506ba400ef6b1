/*
 * Fills the details panel of the base screen, either for the selected part or, when no part is
 * selected, for the next base level. Each of the two views has its own timer key: the part carries
 * one, and this group holds the one for the level-up; an empty key means that no upgrade is
 * running. While a key is set, a routine hosted by the base screen refreshes the slider and the
 * skip price once a second, and it picks the view anew on each pass. The pop-up methods write to
 * the same widgets but start no timer and no routine.
 */
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"

#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "engine/Engine.h"
#include "online/account/AsyncController.h"
#include "pvp_screens/BaseMenuServices.h"
#include "pvp_screens/BaseTextColors.h"
#include "pvp_screens/LevelUpUIAnimation.h"
#include "pvp_screens/PVPUpgradeUIButton.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"
#include "pvp_screens/UserCurrentTierData.h"

namespace {

std::string L(const char* key) {
    return LocalizationManager::GetTranslation(key);
}

using controls::Show;

void ShowUpgradeText(const engine::Ref<engine::Text>& t, bool on) {
    if (auto* text = t.get()) text->gameObject()->SetActive(on);
}

using controls::Write;

std::string Lvl(int level) {
    return L("key_lvl") + std::to_string(level);
}

}  // namespace

// Both the static event and the routine's host can outlive this group and would call back into it,
// so the subscription and the routine must end here.
PVPUpgradeUIDisplayGroup::~PVPUpgradeUIDisplayGroup() {
    PVPUpgradeUIButton::SetButtonInteractionEvent.Unsubscribe(
        this, &PVPUpgradeUIDisplayGroup::SetUpgradeButtonInteraction);
    StopPendingUpgradeRoutine();
}

void PVPUpgradeUIDisplayGroup::Init(BaseMenuServices* m_UImanager_ref) {
    if (auto* holder = SkipRightCurrContainer.get())
        skipContainer = holder->GetComponentInChildren<engine::Text>(true);
    m_Uimanager_ref = m_UImanager_ref;
    auto& event = PVPUpgradeUIButton::SetButtonInteractionEvent;
    // Removing the handler first keeps a repeated Init from subscribing it twice.
    event.Unsubscribe(this, &PVPUpgradeUIDisplayGroup::SetUpgradeButtonInteraction);
    event.Subscribe(this, &PVPUpgradeUIDisplayGroup::SetUpgradeButtonInteraction);
}

// Handler of the shared button event. The button and its inactive image are kept opposite: one is
// on when the other is off.
void PVPUpgradeUIDisplayGroup::SetUpgradeButtonInteraction(bool interaction) {
    if (auto* b = upgradeButtoncomponent.get()) b->SetInteractable(interaction);
    Show(buttonInactiveImage, !interaction);
}

// Refreshes the panel for the selected part, so selectedUpgradeData must be set before the call;
// any other part is ignored. Null gets through only when nothing is selected, and then hides the
// panel. Otherwise the part is shown in one of three states: maxed out, ready to upgrade, or with
// an upgrade running.
void PVPUpgradeUIDisplayGroup::Update(PlayerPVPUpgradeData* part) {
    if (part != selectedUpgradeData) return;
    if (!part) {
        Show(groupObject, false);
        return;
    }
    Show(groupObject, true);
    if (levelUpanimationObj) levelUpanimationObj->SetObjectActive(false);
    UpdateFillBar(part, nullptr);
    Write(upgradeNametxt, basetext::Orange(part->key));
    ShowUpgradeText(upgradevalue1txt, false);
    // The type comes from the part's button. A part without one counts as NONE, which has an empty
    // description.
    Write(upgradeMsgtxt, LocalizedUpgradeDesc(part->objUIbutton ? part->objUIbutton->upgradeType
                                                                : BASECURRENTUPGRADE::NONE));
    auto* skip = SkipRightCurrContainer.get();
    // Tested before the timer key, so a maxed-out part shows the gated text whatever its key
    // holds.
    if (part->isMaxoutUpgrade()) {
        if (skip) skip->gameObject()->SetActive(false);
        Show(lockedImage, useLockimage);
        Write(upgradeButtontxt, std::string());
        Write(nextUpgradeValue, std::string());
        Write(lockedText, "<size=32>" + basetext::Green(L("key_gated")) + "</size>");
    } else if (part->pendingUpgradetimestring.empty()) {
        Show(lockedImage, false);
        Write(lockedText, std::string());
        const auto* next = part->nextBasePVPupgradedata;
        const std::string step = next ? Extensions::ToUnit(next->ThreatRating(), 2) : std::string();
        Write(upgradeButtontxt, L("key_upgrade") + " <size=32>" +
                                    basetext::Green(next ? " +" + step : std::string()) + "</size>");
        Write(nextUpgradeValue, "+" + step);
        if (skip) skip->gameObject()->SetActive(false);
    } else {
        // An upgrade is running: the price gives way to the skip container, whose number the
        // slider refresh keeps up to date.
        Show(lockedImage, false);
        Write(lockedText, std::string());
        Write(upgradeButtontxt, std::string());
        Write(nextUpgradeValue, std::string());
        if (skip) skip->gameObject()->SetActive(true);
    }
    Show(groupObject, true);
    if (part->pendingUpgradetimestring.empty()) {
        // Without a timer one last refresh is enough. The routine is stopped first so that it does
        // not go on ticking for a finished upgrade.
        StopPendingUpgradeRoutine();
        UpdateUISlider(part);
    } else {
        StartSliderRoutine(PlayerBaseUIController::Instance());
    }
}

std::string PVPUpgradeUIDisplayGroup::LocalizedUpgradeDesc(BASECURRENTUPGRADE type) {
    switch (type) {
        case BASECURRENTUPGRADE::CARRIER:
            return L("key_CarrierDesc");
        case BASECURRENTUPGRADE::SHIELD:
            return L("key_ShieldDesc");
        case BASECURRENTUPGRADE::DESTROYER:
            return L("key_DestroyerDesc");
        case BASECURRENTUPGRADE::ECONOMY:
            return L("key_EconomyDesc");
        case BASECURRENTUPGRADE::LEVELUP:
            return L("key_baseLevelUpDesc");
        case BASECURRENTUPGRADE::LEVELMAXED:
            return L("key_baseLevelMaxedDesc");
        default:
            return std::string();
    }
}

// Switches the panel to the base level view and returns the view chosen. At level 4 of 5 it offers
// level 5 and returns LEVELUP; at level 5 of 5 there is no next level, so it fills the maxed view
// and returns LEVELMAXED.
BASECURRENTUPGRADE PVPUpgradeUIDisplayGroup::SetLevelUp(int level, int levelcount) {
    if (level >= levelcount) {
        SetLevelMaxed(level);
        return BASECURRENTUPGRADE::LEVELMAXED;
    }
    // From here on Update ignores parts, and the slider refresh turns to the level-up panel, until
    // a part is selected again.
    selectedUpgradeData = nullptr;
    if (levelUpanimationObj) levelUpanimationObj->SetLevelUpDetails(level, level + 1);
    Reset();
    Show(groupObject, true);
    Show(arrowimage, true);
    ShowUpgradeText(upgradevalue1txt, true);
    Write(upgradeNametxt, GetUpgradeText(L("key_base"), " " + Lvl(level), std::string(), false));
    Write(upgradevalue1txt, std::string());
    Write(upgradevalue2txt, GetUpgradeText(std::string(), Lvl(level + 1), std::string(), false));
    Show(upgradeButton, true);
    auto* skip = SkipRightCurrContainer.get();
    // This is the group's own key, set by SetPendingUpgradeTimer, not the key of a part.
    if (pendingUpgradetimestring.empty()) {
        if (skip) skip->gameObject()->SetActive(false);
        Write(upgradeButtontxt, "<size=36>" + basetext::Green(L("key_levelup")) + "</size>");
        Write(nextUpgradeValue, std::string());
        Show(lockedImage, true);
        if (levelUpanimationObj) levelUpanimationObj->LevelUpButtonDetails(false, L("key_levelup"), true);
    } else {
        Show(lockedImage, false);
        Write(upgradeButtontxt, std::string());
        Write(nextUpgradeValue, std::string());
        if (skip) skip->gameObject()->SetActive(true);
        if (levelUpanimationObj) levelUpanimationObj->LevelUpButtonDetails(true, std::string(), true);
    }
    const std::string desc = LocalizedUpgradeDesc(BASECURRENTUPGRADE::LEVELUP);
    if (levelUpanimationObj) levelUpanimationObj->UpgradeMsgText(desc);
    Write(upgradeMsgtxt, desc);
    // The level-up panel carries this view.
    Show(groupObject, false);
    return BASECURRENTUPGRADE::LEVELUP;
}

// Fills the texts although the group is hidden, and passes the maxed state on to the level-up
// panel when there is one. The upgrade button is disabled because no further level can be bought.
void PVPUpgradeUIDisplayGroup::SetLevelMaxed(int level) {
    Reset();
    Show(groupObject, false);
    Write(upgradeNametxt, GetUpgradeText(L("key_base"), Lvl(level), std::string(), false));
    Write(upgradevalue1txt, std::string());
    Write(upgradevalue2txt, std::string());
    Show(arrowimage, false);
    const std::string desc = LocalizedUpgradeDesc(BASECURRENTUPGRADE::LEVELMAXED);
    Write(upgradeMsgtxt, desc);
    if (auto* b = upgradeButtoncomponent.get()) b->SetInteractable(false);
    Show(lockedImage, false);
    if (auto* skip = SkipRightCurrContainer.get()) skip->gameObject()->SetActive(false);
    const std::string maxed = basetext::Green(L("key_baselevelmaxed"));
    Write(upgradeButtontxt, maxed);
    Write(nextUpgradeValue, L("key_baselevelmaxed"));
    if (levelUpanimationObj) {
        levelUpanimationObj->SetLevelMaxedDetails(level);
        levelUpanimationObj->UpgradeMsgText(desc);
        levelUpanimationObj->LevelUpButtonDetails(false, maxed, false);
    }
}

void PVPUpgradeUIDisplayGroup::SetPendingUpgradeTimer(const std::string& timerKey, int m_totaltime,
                                                      std::function<void()> upgradeCompleteCallback) {
    // Stored before the early return, so an empty key replaces the old one and leaves the group
    // with no pending level-up. It does not stop a routine that is already running.
    pendingUpgradetimestring = timerKey;
    totaltime = m_totaltime;
    if (timerKey.empty()) return;
    if (const auto& timers = AsyncController::Instance().m_timeManager) {
        // Without override: a countdown already running keeps its remaining time.
        timers->RegisterTimeEvent(timerKey, std::move(upgradeCompleteCallback),
                                  TimerManager::eUnitType::SECONDS, static_cast<float>(m_totaltime), false);
    } else {
        engine::Debug::LogError("PVPUpgradeUIDisplayGroup: no timers to run " + timerKey);
    }
    // Runs even if the timer was not registered, and does nothing if a live routine is already
    // refreshing the slider.
    StartSliderRoutine(PlayerBaseUIController::Instance());
}

// Ends the level-up on the panel's side only; the time event registered under the key is not
// touched here. The key is cleared before the refresh, so that the level-up slider is drawn
// without a timer. If a part is selected, the refresh uses that part's key instead.
void PVPUpgradeUIDisplayGroup::RemovePendingUpgrade() {
    pendingUpgradetimestring.clear();
    totaltime = 0;
    StopPendingUpgradeRoutine();
    UpdateUISlider(selectedUpgradeData);
    if (levelUpanimationObj) Show(levelUpanimationObj->ButtonContainer, false);
}

// Brings the refresh back on the given host. A selected part decides alone: if it has no timer,
// nothing is started, even when a level-up is pending. With no part selected, the group's own key
// decides, and an empty one stops the routine and draws the slider once.
void PVPUpgradeUIDisplayGroup::StartPendingUpgradeRoutines(engine::Behaviour* host) {
    if (selectedUpgradeData) {
        if (!selectedUpgradeData->pendingUpgradetimestring.empty()) StartSliderRoutine(host);
        return;
    }
    if (!pendingUpgradetimestring.empty()) {
        StartSliderRoutine(host);
    } else {
        StopPendingUpgradeRoutine();
        UpdateUISlider(nullptr);
    }
}

void PVPUpgradeUIDisplayGroup::StartSliderRoutine(engine::Behaviour* host) {
    // The host stops its routines when it is deactivated: only a live one counts as running.
    if (m_routineRunning && m_routine && !m_routine.IsDone() && m_routineHost) return;
    if (!host) {
        engine::Debug::LogError("PVPUpgradeUIDisplayGroup: no base screen to host the slider");
        // With no host there can be no routine, so the slider is at least brought up to date once.
        UpdateUISlider(selectedUpgradeData);
        return;
    }
    m_routineHost = host;
    m_routineRunning = true;
    m_routine = host->StartCoroutine(RoutineUISlider());
    // An empty handle means that nothing was started. Clearing the flag keeps the state true to
    // that, and the next call tries again.
    if (!m_routine) m_routineRunning = false;
}

// The host is needed to stop the routine, so the handle and the host are dropped only afterwards.
// If the host is already gone, only the state is cleared. A second call in a row changes nothing.
void PVPUpgradeUIDisplayGroup::StopPendingUpgradeRoutine() {
    if (auto* host = m_routineHost.get(); host && m_routine) host->StopCoroutine(m_routine);
    m_routine = engine::Coroutine();
    m_routineHost = nullptr;
    m_routineRunning = false;
}

// Has no end of its own: it runs until StopPendingUpgradeRoutine or its host stops it. The
// selection is read on each pass, so a new selection shows up within about a second without a
// restart, which is why StartSliderRoutine may leave a live routine alone.
engine::Routine PVPUpgradeUIDisplayGroup::RoutineUISlider() {
    for (;;) {
        UpdateUISlider(selectedUpgradeData);
        co_await engine::WaitForSeconds(1.0f);
    }
}

// Draws the remaining time and turns it into the skip price. With a part, it uses the part's key
// and total time, this panel's slider and the text found in Init. With null, it uses the group's
// own key and total time and the slider of the level-up panel; if that slider is missing, nothing
// is drawn.
void PVPUpgradeUIDisplayGroup::UpdateUISlider(const PlayerPVPUpgradeData* currentselecteddata) {
    if (currentselecteddata) {
        const float remaining = UpdateSliderGetRemainingTime(currentselecteddata->pendingUpgradetimestring,
                                                             currentselecteddata->totaltime);
        if (m_Uimanager_ref && skipContainer)
            skipContainer->SetText(std::to_string(m_Uimanager_ref->GetSkipTimerCost(remaining)));
        return;
    }
    engine::Slider* slider = levelUpanimationObj ? levelUpanimationObj->levelupSlider.get() : nullptr;
    if (!slider) return;
    const float remaining = UpdateSliderGetRemainingTime(pendingUpgradetimestring, totaltime, slider);
    if (!m_Uimanager_ref || !levelUpanimationObj || !levelUpanimationObj->skipContainer) return;
    // Looked up on each refresh, unlike the part's price text, which Init finds once and keeps.
    if (auto* price = levelUpanimationObj->skipContainer->GetComponentInChildren<engine::Text>(true))
        price->SetText(std::to_string(m_Uimanager_ref->GetSkipTimerCost(remaining)));
}

// Fills the pop-up for a part and returns true if the part has a next upgrade row. The callback
// goes to the fill bar; for a null part it is dropped without being called.
bool PVPUpgradeUIDisplayGroup::UpdatePopUp(PlayerPVPUpgradeData* part,
                                           std::function<void()> animationCallback) {
    if (!part) {
        Show(groupObject, false);
        return false;
    }
    UpdateFillBar(part, std::move(animationCallback));
    Write(upgradeNametxt, basetext::Orange(part->key));
    ShowUpgradeText(upgradevalue1txt, false);
    const auto* next = part->nextBasePVPupgradedata;
    if (next) {
        // The button shows the rating shortened by ToUnit, while the next value shows the full
        // number.
        Write(upgradeButtontxt, basetext::Green(" +" + Extensions::ToUnit(next->ThreatRating(), 2)));
        Write(nextUpgradeValue, "+" + std::to_string(next->ThreatRating()));
        Show(lockedImage, false);
    } else {
        if (useLockimage) {
            Show(lockedImage, true);
            Write(upgradeButtontxt, std::string());
        } else {
            Show(lockedImage, false);
            Write(upgradeButtontxt, basetext::Grey(L("key_gated")));
        }
        Write(nextUpgradeValue, std::string());
    }
    Show(groupObject, true);
    return next != nullptr;
}

// Returns true if there is a level to go to. Level 4 of 5 shows levels 4 and 5 with a large 5 on
// the button and "+5" as the next value; level 5 of 5 shows the maxed pop-up and returns false.
bool PVPUpgradeUIDisplayGroup::SetPopUpLevelUp(int level, int levelscount) {
    if (level >= levelscount) {
        SetPopUpLevelMaxed(level);
        return false;
    }
    Reset();
    Show(groupObject, true);
    Show(arrowimage, true);
    ShowUpgradeText(upgradevalue1txt, true);
    Write(upgradeNametxt, GetUpgradeText(L("key_base"), std::string(), std::string(), false));
    Write(upgradevalue1txt, GetUpgradeText(std::string(), Lvl(level), std::string(), false));
    Write(upgradevalue2txt, GetUpgradeText(std::string(), std::string(), Lvl(level + 1), false));
    // The word goes into a child text of the label, if the label has one, since the label itself
    // holds the number.
    if (auto* label = upgradeButtontxt.get(); label && label->transform()->childCount() > 0)
        if (auto* first = label->transform()->GetChild(0)->GetComponent<engine::Text>())
            first->SetText("LEVEL");
    Write(upgradeButtontxt, "<size=150>" + basetext::Green(std::to_string(level + 1)) + "</size>");
    Write(nextUpgradeValue, "+" + std::to_string(level + 1));
    return true;
}

// Returns 3 when the last tier is reached and 2 otherwise, whether or not the current tier is
// maxed. On tier 4 of 5, a maxed tier announces level 5 with "+5", while an unfinished one stays
// at level 4 with "+4".
int PVPUpgradeUIDisplayGroup::SetPopUpLevelUp(const UserCurrentTierData& tierState) {
    const int t = tierState.playerTierindex;
    if (t >= tierState.totalTiercount) {
        SetPopUpLevelMaxed(t);
        return 3;
    }
    Reset();
    Show(groupObject, true);
    if (tierState.IsCurrentTierMaxed()) {
        Show(arrowimage, true);
        ShowUpgradeText(upgradevalue1txt, true);
        Write(upgradeNametxt, GetUpgradeText(L("key_base"), std::string(), std::string(), true));
        Write(upgradevalue1txt, GetUpgradeText(std::string(), Lvl(t), std::string(), false));
        Write(upgradevalue2txt, GetUpgradeText(std::string(), std::string(), Lvl(t + 1), false));
        Write(upgradeButtontxt, "<size=150>" + basetext::Green(std::to_string(t + 1)) + "</size>");
        Write(nextUpgradeValue, "+" + std::to_string(t + 1));
    } else {
        Write(upgradeNametxt, GetUpgradeText(L("key_base"), Lvl(t), std::string(), true));
        Write(upgradevalue1txt, std::string());
        Write(upgradevalue2txt, std::string());
        Write(upgradeButtontxt,
              "<size=20>LEVEL</size>\n<size=150>" + basetext::Green(std::to_string(t)) + "</size>");
        Write(nextUpgradeValue, "+" + std::to_string(t));
    }
    return 2;
}

// Unlike SetLevelMaxed, this shows the group and leaves the upgrade button and the level-up panel
// as they are.
void PVPUpgradeUIDisplayGroup::SetPopUpLevelMaxed(int level) {
    Reset();
    Show(groupObject, true);
    Write(upgradeNametxt, GetUpgradeText(L("key_base"), Lvl(level), std::string(), true));
    Write(upgradeButtontxt, std::string());
    Write(upgradevalue1txt, std::string());
    Write(upgradevalue2txt, std::string());
}

// Joins an orange name and one or two white values. "Base" and "Lvl 4" give "Base Lvl 4", or two
// lines with newline set. The separator is written even when the name or the first value is empty,
// so such a text starts with a blank; only an empty second value is left out together with its
// space.
std::string PVPUpgradeUIDisplayGroup::GetUpgradeText(const std::string& name, const std::string& value1,
                                                     const std::string& value2, bool newline) {
    std::string text = basetext::Orange(name) + (newline ? "\n" : " ") + basetext::White(value1);
    if (!value2.empty()) text += " " + basetext::White(value2);
    return text;
}

// The same with sizes: size1 applies to the name, size2 to the green ">>" and the second value,
// and the first value keeps the size of the text. Without a second value the arrows are left out
// too, and size2 has no effect.
std::string PVPUpgradeUIDisplayGroup::GetUpgradeText(const std::string& name, const std::string& value1,
                                                     const std::string& value2, int size1, int size2,
                                                     bool newline) {
    std::string text = "<size=" + std::to_string(size1) + ">" + basetext::Orange(name) + "</size>" +
                       (newline ? "\n" : " ") + basetext::White(value1);
    if (!value2.empty())
        text += "<size=" + std::to_string(size2) + ">" + basetext::Green(" >>") + " " +
                basetext::White(value2) + "</size>";
    return text;
}
