/*
 * Saves owned weapons, aircraft and consumables to PlayerPrefs, checks the raw entries, then loads
 * them into fresh objects. The bare prefix holds the item's key, or a consumable's type number,
 * and the details lie under the prefix joined with that item's name. The literal names are checked
 * because they are the save format: renaming one would leave existing saves unread.
 */
#include "ArsenalTest.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/VehicleLoadout.h"
#include "core/persistence/WeaponLoadout.h"

namespace {

using engine::PlayerPrefs;
using P = eUprgradableProps;
using G = TypeInfoScript::WeaponGroup;
using C = TypeInfoScript::ConsumableType;

class OwnedItemsTest : public arsenaltest::ArsenalTest {};

TEST_F(OwnedItemsTest, AWeaponWithInstalledAndPendingLevelsRoundTripsUnderItsKeys) {
    WeaponLoadout w;
    w.WeaponKey = "cannon_1_normal";
    w.MyWeaponType = G::Cannon;
    w.ThreatRating = 77;
    w.WeaponUpgrades->Set(P::Damage, "c_dmg_1");
    w.PendingWeaponUpgrades->Set(P::Accuracy, "c_acc_0");
    w.SaveData("Player1_Weapon_0");
    // Prefix and weapon key are joined without a separator. Pending levels put the word Pending
    // between the two, which keeps them apart from installed ones.
    const std::string k = "Player1_Weapon_0cannon_1_normal";
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_0"), "cannon_1_normal");
    // The weapon group is stored as its number, so renumbering the enum would change what old
    // saves mean.
    EXPECT_EQ(PlayerPrefs::GetInt(k + "_weapontype"), 2);
    EXPECT_EQ(PlayerPrefs::GetString(k + "Damage"), "c_dmg_1");
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_0Pendingcannon_1_normalAccuracy"), "c_acc_0");
    // None of these properties was set as installed, yet each gets an entry.
    for (const char* prop : {"Critical", "AreaOfEffect", "Overheat", "Accuracy", "ClipSize", "ReloadTime"})
        EXPECT_TRUE(PlayerPrefs::HasKey(k + prop)) << prop;

    WeaponLoadout back;
    back.LoadData("Player1_Weapon_0");
    EXPECT_EQ(back.WeaponKey, "cannon_1_normal");
    EXPECT_EQ(back.MyWeaponType, G::Cannon);
    EXPECT_EQ(back.ThreatRating, 0) << "the threat rating is not saved";
    EXPECT_EQ(back.WeaponUpgrades->AllUpgrades, w.WeaponUpgrades->AllUpgrades);
    EXPECT_EQ(back.PendingWeaponUpgrades->AllUpgrades, w.PendingWeaponUpgrades->AllUpgrades);

    // Without a weapon key the details sit directly under the prefix, as in PClipSize.
    WeaponLoadout keyless;
    keyless.WeaponUpgrades->Set(P::ClipSize, "clip");
    keyless.SaveData("P");
    EXPECT_TRUE(PlayerPrefs::HasKey("P_weapontype"));
    EXPECT_EQ(PlayerPrefs::GetString("PClipSize"), "clip");
}

TEST_F(OwnedItemsTest, AircraftAndConsumablesRoundTripAndUnsavedPrefixesGiveDefaults) {
    VehicleLoadout v;
    v.VehicleKey = "veh_low1";
    v.VehicleXp = 250;
    v.VehicleLevel = 2;
    v.MyVehicleType = eVehicleType::LOWALITITUDE;
    v.SaveData("Player1_Vehicle_0");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Vehicle_0veh_low1VehicleXP"), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Vehicle_0veh_low1VehicleType"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Vehicle_0veh_low1VehicleLevel"), 2);
    // No aircraft upgrade was set, but both entries are written all the same.
    EXPECT_TRUE(PlayerPrefs::HasKey("Player1_Vehicle_0veh_low1_upgrade"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Player1_Vehicle_0veh_low1_pending"));
    VehicleLoadout back;
    back.LoadData("Player1_Vehicle_0");
    EXPECT_EQ(back.VehicleKey, "veh_low1");
    EXPECT_EQ(back.VehicleXp, 250);
    EXPECT_EQ(back.VehicleLevel, 2);
    EXPECT_EQ(back.MyVehicleType, eVehicleType::LOWALITITUDE);
    VehicleLoadout never;
    never.LoadData("Nothing");
    EXPECT_EQ(never.MyVehicleType, eVehicleType::NONE);
    EXPECT_TRUE(never.VehicleKey.empty());

    ConsumableLoadOut c;
    c.m_consumableType = C::HA_AIRSTRIKE;
    c.m_consumableCount = 3;
    c.SaveData("Player1_Consumable_2");
    // The type is saved as a number here but by its enumerator name in the count's key below, so
    // renumbering or renaming it would both break saves.
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Consumable_2"), 53);
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Consumable_2HA_AIRSTRIKEConsumableCount"), 3);
    ConsumableLoadOut cb;
    cb.LoadData("Player1_Consumable_2");
    EXPECT_EQ(cb.m_consumableType, C::HA_AIRSTRIKE);
    EXPECT_EQ(cb.m_consumableCount, 3);
    ConsumableLoadOut cn;
    // The 9 must turn into 0: loading an unsaved prefix resets the object and does not leave old
    // values standing.
    cn.m_consumableCount = 9;
    cn.LoadData("Nothing");
    EXPECT_EQ(cn.m_consumableType, C::LA_ROCKETDAMAGE);
    EXPECT_EQ(cn.m_consumableCount, 0);
}

}  // namespace
