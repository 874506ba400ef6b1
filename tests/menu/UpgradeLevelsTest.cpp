/*
 * Checks the menu's rules for weapon levels, losing-streak hints, cluster progress, icons, store
 * lists and placed 3D models. The fixture writes a small catalogue as JSON, loads it into the
 * global manager and builds a player profile whose owned weapons and aircraft refer to that
 * catalogue by key. Tests then change the installed upgrades, the selected tier or the progress
 * record and ask the UI manager again. Several pointers are shared with the profile, so a change
 * made through the fixture is seen by the code under test without being stored again.
 */
#include <gtest/gtest.h>

#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/VehicleLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/services/UIManager.h"
#include "plugins/PluginsTest.h"

namespace {

using Group = TypeInfoScript::WeaponGroup;
using P = eUprgradableProps;

/// A catalogue with one machine gun of three ladders of five levels (threat +1 each) and a tier-2 cannon, a
/// low-altitude aircraft with a machine-gun and an AMR slot, a high-altitude one with a cannon slot, and
/// tier 1's two clusters.
class UpgradeLevelsTest : public pluginstest::PluginsTest {
protected:
    // Builds one ladder as a JSON object whose keys are the prefix plus the step, so "d" gives d0
    // to d4 with the same number as index. Install composes its keys in the same way, and the two
    // must stay in step. The comma goes before every entry but the first, which keeps the array
    // valid.
    static std::string Ladder(const char* prefix) {
        std::string out = R"({"m_upgradeData":[)";
        for (int i = 0; i < 5; ++i)
            out += std::string(i ? "," : "") + R"({"m_key":")" + prefix + std::to_string(i) +
                   R"(","m_index":)" + std::to_string(i) + R"(,"m_threatRatingUpgrade":1})";
        return out + "]}";
    }
    void SetUp() override {
        PluginsTest::SetUp();
        // The content must be written before the load below. m1 and m2 require the same vehicle
        // type and m3 another one, so a hint for m3 looks at the other aircraft's slots. Cluster 1
        // holds m1 and tbb, cluster 2 holds m2 and m3.
        WriteContent("Resources/W.json", R"({"type":"WarehouseData",
          "m_weaponDataManager":{"m_allMGWeapons":[{"m_key":"mg","m_tierIndex":1,"m_threatRating":10,
              "m_damageUpgrades":)" + Ladder("d") +
                                             R"(,"m_accuracyUpgrades":)" + Ladder("a") +
                                             R"(,"m_clipSizeUpgrades":)" + Ladder("c") + R"(}],
            "m_allCannons":[{"m_key":"can","m_tierIndex":2,"m_threatRating":20}]},
          "m_vehicleDataManager":{"m_allvehicleData":[
            {"m_key":"la","m_weaponSlots":[{"m_myWeponType":1},{"m_myWeponType":48}]},
            {"m_key":"ha","m_weaponSlots":[{"m_myWeponType":2}]}]},
          "m_missionDataManager":{"m_tierMissions":[{"m_tierIndex":1,"m_clusterCount":2,"m_tierMissions":[
              {"m_key":"m1","m_clusterIndex":1,"m_requiredVehicleType":4},
              {"m_key":"m2","m_clusterIndex":2,"m_requiredVehicleType":4},
              {"m_key":"m3","m_clusterIndex":2,"m_requiredVehicleType":5},
              {"m_key":"tbb","m_clusterIndex":1,"m_missionCategory":4}]}]}})");
        gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("W");
        // A fatal failure here ends the setup and makes gtest skip the test body, so the warehouse
        // is not dereferenced when the catalogue fails to load.
        ASSERT_TRUE(gm->m_dataWarehouse);
        profile = gm->m_playerProfile = std::make_shared<PlayerProfile>();
        ui = engine::GameObject::Create("ui")->AddComponent<UIManager>();
        // The handle to the machine gun is kept because Install edits its upgrades later; the
        // cannon is never changed. Both are put in the owned list first, since equipping passes
        // nothing but a key.
        mg = Own("mg", Group::Machinegun);
        Own("can", Group::Cannon);
        profile->SetEquippedWeapon("mg");
        profile->SetEquippedWeapon("can");
        auto la = std::make_shared<VehicleLoadout>();
        // The vehicle keys must match the catalogue entries, as they are what ties a loadout to
        // its weapon slots.
        la->VehicleKey = "la";
        profile->SetEquippedLAVehicle(la);
        auto ha = std::make_shared<VehicleLoadout>();
        ha->VehicleKey = "ha";
        profile->SetEquippedHAVehicle(ha);
        gm->m_currentSeledtedTier = 1;
    }
    // Adds a weapon to the profile and returns the same shared object, not a copy. Changing the
    // returned loadout therefore changes what the profile owns.
    std::shared_ptr<WeaponLoadout> Own(const char* key, Group group) {
        auto w = std::make_shared<WeaponLoadout>();
        w->WeaponKey = key;
        w->MyWeaponType = group;
        profile->OwnedWeapons().push_back(w);
        return w;
    }
    // Sets the three installed steps of the machine gun; a negative number clears the property.
    // Install(1, 3, -1) stores d1 and a3 and leaves the clip size without a key. All three are
    // overwritten on each call, so nothing carries over from an earlier one.
    void Install(int damage, int accuracy, int clip) {
        auto set = [&](P prop, const char* prefix, int i) {
            mg->WeaponUpgrades->Set(prop, i < 0 ? "" : prefix + std::to_string(i));
        };
        set(P::Damage, "d", damage);
        set(P::Accuracy, "a", accuracy);
        set(P::ClipSize, "c", clip);
    }
    // The catalogue entry, which holds the ladders, as opposed to mg, which holds what the player
    // has installed. The level functions need both: the key comes from the loadout and its
    // position from the ladder.
    WeaponData& MG() { return *gm->m_dataWarehouse->GetWeaponDataManager().GetWeaponForKey("mg"); }

    GlobalManager* gm = nullptr;
    UIManager* ui = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<WeaponLoadout> mg;
};

