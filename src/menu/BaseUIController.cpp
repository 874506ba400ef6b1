/*
 * Runs a tree of menu screens in which a stack records the order they were opened and object
 * activation makes them visible. Both SwitchState forms look a screen up by object name, adjust
 * the stack, then call Show, which also settles the shared overlay. Back presses close screens
 * down to the initial one and then pass to ParentManager. The isCurrentActive flags decide which
 * tree hears the key, so code that moves between trees must update both sides.
 */
#include "menu/BaseUIController.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "menu/Mainscript.h"
#include "menu/UIManager.h"

ENGINE_COMPONENT(BaseUIController) {
    type.Field("ParentManager", &BaseUIController::ParentManager);
    type.Field("m_templates", &BaseUIController::m_templates);
    type.Field("m_IntialTemplate", &BaseUIController::m_IntialTemplate);
    type.Field("UIconstantTemplate", &BaseUIController::UIconstantTemplate);
    type.Field("UIConstantsExceptions", &BaseUIController::UIConstantsExceptions);
    type.Field("m_uiManagerRef", &BaseUIController::m_uiManagerRef);
}

void BaseUIController::OnEnable() {
    SetAllUIInfo();
}

void BaseUIController::Start() {
    isCurrentActive = true;
}

// A subclass with its own Update has to call BackKeyStep to keep the back key working.
void BaseUIController::Update() {
    BackKeyStep();
}

void BaseUIController::BackKeyStep() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (!Mainscript::HandleBackKey || Mainscript::OverrideBackKey || !isCurrentActive) return;
    HandleBackKey();
}

void BaseUIController::HandleBackKey() {
    // With an initial template set, the last entry stays: [initial, map] drops map and shows
    // initial again, while [initial] alone sends the key to the parent. Empty references are
    // removed before counting so that they do not pass for open screens.
    const std::size_t keep = m_IntialTemplate ? 1 : 0;
    std::erase_if(TemplateStack, [](const auto& r) { return !r; });
    if (TemplateStack.size() <= keep) {
        if (ParentManager) {
            isCurrentActive = false;
            ParentManager->isCurrentActive = true;
            ParentManager->HandleBackKey();
        }
        return;
    }
    DisableGO(TemplateStack.back().get());
    TemplateStack.pop_back();
    Show(TemplateStack.back().get());
}

engine::GameObject* BaseUIController::FindTemplate(const std::string& name) const {
    for (const auto& t : m_templates)
        if (t && t->name() == name) return t.get();
    return nullptr;
}

engine::GameObject* BaseUIController::TopScreen() const {
    for (auto it = TemplateStack.rbegin(); it != TemplateStack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

bool BaseUIController::IsException(engine::GameObject* child) const {
    return std::any_of(UIConstantsExceptions.begin(), UIConstantsExceptions.end(),
                       [child](const auto& r) { return r.get() == child; });
}

void BaseUIController::ResetToBase() {
    for (const auto& t : m_templates) {
        if (!t) continue;
        // Nested trees are reset too, so reopening one does not bring back its old stack; the test
        // against this stops endless recursion.
        if (auto* sub = t->GetComponent<BaseUIController>(); sub && sub != this) sub->ResetToBase();
        DisableGO(t.get());
    }
    TemplateStack.clear();
}

void BaseUIController::Show(engine::GameObject* child) {
    if (!child) return;
    // Only a tree with an overlay reports its screen name, so nested trees without one leave
    // ActiveScreen alone.
    if (UIconstantTemplate) {
        Mainscript::ActiveScreen = child->name();
        engine::Debug::Log("menu screen: " + child->name());
        if (IsException(child))
            DisableGO(UIconstantTemplate.get());
        else
            EnableGO(UIconstantTemplate.get());
    }
    EnableGO(child);
}

void BaseUIController::SwitchState(const std::string& name, bool hidePrevstate, bool RemovePrevFromStack,
                                   bool defaultState) {
    auto* child = FindTemplate(name);
    if (!child) return;
    if (hidePrevstate && !TemplateStack.empty()) {
        DisableGO(TemplateStack.back().get());
        if (RemovePrevFromStack) TemplateStack.pop_back();
    }
    // Checked after the pop above: reselecting the top screen with removal just pushes it again,
    // while a screen still on the stack resets the tree so that it is not listed twice.
    const bool stacked = std::any_of(TemplateStack.begin(), TemplateStack.end(),
                                     [child](const auto& r) { return r.get() == child; });
    if (stacked || defaultState) ResetToBase();
    // The default form leaves [initial, child], or just [initial] when the child is the initial
    // screen itself.
    if (defaultState && m_IntialTemplate && m_IntialTemplate.get() != child)
        TemplateStack.emplace_back(m_IntialTemplate.get());
    TemplateStack.emplace_back(child);
    if (auto* sub = child->GetComponent<BaseUIController>(); sub && sub != this && sub->m_IntialTemplate) {
        sub->TemplateStack.clear();
        sub->TemplateStack.emplace_back(sub->m_IntialTemplate.get());
        EnableGO(sub->m_IntialTemplate.get());
    }
    Show(child);
    isCurrentActive = true;
    if (ParentManager) ParentManager->isCurrentActive = false;
}

void BaseUIController::SwitchState(const std::vector<std::string>& path, bool hidePrevstate,
                                   bool RemovePrevFromStack) {
    if (path.empty()) return;
    auto* child = FindTemplate(path.front());
    if (!child) return;
    const bool stacked = std::any_of(TemplateStack.begin(), TemplateStack.end(),
                                     [child](const auto& r) { return r.get() == child; });
    // A path that starts at the screen already on top keeps it visible, so only the levels below
    // change.
    if (hidePrevstate && !TemplateStack.empty() && TemplateStack.back().get() != child) {
        DisableGO(TemplateStack.back().get());
        if (RemovePrevFromStack) TemplateStack.pop_back();
    }
    if (!stacked) TemplateStack.emplace_back(child);
    Show(child);
    isCurrentActive = true;
    if (ParentManager) ParentManager->isCurrentActive = false;
    // For {"shop", "guns"} the shop's own tree receives {"guns"}. This comes last because the
    // nested call clears this tree's flag through its ParentManager, leaving the deepest tree
    // current.
    const std::vector<std::string> rest(path.begin() + 1, path.end());
    if (auto* sub = child->GetComponent<BaseUIController>(); sub && sub != this && !rest.empty())
        sub->SwitchState(rest, hidePrevstate, RemovePrevFromStack);
}

void BaseUIController::EnableGO(engine::GameObject* go) {
    if (go) go->SetActive(true);
}

void BaseUIController::DisableGO(engine::GameObject* go) {
    if (go) go->SetActive(false);
}
