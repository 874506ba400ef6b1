/*
 * Fills the upgrade panel for one owned weapon and keeps its divider in place. Setting the loadout
 * looks up the catalogue weapon, reuses or creates a row per property, and gives each row its
 * panel link, its ladder and its first status, in that order. The divider is placed at the end of
 * that frame and again on each refresh message, beside the first row's button at the gate level.
 * It glides there in a coroutine, of which one runs at a time.
 */
#include "arsenal/MiniloadoutWeaponUpgradeController.h"

#include "arsenal/MiniloadoutUpgradeBtnTemplate.h"
#include "arsenal/MiniloadoutWeaponUpgrade.h"
#include "arsenal/WeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/services/UIManager.h"

ENGINE_COMPONENT(MiniloadoutWeaponUpgradeController) {
    using C = MiniloadoutWeaponUpgradeController;
    type.Field("m_uiManagerRef", &C::m_uiManagerRef);
    type.Field("m_weaponUpgradeParentContainer", &C::m_weaponUpgradeParentContainer);
    type.Field("m_weaponUpgradeTemplate", &C::m_weaponUpgradeTemplate);
    type.Field("m_DividerRef", &C::m_DividerRef);
}

void MiniloadoutWeaponUpgradeController::Start() {
    MessageManagerScript::RefreshToUnlockUpgrades.Subscribe(this, 1, [this] { UnlockedNextUpgradeLevel(); });
    m_subscribed = true;
}

void MiniloadoutWeaponUpgradeController::OnDestroy() {
    // OnDestroy can run on an object that never reached Start, so the flag keeps it from removing
    // a subscription that was never made.
    if (m_subscribed) MessageManagerScript::RefreshToUnlockUpgrades.Unsubscribe(this, 1);
}

void MiniloadoutWeaponUpgradeController::SetWeaponLoadOutForUpgrades(std::shared_ptr<WeaponLoadout> owned) {
    m_weaponLoadout = std::move(owned);
    OnWeaponLoadOutSet();
}

std::shared_ptr<WeaponData> MiniloadoutWeaponUpgradeController::Weapon() const {
    auto* gm = GlobalManager::Get();
    if (!m_weaponLoadout || !gm || !gm->m_dataWarehouse) return nullptr;
    // The key is looked up on each call and nothing is cached here, so the result follows the
    // current loadout. Callers must handle null.
    return gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(m_weaponLoadout->WeaponKey);
}

int MiniloadoutWeaponUpgradeController::GateLevel() const {
    return UIManager::GetWeaponLockedAtLevel(Weapon().get(), m_weaponLoadout.get());
}

void MiniloadoutWeaponUpgradeController::OnWeaponLoadOutSet() {
    const auto weapon = Weapon();
    if (!weapon) {
        engine::Debug::LogError("MiniloadoutWeaponUpgradeController: no owned catalogue weapon to show");
        return;
    }
    m_allUpgradesAreMaxed =
        m_uiManagerRef && m_weaponLoadout && m_uiManagerRef->CheckForMaxedUpgrade(*m_weaponLoadout);
    const auto props = weapon->GetAllPropertyTypesForWeapon();
    for (std::size_t i = 0; i < props.size(); ++i) {
        // Rows are pooled by position, not by property: row 0 shows whichever property the current
        // weapon lists first. New rows are made only when this weapon has more properties than
        // earlier ones.
        if (m_allUpgrades.size() <= i) {
            if (!m_weaponUpgradeTemplate || !m_weaponUpgradeParentContainer) break;
            auto* made = engine::Instantiate(m_weaponUpgradeTemplate.get(),
                                             m_weaponUpgradeParentContainer->transform());
            made->transform()->SetLocalScale({1, 1, 1});
            made->SetName(WeaponUpgradeLoadout::PropName(static_cast<int>(props[i])));
            m_allUpgrades.push_back(made);
        }
        auto* go = m_allUpgrades[i].get();
        if (!go) continue;
        go->SetActive(true);
        auto* row = go->GetComponent<MiniloadoutWeaponUpgrade>();
        if (!row) continue;
        // The link must precede the ladder, since filling the buttons reads the UI manager through
        // it, and InitializeRow needs both to work out the status.
        row->m_panel = this;
        row->SetWeaponUpgradeData(weapon->GetWeaponUpgrades(props[i]));
        row->InitializeRow();
    }
    // Rows left from an earlier weapon with more properties offer nothing of this one.
    for (std::size_t i = props.size(); i < m_allUpgrades.size(); ++i)
        if (m_allUpgrades[i]) m_allUpgrades[i]->SetActive(false);
    StartCoroutine(PlaceDividerAfterFrame());
}

engine::Routine MiniloadoutWeaponUpgradeController::PlaceDividerAfterFrame() {
    // The divider's target is read from a button's world position, so placement waits until the
    // frame in which rows were made or reused has ended.
    co_await engine::WaitForEndOfFrame();
    UnlockedNextUpgradeLevel();
}

void MiniloadoutWeaponUpgradeController::UnlockedNextUpgradeLevel() {
    if (!m_DividerRef || m_allUpgrades.empty() || !m_allUpgrades[0]) return;
    // The first row stands for all of them: its button at the gate level gives the horizontal
    // position of the divider.
    auto* first = m_allUpgrades[0]->GetComponent<MiniloadoutWeaponUpgrade>();
    if (!first) return;
    const int n = static_cast<int>(first->m_refBtnTemplates.size());
    const int g = GateLevel();
    // The divider is hidden when the gate is the last level or lies outside the row. With 5
    // buttons, gate 4 hides it because nothing follows, while gate 2 places it after the third
    // button.
    if (n == g + 1 || g < 0 || g >= n || !first->m_refBtnTemplates[static_cast<std::size_t>(g)]) {
        m_DividerRef->gameObject()->SetActive(false);
        return;
    }
    m_DividerRef->gameObject()->SetActive(true);
    engine::Vector3 target = first->m_refBtnTemplates[static_cast<std::size_t>(g)]->transform()->position();
    target.x += 6.5f;
    // Only the horizontal place follows the button; the divider keeps its own height.
    target.y = m_DividerRef->position().y;
    // A new placement replaces a move still running, so the divider heads for the latest target only.
    if (m_moving) StopCoroutine(m_moving);
    m_moving = StartCoroutine(MoveDivider(target));
}

engine::Routine MiniloadoutWeaponUpgradeController::MoveDivider(engine::Vector3 target) {
    // Moves 80 units a second whatever the frame rate: a 0.02 s frame covers 1.6 units, so a gap
    // of 16 takes about 10 frames. The assignment after the loop closes the last hundredth.
    while (engine::Vector3::Distance(m_DividerRef->position(), target) >= 0.01f) {
        m_DividerRef->SetPosition(engine::Vector3::MoveTowards(m_DividerRef->position(), target,
                                                               80.0f * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    m_DividerRef->SetPosition(target);
}