TEST_F(UpgradeLevelsTest, TheShownLevelIsOneAboveEqualLevelsOrTheHighestOfUnequalOnes) {
    // Installed steps count from 0 and shown levels from 1. Equal steps 2, 2, 2 show 3, but 4, 4,
    // 4 is the top of the ladder and stays at 4 instead of going to 5. Unequal steps 1, 3 and none
    // show the highest step, 3, without adding one. Nothing installed is -1 three times and shows
    // 0.
    for (const auto& [d, a, c, level] : std::vector<std::tuple<int, int, int, int>>{
             {2, 2, 2, 3}, {4, 4, 4, 4}, {1, 3, -1, 3}, {-1, -1, -1, 0}, {0, 0, 0, 1}}) {
        Install(d, a, c);
        EXPECT_EQ(UIManager::GetWeaponLockedAtLevel(&MG(), mg.get()), level) << d << a << c;
    }
    EXPECT_EQ(UIManager::GetWeaponLockedAtLevel(nullptr, mg.get()), 0);
    // Here the raw step is returned, so 3 stays 3, and -1 stands for both a property without an
    // upgrade and a missing loadout.
    Install(3, -1, 0);
    EXPECT_EQ(UIManager::GetUpgradeLevel(MG(), mg.get(), P::Damage), 3);
    EXPECT_EQ(UIManager::GetUpgradeLevel(MG(), mg.get(), P::Accuracy), -1);
    EXPECT_EQ(UIManager::GetUpgradeLevel(MG(), nullptr, P::Damage), -1);
}

