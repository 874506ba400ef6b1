/*
 * Builds a separate player profile at start and moves one of its four upgrades forward on a key
 * release. UpgradeSelected looks up the row after the current upgrade key in the warehouse and
 * writes it back through the matching setter. CanUnlockTier reads the same profile and rows
 * without changing them. Both need m_dataWarehouse assigned and Start to have run; otherwise one
 * does nothing and the other answers false.
 */
#include "menu/devtools/PvpProgessionTester.h"

#include "core/persistence/PlayerProfile.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/Input.h"

ENGINE_COMPONENT(PvpProgessionTester) {
    using P = PvpProgessionTester;
    type.Field("m_dataWarehouse", &P::m_dataWarehouse);
    type.Field("m_selectedType", &P::m_selectedType);
}

void PvpProgessionTester::Start() {
    m_playerProfile = std::make_shared<PlayerProfile>();
    m_playerProfile->LoadPlayerData();
    // The fixed upgrades go in after the load, so that loaded data cannot replace them.
    m_playerProfile->SetCarrierData(0, 1, "Cannonup_0_1");
    m_playerProfile->SetEconomyData(0, 2, "Economyup_0_2");
    m_playerProfile->SetDestroyerData(0, 4, "AIup_0_4");
    m_playerProfile->SetShieldData(0, 1, "Shieldup_0_1");
}

void PvpProgessionTester::Update() {
    // Reacts to the release, so holding the key down still gives a single step.
    if (!engine::Input::GetKeyUp(engine::KeyCode::U)) return;
    UpgradeSelected();
    (void)CanUnlockTier();
}

void PvpProgessionTester::UpgradeSelected() {
    if (!m_playerProfile || !m_dataWarehouse) return;
    const auto& rows = m_dataWarehouse->m_pvpProgressionManager;
    auto& p = *m_playerProfile;
    // Shared by the four cases, whose row types differ. It writes nothing when there is no next
    // row, no record, or when the lookup gives back the key already held. The tier passed on is 0,
    // the same tier the lookups ask for.
    auto step = [](const auto& next, const std::shared_ptr<PvPUpgradeData>& record, auto set) {
        if (next && record && next->m_key != record->m_upgradeKey) set(0, next->UpgradeLevel(), next->m_key);
    };
    switch (m_selectedType) {
        case ePtype::Eco:
            step(rows.GetNextEconomyData(p.m_economyUpgrade->m_upgradeKey, 0), p.m_economyUpgrade,
                 [&](int t, int l, const std::string& k) { p.SetEconomyData(t, l, k); });
            break;
        case ePtype::AI:
            step(rows.GetNextAIData(p.m_destroyerUpgrade->m_upgradeKey, 0), p.m_destroyerUpgrade,
                 [&](int t, int l, const std::string& k) { p.SetDestroyerData(t, l, k); });
            break;
        case ePtype::Shield:
            step(rows.GetNextShieldData(p.m_shieldUpgradeData->m_upgradeKey, 0), p.m_shieldUpgradeData,
                 [&](int t, int l, const std::string& k) { p.SetShieldData(t, l, k); });
            break;
        case ePtype::Cannon:
            step(rows.GetNextCannonData(p.m_carrierUpgrade->m_upgradeKey, 0), p.m_carrierUpgrade,
                 [&](int t, int l, const std::string& k) { p.SetCarrierData(t, l, k); });
            break;
    }
}

bool PvpProgessionTester::CanUnlockTier() const {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    const auto& rows = m_dataWarehouse->m_pvpProgressionManager;
    const auto& p = *m_playerProfile;
    const auto e = rows.GetEconomyDataFor(p.m_economyUpgrade->m_upgradeKey);
    const auto c = rows.GetCarrierDataFor(p.m_carrierUpgrade->m_upgradeKey);
    const auto d = rows.GetDestroyerDataFor(p.m_destroyerUpgrade->m_upgradeKey);
    const auto s = rows.GetShieldDataFor(p.m_shieldUpgradeData->m_upgradeKey);
    // One upgrade key without a row is enough to refuse, since its level cannot be compared.
    if (!e || !c || !d || !s) return false;
    const int level = e->UpgradeLevel();
    // Levels 4, 4, 4, 4 with no further economy row give true; 4, 4, 4, 3 give false, as does a
    // tier with an economy step left.
    return c->UpgradeLevel() == level && d->UpgradeLevel() == level && s->UpgradeLevel() == level &&
           !rows.IsNextUpgradePossible(p.m_economyUpgrade->m_upgradeKey, p.m_economyUpgrade->m_tierIndex);
}
