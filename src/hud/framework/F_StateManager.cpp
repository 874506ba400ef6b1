/*
 * Shows one screen at a time by copying templates under its own transform, with a history of names
 * for going back and a stack of popups. SwitchScreen notes the outgoing screen in panelHistory,
 * turns it off, schedules its destruction and creates the new one; the overload without arguments
 * takes its target from the history instead. ActivatePopUp and DeactivatePopUp push and pop copies
 * and lock or unlock the active screen's carousel. A second route, DelaySwitchScreen, turns on
 * existing panels from StateList and tracks them in activePanels. Both routes write to
 * panelHistory.
 */
#include "hud/framework/F_StateManager.h"

#include <algorithm>

#include "engine/rendering/Camera.h"
#include "hud/controls/F_Carousel.h"
#include "hud/framework/F_Panel.h"
#include "hud/framework/IRestartablePanel.h"

namespace {

constexpr const char* kNoPrevious = "panelStack.count = 0, No previous panel to go back to.";
// Matched against the name of the live copy, not of its template; ActivatePopUp leaves that name
// unchanged.
constexpr const char* kTutorialPopup = "FETutorialPopup(Clone)";
/// The removed screen plays its turn-off for this long before it is destroyed.
constexpr float kScreenRemoveDelay = 0.3f;

}  // namespace

void F_StateManager::Awake() {
    self = this;
}

void F_StateManager::LockActiveCarousel(bool locked) {
    if (activeScreen && activeScreen->carouselOnScreen) activeScreen->carouselOnScreen->SetLock(locked);
}

void F_StateManager::SwitchScreen(engine::GameObject* screenTemplate) {
    if (UIconstantTemplate) UpdateUIConstants(screenTemplate);
    if (!screenTemplate) {
        engine::Debug::LogError("The screen template does not exist");
        return;
    }
    // Must come before the new screen is created, because it reads the outgoing screen's name from
    // activeScreen.
    UpdatePanelHistory(screenTemplate);
    if (activeScreen) RemoveActiveScreenTemplate();
    InstantiateNewActiveScreenTemplate(screenTemplate);
}

void F_StateManager::SwitchScreen(const std::string& name) {
    // Asking for the screen already shown does not rebuild it: a panel that implements
    // IRestartablePanel restarts in place, others are left alone.
    if (activeScreen && activeScreen->name() == name) {
        if (auto* restartable = dynamic_cast<IRestartablePanel*>(activeScreen.get()))
            restartable->RestartPanel();
        return;
    }
    // A name that matches no template ends the call silently and keeps the current screen; with
    // duplicate names the first template wins.
    for (auto& t : screenTemplates) {
        if (t && t->name() == name) {
            SwitchScreen(t.get());
            return;
        }
    }
}

void F_StateManager::SwitchScreen(const std::vector<std::string>& names) {
    if (!names.empty()) SwitchScreen(names.front());
}

// Goes back one screen. The current screen is not added to the history, so repeated calls walk
// towards the oldest entry and then to BackButtonDefault, if set.
void F_StateManager::SwitchScreen() {
    engine::GameObject* previous = GetAndRemovePreviousPanelFromHistory();
    if (!previous) {
        engine::Debug::LogWarning(kNoPrevious);
        return;
    }
    if (activeScreen) RemoveActiveScreenTemplate();
    InstantiateNewActiveScreenTemplate(previous);
    if (UIconstantTemplate) UpdateUIConstants(previous);
}

void F_StateManager::UpdateUIConstants(engine::GameObject* screenTemplate) {
    // Exception screens do without the shared constants object; for other screens an existing one
    // is kept across switches.
    if (IsUIConstantsException(screenTemplate)) {
        if (uiConstants) Destroy(uiConstants.get());
    } else if (!uiConstants) {
        uiConstants = InstatiateScreenTemplate(UIconstantTemplate.get());
    }
}

// Back-button exceptions are not noted here. Once the history holds a name, the current one is
// added only if it differs from both the top and the target. With history [A] and B on view,
// switching to C gives [A, B]; going back then opens B and leaves [A].
void F_StateManager::UpdatePanelHistory(const engine::GameObject* screenTemplate) {
    if (!activeScreen || IsBackButtonException()) return;
    const std::string& current = activeScreen->name();
    if (panelHistory.empty()) {
        panelHistory.push_back(current);
    } else if (current != panelHistory.back() && screenTemplate->name() != current) {
        panelHistory.push_back(current);
    }
}

// The caller must have checked activeScreen, which goes on pointing to the outgoing panel until
// InstantiateNewActiveScreenTemplate replaces it.
void F_StateManager::RemoveActiveScreenTemplate() {
    activeScreen->TurnOffPanel();
    RemoveScreenTemplate(activeScreen->gameObject());
}

