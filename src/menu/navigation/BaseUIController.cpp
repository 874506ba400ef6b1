/*
 * Drives a tree of menu screens in which each screen keeps a stack of its opened children.
 * SwitchState finds a child by object name, hides and optionally pops the old top, stacks the new
 * child, shows it and claims the current flag; HandleBackKey undoes one such push. Update runs the
 * back-key check on each screen, and the current flag, passed between a screen and its parent,
 * decides which one reacts. A static frame number shared by all instances keeps one key release
 * from being handled twice.
 */
#include "menu/navigation/BaseUIController.h"

#include <algorithm>

#include "combat/hovren/InputManagerScript.h"
#include "engine/platform/Input.h"
#include "menu/navigation/Mainscript.h"
#include "menu/services/UIManager.h"

ENGINE_COMPONENT(BaseUIController) {
    type.Field("ParentManager", &BaseUIController::ParentManager);
    type.Field("m_templates", &BaseUIController::m_templates);
    type.Field("m_IntialTemplate", &BaseUIController::m_IntialTemplate);
    type.Field("UIconstantTemplate", &BaseUIController::UIconstantTemplate);
    type.Field("UIConstantsExceptions", &BaseUIController::UIConstantsExceptions);
    type.Field("uiConstants", &BaseUIController::uiConstants);
    type.Field("m_uiManagerRef", &BaseUIController::m_uiManagerRef);
    type.Field("m_ControlPanels", &BaseUIController::m_ControlPanels);
    type.Field("m_DefaultControlPanel", &BaseUIController::m_DefaultControlPanel);
    type.Field("m_DefaultControlItem", &BaseUIController::m_DefaultControlItem);
    type.Field("m_CurrentControlPanel", &BaseUIController::m_CurrentControlPanel);
    type.Field("m_CurrentControlItem", &BaseUIController::m_CurrentControlItem);
    // The cast picks the one-string overload; the bare member name would be ambiguous among the
    // three.
    type.Method("SwitchState",
                static_cast<void (BaseUIController::*)(const std::string&)>(&BaseUIController::SwitchState));
    type.Method("DeactivateState", &BaseUIController::DeactivateState);
    type.Method("GotoBaseState", &BaseUIController::GotoBaseState);
    type.Method("EmptyTemplateStack", &BaseUIController::EmptyTemplateStack);
    type.Method("HideAllTemplates", &BaseUIController::HideAllTemplates);
    type.Method("SetDefault", &BaseUIController::SetDefault);
    type.Method("HandleBackKey", &BaseUIController::HandleBackKey);
}

void BaseUIController::OnEnable() {
    SetAllUIInfo();
    EnableGO(gameObject());
}

void BaseUIController::Start() {
    MakeCurrent();
}

void BaseUIController::Update() {
    BackKeyStep();
}

// Only the direct parent loses the flag; siblings and higher ancestors keep theirs.
void BaseUIController::MakeCurrent() {
    isCurrentActive = true;
    if (ParentManager) ParentManager->isCurrentActive = false;
}

int& BaseUIController::BackStepFrame() {
    static int frame = -1;
    // The static outlives a world, so the hook puts it back to -1, meaning no step taken; a
    // leftover number could match a later frame and swallow its back step.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { frame = -1; });
    return frame;
}

// With two or more children stacked, the step stays on this screen. With one or none, the screen
// gives up the current flag and its parent takes the step: a child holding only its initial
// template pops nothing, and the parent pops that child instead.
void BaseUIController::BackKeyStep() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (!Mainscript::HandleBackKey || Mainscript::OverrideBackKey || !isCurrentActive) return;
    const int frame = engine::Time::frameCount();
    // A parent that was just made current may get its own Update later in this frame; the check
    // stops it from acting on the same release.
    if (BackStepFrame() == frame) return;
    if (TemplateStack.size() > 1) {
        BackStepFrame() = frame;
        MakeCurrent();
        HandleBackKey();
        return;
    }
    const std::size_t before = TemplateStack.size();
    if (!m_IntialTemplate) HandleBackKey();
    isCurrentActive = false;
    // Without a parent the frame is claimed only if a child was really popped, which can happen
    // only when no initial template is set.
    if (TemplateStack.size() != before) BackStepFrame() = frame;
    if (!ParentManager) return;
    BackStepFrame() = frame;
    ParentManager->isCurrentActive = true;
    ParentManager->HandleBackKey();
}

