/*
 * Exercises the weapon records without any screen: upgrade levels applied to stats, threat totals,
 * ladder lookups, owned copies, store overrides and slot validation. Most tests build a weapon
 * with the Weapon helper, apply levels by key and compare the resulting stats. ApplyUpgrade
 * changes the record it is called on, so tests that compare separate results start from a fresh
 * weapon or from a copy handed out by the manager.
 */
#include "ArsenalTest.h"
#include "arsenal/BombsData.h"
#include "arsenal/CannonData.h"
#include "arsenal/MGWeaponData.h"
#include "arsenal/WeaponDataManager.h"
#include "arsenal/WeaponSlotData.h"

namespace {

using P = eUprgradableProps;
using G = TypeInfoScript::WeaponGroup;

class WeaponRecordsTest : public arsenaltest::ArsenalTest {
protected:
    // The key is what ApplyUpgrade searches for, and the index is the level number. The value
    // becomes the new stat, while the threat is added to the weapon's rating.
    static std::shared_ptr<UpgradeContainer> Level(const std::string& key, int index, float value,
                                                   int threat) {
        auto l = std::make_shared<UpgradeContainer>();
        l->m_key = key;
        l->m_index = index;
        l->m_upgradeValue = value;
        l->m_threatRatingUpgrade = threat;
        return l;
    }
    // Starts at damage 100, area damage 150 and threat 50. The three damage levels add 5, 7 and 9
    // threat, 21 in all, and the expected numbers in the tests below build on these.
    template <class T>
    static std::shared_ptr<T> Weapon(const std::string& key) {
        auto w = std::make_shared<T>();
        w->m_key = key;
        w->m_projDamage = 100;
        w->m_areaDamage = 150;
        w->m_threatRating = 50;
        // Only the list inside the ladder is replaced; the ladder object already exists once the
        // weapon is constructed.
        w->m_damageUpgrades->m_upgradeData = {Level("d0", 0, 110, 5), Level("d1", 1, 120, 7),
                                              Level("d2", 2, 130, 9)};
        return w;
    }
};

TEST_F(WeaponRecordsTest, ClassConstructorsWriteTheirGroupIntoBothFields) {
    EXPECT_EQ(MGWeaponData().m_myType, G::Machinegun);
    EXPECT_EQ(CannonData().m_myType, G::Cannon);
    EXPECT_EQ(CannonData().m_weaponType, 2);
    EXPECT_EQ(BombsData().m_myType, G::Bomb);
    EXPECT_EQ(BombsData().m_weaponType, 32);
    WeaponData plain;
    EXPECT_EQ(plain.m_myType, G::None);
    EXPECT_TRUE(plain.m_canShowInStore);
    EXPECT_EQ(plain.GetWeaponUpgrades(P::ReloadTime)->MyType(), P::ReloadTime);
    // No ladder belongs to None, so callers get null and must check for it.
    EXPECT_EQ(plain.GetWeaponUpgrades(P::None), nullptr);
}

TEST_F(WeaponRecordsTest, ADamageLevelMovesAreaDamageExceptOnAMachineGun) {
    auto cannon = Weapon<CannonData>("c");
    // Damage goes from 100 to 120, and area damage rises by the same 20, from 150 to 170. It is
    // the difference that carries over, not the ratio, which would give 180.
    cannon->m_damageUpgrades->m_upgradeData = {Level("d", 0, 120, 0)};
    cannon->ApplyUpgrade(P::Damage, "d");
    EXPECT_FLOAT_EQ(cannon->m_projDamage, 120);
    EXPECT_FLOAT_EQ(cannon->m_areaDamage, 170);
    auto mg = Weapon<MGWeaponData>("m");
    mg->m_damageUpgrades->m_upgradeData = {Level("d", 0, 120, 0)};
    mg->ApplyUpgrade(P::Damage, "d");
    EXPECT_FLOAT_EQ(mg->m_projDamage, 120);
    EXPECT_FLOAT_EQ(mg->m_areaDamage, 150);
}

TEST_F(WeaponRecordsTest, ThreatRisesByEveryLevelUpToTheChosenIndex) {
    struct Case {
        const char* key;
        // For "d1" the sum is 50 + 5 + 7 = 62, for "d2" 50 + 5 + 7 + 9 = 71. An unknown key adds
        // nothing.
        int threat;
    } cases[] = {{"d0", 55}, {"d1", 62}, {"d2", 71}, {"missing", 50}};
    for (const auto& c : cases) {
        // A new weapon for each case, since threat is added to the record and would pile up across
        // cases.
        auto w = Weapon<CannonData>("c");
        w->ApplyUpgrade(P::Damage, c.key);
        EXPECT_EQ(w->m_threatRating, c.threat) << c.key;
    }
    // Levels count by level number, not by position in the list.
    auto w = Weapon<CannonData>("c");
    auto& levels = w->m_damageUpgrades->m_upgradeData;
    // The list now runs d2, d1, d0. Adding by position up to "d1" would give 50 + 9 + 7 = 66,
    // whereas adding by level number still gives 62.
    std::swap(levels[0], levels[2]);
    w->ApplyUpgrade(P::Damage, "d1");
    EXPECT_EQ(w->m_threatRating, 62);
    auto unchanged = Weapon<CannonData>("c");
    unchanged->ApplyUpgrade(P::Damage, "missing");
    EXPECT_FLOAT_EQ(unchanged->m_projDamage, 100);
    // "d0" exists in the damage ladder, but with None as the property it must not be looked up
    // there.
    unchanged->ApplyUpgrade(P::None, "d0");
    EXPECT_EQ(unchanged->m_threatRating, 50);
}

TEST_F(WeaponRecordsTest, EachPropertyMovesItsOwnStat) {
    WeaponData w;
    w.m_overheatTime = 6;
    // The clip size is a whole number, so 12.9 is cut to 12, not rounded to 13.
    w.m_clipSizeUpgrades->m_upgradeData = {Level("c", 0, 12.9f, 1)};
    w.m_overheatUpgrades->m_upgradeData = {Level("o", 0, 1.5f, 1)};
    w.m_accuracyUpgrades->m_upgradeData = {Level("a", 0, 0.8f, 1)};
    w.m_reloadTimeUpgrades->m_upgradeData = {Level("r", 0, 2.5f, 1)};
    w.m_criticalUpgrades->m_upgradeData = {Level("k", 0, 15, 1)};
    w.m_areaOfEffectUpgrades->m_upgradeData = {Level("e", 0, 9, 1)};
    w.ApplyUpgrade(P::ClipSize, "c");
    w.ApplyUpgrade(P::Overheat, "o");
    w.ApplyUpgrade(P::Accuracy, "a");
    w.ApplyUpgrade(P::ReloadTime, "r");
    w.ApplyUpgrade(P::Critical, "k");
    w.ApplyUpgrade(P::AreaOfEffect, "e");
    EXPECT_EQ(w.m_clipSize, 12);
    EXPECT_FLOAT_EQ(w.m_coolDownTime, 1.5f);
    EXPECT_FLOAT_EQ(w.m_overheatTime, 6) << "overheat upgrades move the cool-down time";
    EXPECT_FLOAT_EQ(w.GetPropertyEffectedByUpgrade(P::Overheat), 1.5f);
    EXPECT_FLOAT_EQ(w.m_maxAccuracy, 0.8f);
    EXPECT_FLOAT_EQ(w.m_reloadTime, 2.5f);
    EXPECT_FLOAT_EQ(w.m_critcalChance, 15);
    EXPECT_FLOAT_EQ(w.m_aoe, 9);
    // Six ladders with one level of threat 1 each, on a record that starts at 0.
    EXPECT_EQ(w.m_threatRating, 6);
    // -999 is the answer for a property with no stat behind it.
    EXPECT_FLOAT_EQ(w.GetPropertyEffectedByUpgrade(P::None), -999);
}

TEST_F(WeaponRecordsTest, LadderQueriesAndTotals) {
    auto w = Weapon<CannonData>("c");
    // The total counts every level of every ladder, applied or not: 50 + (5 + 7 + 9).
    EXPECT_EQ(w->GetTotalThreatRatingForWeapon(), 50 + 21);
    w->m_reloadTimeUpgrades->m_upgradeData = {Level("r0", 0, 2, 4)};
    // Ladders without levels are left out of the list.
    EXPECT_EQ(w->GetAllPropertyTypesForWeapon(), (std::vector<P>{P::Damage, P::ReloadTime}));
    w->m_accuracyUpgrades->m_upgradeData = {Level("a0", 0, 2, 1)};
    w->m_clipSizeUpgrades->m_upgradeData = {Level("c0", 0, 2, 1)};
    EXPECT_EQ(w->GetAllPropertyTypesForWeapon(),
              (std::vector<P>{P::Damage, P::Accuracy, P::ClipSize, P::ReloadTime}))
        << "the ladder order, not the enumeration's";
    EXPECT_EQ(w->GetTotalThreatRatingForWeapon(), 50 + 21 + 4 + 1 + 1);
    // An empty ladder and a null one both count as 0, while None gives -1, so -1 must not be added
    // into a total.
    EXPECT_EQ(w->GetAllThreatRating(P::Overheat), 0);
    EXPECT_EQ(w->GetAllThreatRating(P::None), -1);
    w->m_overheatUpgrades = nullptr;
    EXPECT_EQ(w->GetAllThreatRating(P::Overheat), 0);
    EXPECT_EQ(w->GetMaxWeaponUpgradeKey(P::Damage), "d2");
    EXPECT_EQ(w->GetWeaponUpgrade(P::Damage, 1)->m_key, "d1");
    EXPECT_EQ(w->GetWeaponUpgradeIndex(P::Damage, "d2"), 2);
    // An unknown key gives 0, which is also the number of the first level.
    EXPECT_EQ(w->GetWeaponUpgradeIndex(P::Damage, "x"), 0);
    EXPECT_EQ(w->GetUpgrade(P::Damage, "D1"), nullptr) << "keys compare exactly";

    WeaponData bare;
    bare.m_threatRating = 33;
    EXPECT_TRUE(bare.GetAllPropertyTypesForWeapon().empty());
    EXPECT_EQ(bare.GetTotalThreatRatingForWeapon(), 33);
}

TEST_F(WeaponRecordsTest, TheOwnedWeaponIsADeepCopyWithItsLevelsApplied) {
    WeaponDataManager weapons;
    weapons.m_allCannons.push_back(Weapon<CannonData>("c"));
    // Seven empty entries mean no level is owned, so the copy must carry the plain catalogue
    // stats.
    auto copy = weapons.GetWeaponWithUpgrade("c", std::vector<std::string>(7));
    ASSERT_NE(copy, nullptr);
    auto catalogue = weapons.GetWeaponForKey("c");
    EXPECT_NE(copy.get(), catalogue.get());
    EXPECT_FLOAT_EQ(copy->m_projDamage, 100);
    EXPECT_EQ(copy->m_threatRating, 50);
    EXPECT_EQ(copy->m_myType, G::Cannon);
    // Changing the copy's ladder and damage must leave the catalogue alone: a shared ladder
    // pointer would empty it for every later caller.
    copy->m_damageUpgrades->m_upgradeData.clear();
    copy->m_projDamage = 1;
    EXPECT_EQ(catalogue->m_damageUpgrades->m_upgradeData.size(), 3u) << "the ladders are copied too";
    EXPECT_FLOAT_EQ(catalogue->m_projDamage, 100);

    WeaponUpgradeLoadout owned;
    // Level "d1" gives damage 120, area damage 150 + 20 = 170 and threat 50 + 5 + 7 = 62.
    owned.Set(P::Damage, "d1");
    auto upgraded = weapons.GetWeaponWithUpgrade("c", &owned);
    EXPECT_FLOAT_EQ(upgraded->m_projDamage, 120);
    EXPECT_FLOAT_EQ(upgraded->m_areaDamage, 170);
    EXPECT_EQ(upgraded->m_threatRating, 62);
    EXPECT_EQ(weapons.GetWeaponWithUpgrade("missing", &owned), nullptr);
    // The first entry is the damage level. The catalogue weapon was not changed by the earlier
    // calls, so the threat is 71 and not more.
    EXPECT_EQ(weapons.GetWeaponWithUpgrade("c", std::vector<std::string>{"d2"})->m_threatRating, 71)
        << "a short array counts as empty entries";
}

TEST_F(WeaponRecordsTest, StoreOverridesFollowAPricingItemAsSoonAsItExists) {
    WeaponData w;
    w.m_key = "w";
    w.m_unlockAtTier = 3;
    EXPECT_EQ(w.UnlockAtTier(), 3);
    EXPECT_TRUE(w.CanBeShownInStore());
    // The weapon object is not rebuilt after the pricing arrives, so both answers must be worked
    // out at the time of the call. The tier changes from the weapon's own 3 to the item's 5.
    SetPricing({{"w", Item("{}", "5;2")}});
    EXPECT_EQ(w.UnlockAtTier(), 5);
    EXPECT_FALSE(w.CanBeShownInStore()) << "the item is not on sale";
}

TEST_F(WeaponRecordsTest, ASlotWithoutAGroupIsReported) {
    // A new slot has no group until one is set, and that is what validation complains about,
    // naming the slot's key.
    WeaponSlotData slot;
    slot.m_key = "slot_a";
    slot.ValidateData();
    EXPECT_TRUE(Logged("Weapon Type not defined for weapon slot : slot_a"));
    WeaponSlotData good;
    good.m_key = "slot_b";
    good.m_myWeponType = G::Rocket;
    good.ValidateData();
    EXPECT_FALSE(Logged("slot_b"));
}

}  // namespace