TEST_F(UpgradeLevelsTest, TheLowestInstalledLevelAndTheMaxedCheckReadTheInstalledKeys) {
    // The lowest installed step is 0, shown as level 1. The empty clip size is passed over;
    // counting it would give 0.
    Install(0, 2, -1);
    EXPECT_EQ(ui->GetMinUpgradeLevelForWeapon("mg"), 1);
    EXPECT_EQ(ui->GetMinUpgradeLevelForWeapon("can"), 0) << "nothing installed";
    EXPECT_EQ(ui->GetMinUpgradeLevelForWeapon("unowned"), 0);
    Install(4, 4, 4);
    EXPECT_TRUE(ui->CheckForMaxedUpgrade(*mg));
    Install(4, 3, 4);
    EXPECT_FALSE(ui->CheckForMaxedUpgrade(*mg)) << "one property a step short";
    // The tier is that of the best owned weapon of the group: the cannon is tier 2. No bomb is
    // owned, so the result falls back to 1.
    EXPECT_EQ(ui->GetPurchasedWeaponMaxTier(Group::Cannon), 2);
    EXPECT_EQ(ui->GetPurchasedWeaponMaxTier(Group::Bomb), 1) << "at least 1";
}

TEST_F(UpgradeLevelsTest, ALosingStreakRecommendsUpgradesThenTheMissingWeapon) {
    using S = eSuggestivePopType;
    gm->m_SuggestiveMissionName = "m1";
    struct Case {
        std::string key;
        int losses;
        bool maxed;
        int tier;
        S expected;
    };
    // Rows differ in one condition at a time where possible. With three losses at tier 2 the
    // answer is None even though the AMR slot is still empty, so the missing-weapon hint depends
    // on the tier as well.
    const std::vector<Case> cases = {
        {"m1", 2, false, 1, S::UpgradeWarning},    // two losses, an upgradable weapon
        {"m1", 2, true, 1, S::None},               // nothing left to upgrade
        {"m1", 3, true, 1, S::WeaponWarning_AMR},  // the AMR slot is empty
        {"m1", 1, false, 1, S::None},              // not yet a streak
        {"m1", 2, false, 2, S::None},              // the machine gun is below the selected tier
        {"m1", 3, false, 2, S::None},
        {"m2", 3, false, 1, S::None},  // another mission than the one lost
    };
    for (const auto& c : cases) {
        gm->m_SuggestiveMissionRepeatCnt = c.losses;
        gm->m_currentSeledtedTier = c.tier;
        // The upgrades are installed afresh for each row, so rows can be moved or added without
        // affecting one another.
        c.maxed ? Install(4, 4, 4) : Install(0, 0, 0);
        EXPECT_EQ(ui->IsSuggestivePopToShow(c.key), c.expected) << c.key << " " << c.losses << " " << c.tier;
    }
    // The last row left the machine gun at its first steps, so it could still be upgraded. It does
    // not count here because m3 is flown with the other aircraft, which has just the cannon slot.
    gm->m_SuggestiveMissionName = "m3";
    gm->m_SuggestiveMissionRepeatCnt = 3;
    gm->m_currentSeledtedTier = 1;
    EXPECT_EQ(ui->IsSuggestivePopToShow("m3"), S::None) << "the cannon has no ladders: nothing to upgrade";
    // The count is still 3, so the None comes from the mission itself and not from too few losses.
    gm->m_SuggestiveMissionName = "tbb";
    EXPECT_EQ(ui->IsSuggestivePopToShow("tbb"), S::None);
}