void BaseUIController::HandleBackKey() {
    // With an initial template a stack of one is left alone; without it the last child can be
    // popped and the stack may end up empty.
    const std::size_t floor = m_IntialTemplate ? 1 : 0;
    if (TemplateStack.size() <= floor) return;
    const auto top = TemplateStack.back();
    TemplateStack.pop_back();
    if (!top) return;
    DisableGO(top.get());
    if (TemplateStack.empty()) return;
    auto* below = TemplateStack.back().get();
    if (UIconstantTemplate) UpdateUIConstants(below);
    Reveal(below);
}

// The first match in list order wins, so a second template with the same name can't be reached by
// name.
engine::GameObject* BaseUIController::GetStateObject(const std::string& statename) const {
    for (const auto& t : m_templates)
        if (t && t->name() == statename) return t.get();
    return nullptr;
}

bool BaseUIController::IsStacked(const engine::GameObject* child) const {
    return std::any_of(TemplateStack.begin(), TemplateStack.end(),
                       [child](const auto& r) { return r.get() == child; });
}

engine::GameObject* BaseUIController::TopScreen() const {
    return TemplateStack.empty() ? nullptr : TemplateStack.back().get();
}

bool BaseUIController::IsUIConstantsException(engine::GameObject* screen) const {
    return std::any_of(UIConstantsExceptions.begin(), UIConstantsExceptions.end(),
                       [screen](const auto& r) { return r && r.get() == screen; });
}

// The callers here test UIconstantTemplate first, so a screen without an overlay leaves
// ActiveScreen unchanged.
void BaseUIController::UpdateUIConstants(engine::GameObject* newScreen) {
    if (!newScreen) return;
    Mainscript::ActiveScreen = newScreen->name();
    EnableDisableGO(UIconstantTemplate.get(), !IsUIConstantsException(newScreen));
}

void BaseUIController::Reveal(engine::GameObject* child) {
    if (!child) return;
    engine::Debug::Log("menu screen: " + child->name());
    EnableGO(child);
}

// From a stack of [A, B], opening C gives [A, B, C], or [A, C] with RemovePrevFromStack. An
// unknown name returns before anything is hidden or popped.
void BaseUIController::SwitchState(const std::string& StateName, bool hidePrevstate, bool RemovePrevFromStack,
                                   bool defaultState) {
    auto* child = GetStateObject(StateName);
    if (!child) return;
    if (hidePrevstate && !TemplateStack.empty()) {
        // The reference is copied because the pop destroys the stack's own element before the
        // object is hidden.
        const auto top = TemplateStack.back();
        if (RemovePrevFromStack) TemplateStack.pop_back();
        DisableGO(top.get());
    }
    // A stacked child is not pushed again: from [A, B], opening A with RemovePrevFromStack pops B
    // and leaves [A].
    if (IsStacked(child))
        GotoBaseState();
    else
        TemplateStack.emplace_back(child);
    if (defaultState) GotoBaseState();
    if (auto* screen = child->GetComponent<BaseUIController>(); screen && screen != this)
        screen->SetDefault();
    if (UIconstantTemplate) UpdateUIConstants(child);
    // The reveal has to follow GotoBaseState, which also hides the target when the target is a
    // screen itself.
    Reveal(child);
    MakeCurrent();
}

void BaseUIController::SwitchState(const std::string& StateName) {
    SwitchState(StateName, true, false, false);
}

