/*
 * Kills units in the shipped combat level and checks which deaths add to the currency tally kept
 * by CurrencyManagerScript. A test builds a shot whose instigator chain leads back to the firing
 * unit, sends it to a victim as OnTakeDamage, and reads the Premium and Standard totals. Only the
 * player's kill of an enemy counts, and the tally stays separate from the profile's wallet.
 */
#include <gtest/gtest.h>

#include "combat/units/DamageCauseScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "store/CurrencyManagerScript.h"
#include "store/CurrencyOnDeathScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using Kind = CurrencyManagerScript::CurrencyType;

/// The shipped combat level: its first tank carries a Premium bonus of 2, the level a tagged tally.
class KillBonusTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both roots must be set before the level is loaded, because the scene and its resources
        // are looked up beneath them.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        // The level is loaded in Single mode, which destroys the objects of the previous scene;
        // without this the manager would go with them.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // Mission and profile are filled in before the load, so scripts that start with the level
        // find them in place.
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        gm->m_CurrentSelectedMission->m_healthDataKey = "CombatTestLevel";
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CombatTestLevel", engine::LoadSceneMode::Single));
        hovren = GameObject::FindWithTag("Hovren");
        tank = GameObject::Find("T72_Prefab");
        ASSERT_TRUE(hovren && tank);
        ASSERT_NE(CurrencyManagerScript::Instance(), nullptr);
        ASSERT_NE(tank->GetComponent<CurrencyOnDeathScript>(), nullptr);
    }
    /// A rocket fired by a weapon of `unit` (none: damage without instigator) that kills at once.
    GameObject* Shot(GameObject* unit) {
        auto* shot = GameObject::Create("Rocket");
        shot->AddComponent<DamageCauseScript>()->m_DamageAmount = 100000.0f;
        auto* instigator = shot->AddComponent<InstigatorScript>();
        if (unit) {
            // The chain has two links, shot to launcher and launcher to unit, so finding the
            // killer means going through the weapon. For a null unit the shot keeps its
            // InstigatorScript, but with nothing set in it.
            auto* launcher = GameObject::Create("RocketLauncher");
            launcher->AddComponent<WeaponScript>();
            launcher->AddComponent<InstigatorScript>()->SetInstigator(unit);
            instigator->SetInstigator(launcher);
        }
        return shot;
    }
    GlobalManager* gm = nullptr;
    GameObject* hovren = nullptr;
    GameObject* tank = nullptr;
};

TEST_F(KillBonusTest, TheHovrensRocketKillingAnEnemyAddsItsBonus) {
    EXPECT_EQ(CurrencyManagerScript::GetPremiumCurrency(), 0);
    tank->SendMessage("OnTakeDamage", Shot(hovren));
    // The death is asserted first, so that a wrong total cannot be blamed on a tank that survived.
    ASSERT_TRUE(tank->GetComponent<HealthScript>()->m_Dead);
    EXPECT_EQ(CurrencyManagerScript::GetPremiumCurrency(), 2);
    EXPECT_EQ(CurrencyManagerScript::GetStandardCurrency(), 0);
    // The mission end credits nothing: the tally stays, the wallet is untouched.
    MessageManagerScript::MissionEndEventList.Raise(MissionManagerScript::MissionState::Completed);
    EXPECT_EQ(CurrencyManagerScript::GetPremiumCurrency(), 2);
    auto wallet = gm->m_playerProfile->Wallet();
    EXPECT_EQ(wallet->PremiumCurrecny(), 0);
}

TEST_F(KillBonusTest, AllyFireAnAllyVictimAndADeathWithoutInstigatorAddNothing) {
    // This tank carries the Premium bonus of 2 from the level, so the Premium total would show a
    // wrongly counted ally kill.
    tank->SendMessage("OnTakeDamage", Shot(GameObject::Find("Ally_Jeep_1")));
    ASSERT_TRUE(tank->GetComponent<HealthScript>()->m_Dead);
    auto* second = GameObject::Find("T72_Prefab_2");
    // Bonuses of 5 are added here because the two victims must have something to pay out;
    // otherwise a total of zero would prove nothing.
    second->AddComponent<CurrencyOnDeathScript>()->m_CurrencyAmount = 5;
    second->SendMessage("OnTakeDamage", Shot(nullptr));
    auto* ally = GameObject::Find("Ally_Jeep_2");
    ally->AddComponent<CurrencyOnDeathScript>()->m_CurrencyAmount = 5;
    // Here the shooter is the player and the victim is on his side, so the side of the victim
    // alone must block the bonus.
    ally->SendMessage("OnTakeDamage", Shot(hovren));
    EXPECT_TRUE(ally->GetComponent<HealthScript>()->m_Dead);
    EXPECT_EQ(CurrencyManagerScript::GetPremiumCurrency(), 0);
    EXPECT_EQ(CurrencyManagerScript::GetStandardCurrency(), 0);
    // A Standard bonus of the player's kill counts under Standard.
    auto* third = GameObject::Find("T72_Prefab_3");
    // No currency type is set, and the amount lands under Standard by default. A total of exactly
    // 3 also shows that neither earlier 5 was counted late.
    third->AddComponent<CurrencyOnDeathScript>()->m_CurrencyAmount = 3;
    third->SendMessage("OnTakeDamage", Shot(hovren));
    EXPECT_EQ(CurrencyManagerScript::GetStandardCurrency(), 3);
}

}  // namespace