TEST_F(UpgradeLevelsTest, ClusterChecksCountCompletedMissionsOfTheCluster) {
    auto progress = std::make_shared<MissionProgressData>();
    // The record stands at cluster 2 and lists m1 from cluster 1 as well. Its stored count is 2,
    // yet the answer for cluster 2 is 1, so the listed keys are matched against the catalogue and
    // the stored count is not returned.
    progress->m_tierIndex = 1;
    progress->m_clusterIndex = 2;
    progress->m_completedMissions = {"m1", "m2"};
    progress->m_completedMissionCount = 2;
    profile->AddTierProgressionData(progress);
    EXPECT_EQ(ui->GetCompletedMissionsOfCluster(1, 2), 1) << "only m2 lies in cluster 2";
    EXPECT_EQ(ui->GetCompletedMissionsOfCluster(1, 1), 0) << "no record is at cluster 1";
    // The selected mission is set before the cluster checks. The two calls differ in the middle
    // argument alone: with one mission of cluster 2 done, 1 passes and 2 does not.
    gm->m_CurrentSelectedMission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey("m2");
    EXPECT_TRUE(ui->CheckCompletedClusterMissions(1, 1, 2));
    EXPECT_FALSE(ui->CheckCompletedClusterMissions(1, 2, 2));
    EXPECT_FALSE(ui->CheckForAllClusterComplete(1)) << "m3 of the last cluster is not done";
    // The profile holds this same record, so adding the key is enough. The stored count stays at
    // 2, which shows that the check goes by the list: m2 and m3 complete the last cluster.
    progress->m_completedMissions.push_back("m3");
    EXPECT_TRUE(ui->CheckForAllClusterComplete(1));
}

}  // namespace