void F_StateManager::RemoveScreenTemplate(engine::GameObject* screen) {
    if (screen) Destroy(screen, kScreenRemoveDelay);
}

void F_StateManager::InstantiateNewActiveScreenTemplate(engine::GameObject* screenTemplate) {
    engine::GameObject* copy = InstatiateScreenTemplate(screenTemplate);
    if (!copy) return;
    // The copy takes its template's name because SwitchScreen, the history and the back-button
    // exceptions compare the active screen's name with template names.
    copy->SetName(screenTemplate->name());
    activeScreen = copy->GetComponent<F_Panel>();
    if (!activeScreen)
        engine::Debug::LogError("Screen template " + screenTemplate->name() + " is broken: no panel");
}

engine::GameObject* F_StateManager::InstatiateScreenTemplate(engine::GameObject* screenTemplate) {
    if (!screenTemplate) return nullptr;
    engine::GameObject* copy =
        engine::Instantiate(screenTemplate, transform()->position(), transform()->rotation());
    if (!copy) return nullptr;
    copy->transform()->SetParent(transform(), true);
    copy->transform()->SetLocalPosition(screenOffset);
    LastScreen = copy;
    return copy;
}

engine::GameObject* F_StateManager::GetAndRemovePreviousPanelFromHistory() {
    if (panelHistory.empty()) {
        if (BackButtonDefault) return BackButtonDefault.get();
        engine::Debug::LogWarning(kNoPrevious);
        return nullptr;
    }
    // A name without a template yields the first template in the list, so going back can still
    // lead somewhere; the entry is removed either way.
    engine::GameObject* t = GetScreenTemplate(panelHistory.back());
    panelHistory.pop_back();
    return t;
}

engine::GameObject* F_StateManager::GetScreenTemplate(const std::string& name) const {
    for (auto& t : screenTemplates)
        if (t && t->name() == name) return t.get();
    engine::Debug::LogWarning("Screen template " + name + " not found");
    return screenTemplates.empty() ? nullptr : screenTemplates.front().get();
}

engine::GameObject* F_StateManager::ActivatePopUp(const std::string& name, bool disablePanels) {
    if (activeScreen) {
        LockActiveCarousel(true);
        if (disablePanels) activeScreen->gameObject()->SetActive(false);
    }
    engine::GameObject* popupTemplate = nullptr;
    for (auto& t : screenTemplates) {
        if (t && t->name() == name) {
            popupTemplate = t.get();
            break;
        }
    }
    if (!popupTemplate) {
        engine::Debug::LogError("Could not find pop up  to spawn " + name);
        return nullptr;
    }
    engine::GameObject* copy =
        engine::Instantiate(popupTemplate, transform()->position(), transform()->rotation());
    if (!copy) return nullptr;
    popUpHistory.emplace_back(copy);
    copy->transform()->SetParent(transform(), true);
    HandlePopupSorts(popUpHistory);
    return copy;
}

// The newest popup sits at z 0 and each older one 20 further: three popups, oldest first, get 40,
// 20 and 0. Empty references are skipped and use up no step.
void F_StateManager::HandlePopupSorts(std::vector<engine::Ref<engine::GameObject>>& popups) {
    int k = 0;
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (!*it) continue;
        (*it)->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 20.0f * static_cast<float>(k)));
        ++k;
    }
}

void F_StateManager::DeactivatePopUp() {
    if (popUpHistory.empty()) return;
    engine::Ref<engine::GameObject> last;
    engine::GameObject* found = nullptr;
    // Pops until a live popup other than the tutorial one turns up; empty references and tutorial
    // popups met on the way leave the stack as well.
    while (!popUpHistory.empty()) {
        last = popUpHistory.back();
        popUpHistory.pop_back();
        // A tutorial popup leaves the stack but stays on screen.
        if (last && last->name() != kTutorialPopup) {
            found = last.get();
            break;
        }
    }
    // With no such popup, the last entry popped, which is the oldest, is destroyed if it still
    // exists, even a tutorial popup.
    if (!found) found = last.get();
    if (found) Destroy(found);
    if (activeScreen) {
        LockActiveCarousel(false);
        // Undoes the hiding that ActivatePopUp does when disablePanels is set; without it the
        // screen would stay inactive after the popup is gone.
        activeScreen->gameObject()->SetActive(true);
    }
    HandlePopupSorts(popUpHistory);
}

// The popup objects are not destroyed here, only forgotten by the stack.
void F_StateManager::ClearEmptyPopUps() {
    popUpHistory.clear();
    LockActiveCarousel(false);
}

void F_StateManager::DeactivateCarousels() {
    LockActiveCarousel(true);
}