// For {"A", "B"}, A is stacked here and {"B"} goes to A's own controller. If A is unknown the
// whole path is dropped; if A has no controller, only A is shown.
void BaseUIController::SwitchState(const std::vector<std::string>& StateName, bool hidePrevstate,
                                   bool RemovePrevFromStack) {
    if (StateName.empty()) return;
    auto* child = GetStateObject(StateName.front());
    if (!child) return;
    const std::vector<std::string> rest(StateName.begin() + 1, StateName.end());
    if (!TemplateStack.empty() && hidePrevstate) {
        const auto top = TemplateStack.back();
        if (RemovePrevFromStack) TemplateStack.pop_back();
        DisableGO(top.get());
    }
    if (!IsStacked(child)) TemplateStack.emplace_back(child);
    if (UIconstantTemplate) UpdateUIConstants(child);
    MakeCurrent();
    auto* screen = child->GetComponent<BaseUIController>();
    if (rest.empty() && !screen) {
        Reveal(child);
        return;
    }
    if (screen) {
        screen->InitializeScreen(rest, true);
    } else {
        Reveal(child);  // a plain object has no screens of its own to open the rest on
    }
}

// The rest of the path is opened before this object is shown, so the deepest screen is revealed
// first. An empty path just shows the screen, without opening its initial child.
void BaseUIController::InitializeScreen(const std::vector<std::string>& StateName, bool hidePrevstate) {
    if (!StateName.empty()) SwitchState(StateName, hidePrevstate, false);
    Reveal(gameObject());
}

void BaseUIController::ActivateState(const std::string& stateName, bool hidePrevstate) {
    auto* child = GetStateObject(stateName);
    if (!child) return;
    if (hidePrevstate && !TemplateStack.empty()) DisableGO(TemplateStack.back().get());
    if (UIconstantTemplate) UpdateUIConstants(child);
    Reveal(child);
    MakeCurrent();
}

// Unlike HandleBackKey, this can pop the initial child and does not update the overlay.
void BaseUIController::DeactivateState() {
    if (TemplateStack.empty()) return;
    const auto top = TemplateStack.back();
    TemplateStack.pop_back();
    DisableGO(top.get());
    if (!TemplateStack.empty()) Reveal(TemplateStack.back().get());
}

// Plain objects without a controller stay visible. Only a direct self-reference is skipped, so the
// template tree must contain no longer cycles or the recursion would not end.
void BaseUIController::GotoBaseState() {
    for (const auto& t : m_templates) {
        if (!t) continue;
        auto* screen = t->GetComponent<BaseUIController>();
        if (!screen || screen == this) continue;
        screen->isCurrentActive = false;
        DisableGO(t.get());
        screen->GotoBaseState();
    }
}

void BaseUIController::EmptyTemplateStack() {
    TemplateStack.clear();
    HideAllTemplates();
}

void BaseUIController::HideAllTemplates() {
    for (const auto& t : m_templates) DisableGO(t.get());
}

// The lookup goes by name through m_templates, so an initial template that is not listed there
// opens nothing.
void BaseUIController::SetDefault() {
    if (m_IntialTemplate) SwitchState(m_IntialTemplate->name(), false, false, false);
}

void BaseUIController::UpdateTvOSInput() {
    auto* input = InputManagerScript::Get();
    if (!input || !input->m_inputInterface) return;
    const auto gesture = input->m_inputInterface->m_lastPressedBtn;
    if (gesture == m_lastUsedGesture) return;
    if (m_CurrentControlPanel < 0 || m_CurrentControlPanel >= static_cast<int>(m_ControlPanels.size()))
        return;
    const auto& items = m_ControlPanels[static_cast<std::size_t>(m_CurrentControlPanel)].m_ControlItem;
    if (m_CurrentControlItem < 0 || m_CurrentControlItem >= static_cast<int>(items.size())) return;
    // A gesture is remembered only once the item has taken it, so a refused one is tried again on
    // the next call, while a handled one stays blocked until a different gesture is handled.
    if (items[static_cast<std::size_t>(m_CurrentControlItem)].CheckForInputAndExecute(gesture))
        m_lastUsedGesture = gesture;
}

void BaseUIController::EnableGO(engine::GameObject* obj) {
    if (obj) obj->SetActive(true);
}

void BaseUIController::DisableGO(engine::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void BaseUIController::EnableDisableGO(engine::GameObject* obj, bool val) {
    if (obj) obj->SetActive(val);
}
