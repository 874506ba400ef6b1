/*
 * Ties the store into the menu tree and makes each visit begin without a chosen tab or item.
 */
#include "store/StoreScreen.h"

#include "core/state/GlobalManager.h"
#include "menu/services/UIManager.h"

ENGINE_COMPONENT(StoreScreen) {
    type.Base<BaseUIController>();
}

namespace {
UIManager* SharedSelection(const BaseUIController& screen) {
    return screen.m_uiManagerRef ? screen.m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
}
}  // namespace

void StoreScreen::Awake() {
    BaseUIController::Awake();
    // A parent that is already set is kept.
    if (!ParentManager && transform()->parent())
        ParentManager = transform()->parent()->gameObject()->GetComponent<BaseUIController>();
}

void StoreScreen::OnEnable() {
    if (auto* gm = GlobalManager::Get()) gm->EntryScreenforIapKVA = "Store";
    if (auto* ui = SharedSelection(*this)) {
        // StoreNavigationController reads -1 as no tab chosen; the selection is cleared before the
        // base step, so nothing from the last visit is left when that step runs.
        ui->m_selectedIndex = -1;
        ui->m_selectedKey.reset();
        ui->m_selectedConsumable = TypeInfoScript::ConsumableType::NONE;
        ui->m_selectedVehicle.clear();
    }
    BaseUIController::OnEnable();
}

void StoreScreen::OnDisable() {
    if (auto* ui = SharedSelection(*this)) ui->m_selectedIndex = -1;
    EmptyTemplateStack();
    BaseUIController::OnDisable();
}

void StoreScreen::Start() {
    BaseUIController::Start();
}