void F_StateManager::SetActiveScreen(bool active) {
    if (!activeScreen) return;
    LockActiveCarousel(!active);
    activeScreen->gameObject()->SetActive(active);
}

bool F_StateManager::InLoadingScreen() {
    if (popUpHistory.empty()) return false;
    // A popup destroyed elsewhere leaves an empty reference, which must be caught before name() is
    // called on it; one is dropped per call.
    if (!popUpHistory.back()) {
        popUpHistory.pop_back();
        return false;
    }
    return popUpHistory.back()->name().find("LoadingGamePrompt") != std::string::npos;
}

bool F_StateManager::IsBackButtonException() const {
    if (backButtonExceptions.empty() || !activeScreen) return false;
    // Compared by name, as the active screen is a copy and not the template object in the list.
    const std::string& current = activeScreen->name();
    return std::any_of(backButtonExceptions.begin(), backButtonExceptions.end(),
                       [&](const auto& e) { return e && e->name() == current; });
}

bool F_StateManager::IsUIConstantsException(const engine::GameObject* screenTemplate) const {
    // Compared by address, unlike the back-button exceptions, so callers must pass the template
    // itself and not a copy.
    return screenTemplate && std::any_of(UIConstantsExceptions.begin(), UIConstantsExceptions.end(),
                                         [&](const auto& e) { return e.get() == screenTemplate; });
}

engine::GameObject* F_StateManager::GetMainScreen() {
    return self ? self->mainState.get() : nullptr;
}

int F_StateManager::GetPanelIndexByName(const std::string& name) const {
    for (std::size_t i = 0; i < PanelList.size(); ++i)
        if (PanelList[i] && PanelList[i]->name() == name) return static_cast<int>(i);
    return -1;
}

engine::Coroutine F_StateManager::DelaySwitchScreen(std::vector<std::string> names) {
    return StartCoroutine(DelaySwitchScreenRoutine(std::move(names)));
}

engine::Routine F_StateManager::DelaySwitchScreenRoutine(std::vector<std::string> names) {
    for (;;) {
        // Read before the wait, so at least one end of frame passes even when nothing is active,
        // and the new panels open only after the old ones were seen inactive.
        const bool anyActive = std::any_of(activePanels.begin(), activePanels.end(),
                                           [](const auto& p) { return p && p->IsActive(); });
        co_await engine::WaitForEndOfFrame();
        if (!anyActive) break;
    }
    // Emptied so that IsThisOpen below reports just the panels opened by this loop; a name given
    // twice is then opened once.
    activePanels.clear();
    for (const auto& name : names) {
        auto it = StateList.find(name);
        if (it == StateList.end()) {
            engine::Debug::LogError("State " + name + " Does not exist");
            // An unknown state abandons the remaining names and shows the main screen; panels
            // opened earlier in the loop are not closed.
            SwitchScreen(mainState.get());
            co_return;
        }
        if (!IsThisOpen(name)) OpenScreen(it->second.get());
    }
}

void F_StateManager::OpenScreen(F_Panel* panel) {
    if (!panel) return;
    activePanels.emplace_back(panel);
    panel->TurnOnPanel();
    panelHistory.push_back(panel->name());
}

// Tells whether the state's panel is listed in activePanels, which differs from being active:
// CloseAllScreens leaves the entries in place, and DelaySwitchScreenRoutine clears them later.
bool F_StateManager::IsThisOpen(const std::string& name) const {
    auto it = StateList.find(name);
    if (it == StateList.end() || !it->second) return false;
    return std::any_of(activePanels.begin(), activePanels.end(),
                       [&](const auto& p) { return p.get() == it->second.get(); });
}

void F_StateManager::CloseAllScreens(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < activePanels.size(); ++i) {
        if (i < names.size() && IsThisOpen(names[i])) continue;
        if (activePanels[i]) activePanels[i]->TurnOffPanel();
    }
}

void F_StateManager::DebugImages() {
    if (activeScreen) activeScreen->gameObject()->SetActive(false);
    StartCoroutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
}

ENGINE_COMPONENT(F_StateManager) {
    type.Field("screenTemplates", &F_StateManager::screenTemplates)
        .Field("BackButtonDefault", &F_StateManager::BackButtonDefault)
        .Field("backButtonExceptions", &F_StateManager::backButtonExceptions)
        .Field("UIconstantTemplate", &F_StateManager::UIconstantTemplate)
        .Field("UIConstantsExceptions", &F_StateManager::UIConstantsExceptions)
        .Field("screenOffset", &F_StateManager::screenOffset)
        .Field("mainState", &F_StateManager::mainState)
        .Field("PanelList", &F_StateManager::PanelList)
        .Field("overrideMainState", &F_StateManager::overrideMainState)
        .Field("uiCamera", &F_StateManager::uiCamera);
}
