#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

class F_Panel;
namespace engine {
class Camera;
}

/// Owns the in-level screens and popups: makes a screen from its named template on a switch, removes the
/// previous one, keeps the names of earlier screens for going back and a stack of open popups, and keeps
/// the constant overlay above every screen that does not opt out.
class F_StateManager : public engine::Behaviour {
public:
    static inline engine::Ref<F_StateManager> self;

    std::vector<engine::Ref<engine::GameObject>> screenTemplates;
    engine::Ref<F_Panel> activeScreen;
    /// Names of earlier screens, newest last.
    std::vector<std::string> panelHistory;
    /// Open popups, newest last; entries may refer to popups destroyed meanwhile.
    std::vector<engine::Ref<engine::GameObject>> popUpHistory;
    engine::Ref<engine::GameObject> BackButtonDefault;
    std::vector<engine::Ref<engine::GameObject>> backButtonExceptions;
    engine::Ref<engine::GameObject> UIconstantTemplate;
    std::vector<engine::Ref<engine::GameObject>> UIConstantsExceptions;
    engine::Ref<engine::GameObject> uiConstants;
    engine::Ref<engine::GameObject> LastScreen;
    engine::Vector3 screenOffset{0.0f, 0.0f, 400.0f};
    engine::Ref<engine::GameObject> mainState;
    std::map<std::string, engine::Ref<F_Panel>> StateList;
    std::vector<engine::Ref<F_Panel>> PanelList;
    std::vector<engine::Ref<F_Panel>> activePanels;
    bool overrideMainState = true;
    engine::Ref<engine::Camera> uiCamera;

    F_Panel* ActiveScreen() const { return activeScreen.get(); }

    void Awake() override;

    void SwitchScreen(engine::GameObject* screenTemplate);
    void SwitchScreen(const std::string& name);
    void SwitchScreen(const std::vector<std::string>& names);
    /// Goes back to the previous screen, or to the default one when the history is empty.
    void SwitchScreen();
    engine::GameObject* ActivatePopUp(const std::string& name, bool disablePanels);
    void DeactivatePopUp();
    void ClearEmptyPopUps();
    void DeactivateCarousels();
    void SetActiveScreen(bool active);
    bool InLoadingScreen();
    bool IsBackButtonException() const;
    bool IsUIConstantsException(const engine::GameObject* screenTemplate) const;
    engine::GameObject* GetScreenTemplate(const std::string& name) const;
    static engine::GameObject* GetMainScreen();
    int GetPanelIndexByName(const std::string& name) const;
    engine::Coroutine DelaySwitchScreen(std::vector<std::string> names);
    void OpenScreen(F_Panel* panel);
    bool IsThisOpen(const std::string& name) const;
    void CloseAllScreens(const std::vector<std::string>& names);
    void DebugImages();
    void TestImages() {}

    void UpdateUIConstants(engine::GameObject* screenTemplate);
    void UpdatePanelHistory(const engine::GameObject* screenTemplate);
    void RemoveActiveScreenTemplate();
    void InstantiateNewActiveScreenTemplate(engine::GameObject* screenTemplate);
    engine::GameObject* InstatiateScreenTemplate(engine::GameObject* screenTemplate);
    void RemoveScreenTemplate(engine::GameObject* screen);
    engine::GameObject* GetAndRemovePreviousPanelFromHistory();
    void HandlePopupSorts(std::vector<engine::Ref<engine::GameObject>>& popups);

private:
    engine::Routine DelaySwitchScreenRoutine(std::vector<std::string> names);
    void LockActiveCarousel(bool locked);
};
