#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

class UIManager;

/// A menu screen tree: named child screens shown one over another on a stack, an optional shared overlay
/// (the header bar) and the back key that closes the top child. Only the tree marked current handles it.
class BaseUIController : public engine::Behaviour {
public:
    engine::Ref<BaseUIController> ParentManager;
    bool isCurrentActive = false;
    std::vector<engine::Ref<engine::GameObject>> m_templates;
    engine::Ref<engine::GameObject> m_IntialTemplate;
    std::vector<engine::Ref<engine::GameObject>> TemplateStack;
    engine::Ref<engine::GameObject> UIconstantTemplate;
    std::vector<engine::Ref<engine::GameObject>> UIConstantsExceptions;
    engine::Ref<UIManager> m_uiManagerRef;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Fills the screen from the game state each time it is shown.
    virtual void SetAllUIInfo() {}
    /// Closes the top child screen and shows the one below, or hands the key to the parent tree.
    virtual void HandleBackKey();
    void SwitchState(const std::string& name, bool hidePrevstate, bool RemovePrevFromStack,
                     bool defaultState);
    /// The first name is shown here; the rest of the path is handed to that child's own tree.
    void SwitchState(const std::vector<std::string>& path, bool hidePrevstate, bool RemovePrevFromStack);
    static void EnableGO(engine::GameObject* go);
    static void DisableGO(engine::GameObject* go);
    /// The shown child screen (top of the stack), or nullptr.
    engine::GameObject* TopScreen() const;

protected:
    engine::GameObject* FindTemplate(const std::string& name) const;
    /// Hides every child, recursively, and empties the stacks.
    void ResetToBase();
    void Show(engine::GameObject* child);
    bool IsException(engine::GameObject* child) const;
    void BackKeyStep();
};
