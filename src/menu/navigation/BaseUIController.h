#pragma once
#include <string>
#include <vector>

#include "combat/hovren/InputInterfaceHandler.h"
#include "engine/Engine.h"
#include "menu/devtools/ControlPanel.h"

class UIManager;

/// A menu screen: named child screens shown one over another on a stack, an optional shared overlay (the
/// header bar) drawn above them, and the back key, which closes the top child of the deepest current
/// screen and walks up the tree when a screen has nothing left to close.
///
/// Children are compared as objects; only the lookup by name compares names.
class BaseUIController : public engine::Behaviour {
public:
    engine::Ref<BaseUIController> ParentManager;
    /// This level of the tree answers the back key now.
    bool isCurrentActive = false;
    std::vector<engine::Ref<engine::GameObject>> m_templates;
    /// Opened whenever this screen is opened; while set, the back key never pops the last child.
    engine::Ref<engine::GameObject> m_IntialTemplate;
    /// The children shown, the top one (the back) visible.
    std::vector<engine::Ref<engine::GameObject>> TemplateStack;
    engine::Ref<engine::GameObject> UIconstantTemplate;
    /// The children over which the overlay is hidden.
    std::vector<engine::Ref<engine::GameObject>> UIConstantsExceptions;
    engine::Ref<engine::GameObject> uiConstants;
    engine::Ref<UIManager> m_uiManagerRef;
    std::vector<ControlPanel> m_ControlPanels;
    int m_DefaultControlPanel = 0;
    int m_DefaultControlItem = 0;
    int m_CurrentControlPanel = 0;
    int m_CurrentControlItem = 0;
    InputInterfaceHandler::tvOSGesture m_lastUsedGesture{};

    void Awake() override {}
    /// Fills the screen before it is drawn.
    void OnEnable() override;
    void OnDisable() override {}
    /// The screen becomes current and its parent stops being current.
    void Start() override;
    /// Fills the screen's widgets from the player's data; runs each time the screen is shown.
    virtual void SetAllUIInfo() {}
    /// The back-key rule, on the frame of a release.
    void Update() override;

    /// Opens the named child: over the previous one, replacing it, or jumping to it (see the flags).
    void SwitchState(const std::string& StateName, bool hidePrevstate, bool RemovePrevFromStack,
                     bool defaultState);
    /// The scene binding of a button: opens the named child over the previous one, which stays stacked.
    void SwitchState(const std::string& StateName);
    /// Opens a path of screens: the first name here, the rest handed down to that child.
    void SwitchState(const std::vector<std::string>& StateName, bool hidePrevstate, bool RemovePrevFromStack);
    /// Shows a named child without stacking it or opening its default child.
    void ActivateState(const std::string& stateName, bool hidePrevstate);
    /// Pops and hides the top child and shows the new top.
    void DeactivateState();
    /// Hides every child screen of this screen, and theirs, recursively; the stacks are kept.
    void GotoBaseState();
    /// One step back on this screen; never pops the initial child.
    virtual void HandleBackKey();
    void EmptyTemplateStack();
    /// Hides every child object, screen or not; not recursive.
    void HideAllTemplates();
    engine::GameObject* GetStateObject(const std::string& statename) const;
    /// Opens the initial child, if any, with all flags clear.
    void SetDefault();
    void InitializeScreen(const std::vector<std::string>& StateName, bool hidePrevstate);
    /// Names the child as the root's active screen and shows or hides the overlay over it.
    void UpdateUIConstants(engine::GameObject* newScreen);
    bool IsUIConstantsException(engine::GameObject* screen) const;
    int GetStackCount() const { return static_cast<int>(TemplateStack.size()); }
    static void EnableGO(engine::GameObject* obj);
    static void DisableGO(engine::GameObject* obj);
    static void EnableDisableGO(engine::GameObject* obj, bool val);
    /// One step of TV-remote focus input: the focused item acts once on each new gesture.
    void UpdateTvOSInput();

    /// The shown child screen (top of the stack), or nullptr.
    engine::GameObject* TopScreen() const;

protected:
    /// The per-frame back-key check; the root runs it after deciding the release.
    void BackKeyStep();
    /// This screen becomes current, its parent not.
    void MakeCurrent();
    bool IsStacked(const engine::GameObject* child) const;
    /// Shows a child and says so in the log.
    static void Reveal(engine::GameObject* child);

private:
    /// The frame in which the tree last took its back step: one release moves the tree by one step, so a
    /// parent handed the release by its child, or a screen shown again by that step, does not act on it too.
    static int& BackStepFrame();
};