namespace {

// Reuses the catalogue and profile setup, since the store lists depend on which weapons are owned,
// and adds sprites that can be told apart by name.
class MenuIconsTest : public UpgradeLevelsTest {
protected:
    // Writes a small sprite and loads it at once. The file goes under Resources with an extension,
    // while the load path leaves both out. The sprite's name is the bare file name, which the
    // tests compare.
    engine::Sprite* Picture(const std::string& name) {
        WriteContent("Resources/Icons/" + name + ".json", R"({"type":"Sprite","rect":[0,0,8,8]})");
        return engine::Resources::Load<engine::Sprite>("Icons/" + name);
    }
};

TEST_F(MenuIconsTest, IconsAndNamesFollowTheirTables) {
    // Entry 0 serves as the fallback: Missile and Countermeasure have no icon of their own and get
    // it. Six entries are needed because AMR reads index 5.
    for (int i = 0; i < 6; ++i)
        ui->m_arrWeaponClassIcon.emplace_back(engine::GameObject::Create("W")->AddComponent<engine::Image>());
    for (const auto& [group, index] : std::vector<std::pair<Group, int>>{{Group::Bomb, 1},
                                                                         {Group::Machinegun, 2},
                                                                         {Group::Cannon, 3},
                                                                         {Group::Rocket, 4},
                                                                         {Group::AMR, 5},
                                                                         {Group::Missile, 0},
                                                                         {Group::Countermeasure, 0}})
        EXPECT_EQ(ui->GetWeaponClassIcon(group), ui->m_arrWeaponClassIcon[index].get())
            << static_cast<int>(group);
    EXPECT_EQ(UIManager::GetVehicleGroupForWeapon(Group::AMR), eVehicleType::LOWALITITUDE);
    EXPECT_EQ(UIManager::GetVehicleGroupForWeapon(Group::Bomb), eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(UIManager::GetVehicleGroupForWeapon(Group::Any), eVehicleType::NONE);
    EXPECT_EQ(UIManager::GetWeaponClassNameByWeaponGroup(Group::AMR), "KEY_amr");
    // A group without a name gives a result that tests as false, not a made-up key, so callers can
    // tell the two apart.
    EXPECT_FALSE(UIManager::GetWeaponClassNameByWeaponGroup(Group::None));
    EXPECT_EQ(UIManager::GetUpgradeName(P::ReloadTime), "key_ReloadTime");
    EXPECT_FALSE(UIManager::GetUpgradeName(static_cast<P>(7)));
    EXPECT_EQ(UIManager::GetMissionTRDesc(eMissionCategory::Try_Before_Buy, true),
              "KEY_MissionTypeDesc_TBBVehicleTrial");
    EXPECT_EQ(UIManager::GetMissionTRDesc(eMissionCategory::Mini_Boss, false),
              "KEY_MissionTypeDesc_Progression");
    EXPECT_FALSE(UIManager::GetMissionTRDesc(eMissionCategory::OwnAndPlay, false));

    // The picture is found by its name, here the lower-case form of the consumable type. The match
    // is placed second on purpose: in first place it could not be told from the fallback, which
    // LA_MGDAMAGE gets because no picture bears its name.
    ui->m_consumableImages = {Picture("first"), Picture("ha_airstrike")};
    EXPECT_EQ(ui->GetConsumableImage(TypeInfoScript::ConsumableType::HA_AIRSTRIKE)->name(), "ha_airstrike");
    EXPECT_EQ(ui->GetConsumableImage(TypeInfoScript::ConsumableType::LA_MGDAMAGE)->name(), "first");
    // Currency icons go by position instead, so the order of this list must follow the currency
    // order: grind, premium, intel.
    ui->m_currencyIcons = {Picture("grind"), Picture("premium"), Picture("intel")};
    EXPECT_EQ(ui->GetCurrencyIcon(eCurrencyType::PREMIUM)->name(), "premium");
    EXPECT_EQ(ui->GetCurrencyIcon(eCurrencyType::INTEL)->name(), "intel");

    ui->m_bossTier2Icon = Picture("boss2");
    ui->m_tbbConsumableIcon = Picture("tbb");
    // Slot 4 is the rocket's entry in the class icon table. A trial mission with a weapon group
    // borrows that sprite, and one without a group uses the consumable icon.
    ui->m_arrWeaponClassIcon[4]->sprite = Picture("rocket");
    EXPECT_EQ(ui->GetIconByMissionCategory(eMissionCategory::Boss, Group::None, 2)->name(), "boss2");
    // No boss icon is found for tier 4, and the result is null rather than another tier's picture.
    EXPECT_EQ(ui->GetIconByMissionCategory(eMissionCategory::Boss, Group::None, 4), nullptr);
    EXPECT_EQ(ui->GetIconByMissionCategory(eMissionCategory::Try_Before_Buy, Group::Rocket, 1)->name(),
              "rocket");
    EXPECT_EQ(ui->GetIconByMissionCategory(eMissionCategory::Try_Before_Buy, Group::None, 1)->name(), "tbb");

    // Boss is listed twice to show that the first match wins: the later 1 by 1 is ignored. Grind
    // is not listed and gets the default of 50 by 50. A trial without a weapon group skips its row
    // and takes the consumable size, 40 by 30.
    ui->m_missionIconDimensions = {{eMissionCategory::Boss, {80, 90}},
                                   {eMissionCategory::Try_Before_Buy, {60, 60}},
                                   {eMissionCategory::Boss, {1, 1}}};
    ui->m_consumableTBBIconDimen = {40, 30};
    EXPECT_EQ(ui->GetDimensionsForMissionIcon(eMissionCategory::Boss, Group::None), engine::Vector2(80, 90));
    EXPECT_EQ(ui->GetDimensionsForMissionIcon(eMissionCategory::Grind, Group::None), engine::Vector2(50, 50));
    EXPECT_EQ(ui->GetDimensionsForMissionIcon(eMissionCategory::Try_Before_Buy, Group::None),
              engine::Vector2(40, 30));
    EXPECT_EQ(ui->GetDimensionsForMissionIcon(eMissionCategory::Try_Before_Buy, Group::Rocket),
              engine::Vector2(60, 60));
}

TEST_F(MenuIconsTest, StoreListsKeepOwnedAndUnlockedItemsAndDiscountsSkipGrindBuyableOnes) {
    auto weapon = [](const char* key, int unlock, bool shown, int level, int grind, int index) {
        auto w = std::make_shared<WeaponData>();
        w->m_key = key;
        w->m_unlockAtTier = unlock;
        w->m_canShowInStore = shown;
        w->m_levelRequired = level;
        w->m_costOfObject.SetGrindCurrency(grind);
        w->m_index = index;
        return w;
    };
    // Level 5 lies between the required levels used below, so "cheap" at 2 is reached and "dear"
    // at 9 is not.
    profile->PlayerData()->SetLevel(5);
    const std::vector<std::shared_ptr<WeaponData>> list = {
        weapon("locked", 3, true, 9, 0, 4), weapon("hidden", 1, false, 9, 0, 3),
        weapon("mg", 3, false, 9, 0, 2),    weapon("cheap", 1, true, 2, 100, 2),
        weapon("dear", 2, true, 9, 100, 0), weapon("gems", 1, true, 1, 0, 1)};
    std::vector<std::string> kept;
    // At tier 2, "locked" falls out because it unlocks at 3 and "hidden" because it is not shown.
    // "mg" fails both tests but stays, since the profile owns it.
    for (const auto& w : ui->RemoveTierLockedWeapons(list, 2)) kept.push_back(w->m_key);
    EXPECT_EQ(kept, (std::vector<std::string>{"mg", "cheap", "dear", "gems"}))
        << "owned, or unlocked and shown";
    // A discount is dropped where the player could pay with grind currency now: "cheap" costs 100
    // and its level is reached. "dear" stays because its level is not reached, "gems" because it
    // has no grind price. Owning "mg" does not keep it in this list.
    EXPECT_EQ(ui->RemoveWeaponsWithInvalidDiscount(list, 2), (std::vector<std::string>{"dear", "gems"}));

    // The list is sorted in place by ascending index, hence the copy. It is not stable: "mg"
    // stands before "cheap" in the input, both with index 2, and comes out after it.
    auto sorted = list;
    UIManager::RearrangeList(sorted);
    std::vector<int> order;
    for (const auto& w : sorted) order.push_back(w->m_index);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 2, 3, 4}));
    EXPECT_EQ(sorted[2]->m_key, "cheap") << "neighbours of equal index are swapped too";
}

}  // namespace

