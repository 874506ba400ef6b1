/*
 * Covers the unit, weapon and consumable enumerations, their name tables and the lookups on game
 * objects. Unit types are bit sets, so a combined type such as SoldierCommondo is the union of
 * others, and class tests and CompareType work on bits, not on equality. The tests with a fixture
 * build real objects, because the type is read from a component on them.
 */
#include <gtest/gtest.h>

#include "combat/weapons/InstigatorScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "support/EngineTest.h"

namespace {

using UT = TypeInfoScript::UnitType;
using WT = TypeInfoScript::WeaponType;

class TypeInfoScriptTest : public testsupport::EngineTest {
protected:
    // The game object owns the component, so the returned pointer must not be deleted. Its object
    // is reached through gameObject().
    TypeInfoScript* Unit(UT type, const char* name = "Unit") {
        auto* info = engine::GameObject::Create(name)->AddComponent<TypeInfoScript>();
        info->m_UnitType = type;
        return info;
    }
};

TEST(TypeInfoScriptEnums, UnionsHoldTheirFixedValues) {
    EXPECT_EQ(static_cast<int>(UT::SoldierCommondo),
              static_cast<int>(UT::SoldierMG) | static_cast<int>(UT::SoldierSniper));
    EXPECT_EQ(static_cast<int>(UT::AnyAA), static_cast<int>(UT::SAM) | static_cast<int>(UT::AASite));
    EXPECT_EQ(static_cast<int>(UT::CarrierShip), 83886080);
    EXPECT_EQ(static_cast<int>(TypeInfoScript::WeaponGroup::AMR), 48);
    EXPECT_EQ(static_cast<int>(WT::QM7_Minigun_M100), 36);
    // Count is one past the last weapon, so a weapon added before it moves this value.
    EXPECT_EQ(static_cast<int>(WT::Count), 37);
    EXPECT_EQ(static_cast<int>(TypeInfoScript::ConsumableType::HA_AIRSTRIKE), 53);
}

TEST(TypeInfoScriptEnums, ClassTestsAreBitwise) {
    EXPECT_TRUE(TypeInfoScript::IsInfantry(UT::SoldierCommondo));
    EXPECT_TRUE(TypeInfoScript::IsVehicle(UT::Heli));
    EXPECT_TRUE(TypeInfoScript::IsStaticTarget(UT::CarrierShip));
    EXPECT_FALSE(TypeInfoScript::IsVehicle(UT::Bunker));
}

TEST(TypeInfoScriptEnums, WeaponTablesMapResourceNames) {
    EXPECT_EQ(TypeInfoScript::GetWeaponTypeFromResourceName("PlayerWeapon_Gat_20mm"), WT::Gattling_20mm);
    EXPECT_EQ(TypeInfoScript::GetWeaponTypeFromResourceName("PlayerWeapon_Nope"), WT::None);
    EXPECT_EQ(TypeInfoScript::GetWeaponResourceName(WT::DLCWeapon9), "PlayerWeapon_DLCWeapon9");
    // A weapon without a resource gives an empty optional here, whereas an unknown name in the
    // other direction gives WT::None.
    EXPECT_FALSE(TypeInfoScript::GetWeaponResourceName(WT::Bomb_AirStrike).has_value());
    EXPECT_EQ(TypeInfoScript::m_WeaponNameDict.at(WT::QM7_Rocket_Hydra70), "PlayerWeapon_QM7_Rocket_Hydra70");
    // count() is used for absent entries because at() would throw.
    EXPECT_EQ(TypeInfoScript::m_WeaponNameDict.count(WT::Countermeasures), 0u);
    EXPECT_EQ(TypeInfoScript::m_WeaponGroupNameDict.count(TypeInfoScript::WeaponGroup::AMR), 0u);
    ASSERT_EQ(TypeInfoScript::m_UnitNameDict.size(), 23u);
    EXPECT_EQ(TypeInfoScript::m_UnitNameDict.front().second, "");
    EXPECT_EQ(TypeInfoScript::m_UnitNameDict.back().second, "VIPBuilding");
}

// A unit matches when the union of the listed names covers all its bits. The commando is SoldierMG
// | SoldierSniper, so "SoldierMG" alone leaves one bit uncovered, and both names together cover
// it.
TEST_F(TypeInfoScriptTest, CompareTypeMatchesWhenTheUnitLiesWithinTheNames) {
    auto* commando = Unit(UT::SoldierCommondo);
    EXPECT_FALSE(TypeInfoScript::CompareType(commando, "SoldierMG"));
    EXPECT_TRUE(TypeInfoScript::CompareType(commando, "AnyInfantry"));
    EXPECT_TRUE(TypeInfoScript::CompareType(commando, "SoldierMG, SoldierSniper"));
    auto* none = Unit(UT::None);
    // None has no bit that Tank lacks, so it matches, but "null" and an empty list match nothing.
    EXPECT_TRUE(TypeInfoScript::CompareType(none, "Tank"));
    EXPECT_FALSE(TypeInfoScript::CompareType(none, "null"));
    EXPECT_FALSE(TypeInfoScript::CompareType(none, ""));
    EXPECT_FALSE(TypeInfoScript::CompareType(commando, "Spaceship"));
    EXPECT_TRUE(Logged("\"Spaceship\" is not a unit type"));
}

TEST_F(TypeInfoScriptTest, UnitTypeAndNameOfObjects) {
    auto* launcher = Unit(UT::SAM, "Launcher");
    auto* shot = engine::GameObject::Create("Missile");
    // The missile carries no type of its own, just a reference to the object that fired it.
    // UnitTypeOf follows that reference and gives SAM, while UnitNameOf does not and gives
    // "unknown".
    shot->AddComponent<InstigatorScript>()->m_InstigatorRef = launcher->gameObject();
    EXPECT_EQ(TypeInfoScript::UnitTypeOf(shot), UT::SAM);
    EXPECT_EQ(TypeInfoScript::UnitTypeOf(nullptr), UT::None);

    EXPECT_EQ(TypeInfoScript::UnitNameOf(launcher->gameObject()), "SAM");
    EXPECT_EQ(TypeInfoScript::UnitNameOf(shot), "unknown");
    // A typed unit whose type has no entry among the names gives an empty optional, which is not
    // the same answer as "unknown".
    EXPECT_FALSE(TypeInfoScript::UnitNameOf(Unit(UT::DestroyerShip)->gameObject()).has_value());
    EXPECT_EQ(launcher->ToString(), "Launcher (TypeInfoScript) SAM");
}

}  // namespace