#include "hud/placement/AttachToParentScript.h"

namespace {

TEST_F(MenuIconsTest, APlacedModelReplacesTheHeldOneUnderTheTemplatesName) {
    auto* original = engine::GameObject::Create("Jet");
    original->SetActive(false);
    original->AddComponent<AttachToParentScript>();
    original->transform()->SetLocalScale({2, 2, 2});
    auto* stage = engine::GameObject::Create("Stage");
    // The stage is moved away from the origin so that local and world positions differ: an offset
    // of (1, 2, 3) would be (101, 2, 3) in the world.
    stage->transform()->SetPosition({100, 0, 0});
    engine::Ref<engine::GameObject> held;
    UIManager::Instantiate3DSceneObject(held, original, stage, {1, 2, 3}, {0, 90, 0},
                                        engine::Vector3::zero());
    ASSERT_TRUE(held);
    auto* first = held.get();
    // A second reference to the first copy. The call below makes held point to the new copy, so
    // this one is needed to see the old one die; the instance id is read now for the same reason.
    const engine::Ref<engine::GameObject> firstHeld = held;
    const int firstId = first->GetInstanceID();
    EXPECT_EQ(first->name(), "Jet");
    EXPECT_EQ(first->transform()->parent(), stage->transform());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3(2, 2, 2)) << "a zero scale keeps the copy's";
    // With the last flag set, the position and scale are handed to the copy's attach script
    // together with the stage as parent, so they are checked there and not on the transform.
    UIManager::Instantiate3DSceneObject(held, original, stage, {4, 0, 0}, {}, {3, 3, 3}, true);
    Frames(1);
    // A freed object's address may be handed to the next one: tell them apart by what the engine says.
    EXPECT_FALSE(firstHeld) << "the held copy was destroyed";
    ASSERT_TRUE(held);
    EXPECT_NE(held->GetInstanceID(), firstId);
    EXPECT_EQ(stage->transform()->childCount(), 1) << "the held copy was destroyed";
    auto* attach = held->GetComponent<AttachToParentScript>();
    EXPECT_EQ(attach->m_ParentRef.get(), stage);
    EXPECT_EQ(attach->m_OverrideLocalPosition, engine::Vector3(4, 0, 0));
    EXPECT_EQ(attach->m_overriddenScale, engine::Vector3(3, 3, 3));
}

}  // namespace
