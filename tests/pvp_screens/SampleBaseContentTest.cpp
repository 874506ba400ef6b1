/*
 * Checks the built-in upgrade catalogue against the sample base screen, both loaded from the asset
 * folder. The fixture replaces the base screen of its parent fixture with an instance of the
 * sample prefab, and the tests feed catalogue rows or upgrade records to that screen's animations.
 * Frames are then run until callbacks and texts can be checked. The log serves as a second result,
 * since missing pictures or broken entries are reported there.
 */
#include <memory>
#include <string>

#include "BasePartFixture.h"
#include "core/state/WarehouseData.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"
#include "pvp_screens/UserCurrentTierData.h"

namespace {

/// The built-in catalogue's base rows on the sample base screen's animations.
class SampleBaseContentTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        // The root has to point at the shipped assets before either Load call, as both use paths
        // relative to it.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
        ASSERT_NE(warehouse, nullptr);
        auto* prefab = engine::Resources::Load<engine::GameObject>("Prefabs/UI/PlayerBaseAnimations");
        ASSERT_NE(prefab, nullptr);
        // The sample screen is the one base screen.
        engine::Object::DestroyImmediate(screen->gameObject());
        screen = nullptr;
        auto* copy = engine::Instantiate(prefab);
        base = copy->GetComponent<PlayerBaseUIController>();
        ASSERT_NE(base, nullptr);
        ASSERT_EQ(PlayerBaseUIController::Instance(), base);
        // Points into the screen component and is valid only as long as that screen exists.
        data = &base->UIAnimationData;
    }
    const std::vector<UpgradeTierData>& Tiers() const {
        return warehouse->m_pvpProgressionManager.m_upgradeData;
    }
    // A new record at the given level for each call, so tests do not change each other's levels.
    static std::shared_ptr<PvPUpgradeData> Record(int level) {
        auto r = std::make_shared<PvPUpgradeData>();
        r->m_upgradeLevel = level;
        return r;
    }

    /// Log lines other than the cloud repack the replaced base screen asks for when it goes and the screen's
    /// report of the levels it shows.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> out;
        // The first text is dropped wherever it occurs in a line, the second only at the start,
        // because rfind with position 0 looks nowhere else.
        for (const auto& line : log())
            if (line.find("UpdatePlayerGameData") == std::string::npos &&
                line.rfind("player base shown:", 0) == std::string::npos)
                out.push_back(line);
        return out;
    }

    WarehouseData* warehouse = nullptr;
    PlayerBaseUIController* base = nullptr;
    BaseUIAnimationData* data = nullptr;
};

TEST_F(SampleBaseContentTest, EveryRowsShipsAndTurretsHaveElementsAndPictures) {
    // The catalogue and the screen load without a complaint.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
    ASSERT_FALSE(Tiers().empty());
    // Counts the ships and turrets seen, so that a catalogue with empty rows cannot pass simply
    // because the loops had nothing to compare.
    int entries = 0;
    for (const auto& tier : Tiers()) {
        for (const auto& row : tier.m_carrierUpgradeData) {
            // Each Init must leave exactly as many elements as the row lists. Running the rows one
            // after another on the same animation also shows that elements of an earlier row do
            // not pile up.
            data->carrierUIanimationdata.Init(&row);
            entries += static_cast<int>(row.m_UnitSpawnUIData.size());
            EXPECT_EQ(data->carrierUIanimationdata.carrierUIdata().size(), row.m_UnitSpawnUIData.size())
                << row.m_key;
        }
        for (const auto& row : tier.m_shieldUpgradeData) {
            data->shieldshipUIanimationdata.Init(&row);
            entries += static_cast<int>(row.m_UnitSpawnUIData.size());
            EXPECT_EQ(data->shieldshipUIanimationdata.shieldshipUIdata().size(), row.m_UnitSpawnUIData.size())
                << row.m_key;
        }
        for (const auto& row : tier.m_destroyerUpgradeData) {
            data->destoryershipUIanimationdata.Init(&row);
            entries += static_cast<int>(row.m_UnitSpawnUIData.size());
            EXPECT_EQ(data->destoryershipUIanimationdata.destroyershipUIdata().size(),
                      row.m_UnitSpawnUIData.size())
                << row.m_key;
        }
    }
    EXPECT_GT(entries, 20);
    // These two log lines would tell of an entry without a picture or a broken chain, which the
    // element counts alone do not reveal.
    EXPECT_FALSE(Logged("TurrentImageData Image reference missing"));
    EXPECT_FALSE(Logged("the chain ends there"));
}

TEST_F(SampleBaseContentTest, TheShieldsSecondShipIsHighlightedByTheScenesTweens) {
    const auto& tier = Tiers().front();
    auto shield = std::make_shared<PlayerShieldUpgradeData>(tier.m_shieldUpgradeData, Record(0), [] {});
    auto& anim = data->shieldshipUIanimationdata;
    int back = 0;
    // One number checks both how often the callback came and with what value: 1 means once with
    // true, 2 would be twice, and 100 or more means that false was passed.
    anim.EntryAnimation(shield.get(), [&back](bool on) { back += on ? 1 : 100; });
    Frames(60);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(anim.shipAnimations[0].shipCount->text(), "X<size=48>1</size>");

    // The record moves up a level before the event animation, which then has a change to show: the
    // ship count goes from 1 to 2.
    shield->Update();
    int event = 0;
    anim.EventAnimation(shield.get(), base, [&event](bool on) { event += on ? 1 : 100; });
    // Checked before any frame runs, so the mark has to be set by the call itself.
    EXPECT_TRUE(anim.shipAnimations[0].isChangeByUpgrade);
    Frames(60);
    EXPECT_EQ(anim.shipAnimations[0].shipCount->text(), "X<size=48>2</size>");
    EXPECT_EQ(event, 1);
    EXPECT_TRUE(anim.shipAnimations[0].duplicateSequencend);

    int out = 0;
    // The exit takes no upgrade data here; null is passed and the callback must still come once.
    anim.ExitAnimation(nullptr, [&out] { ++out; });
    Frames(60);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(anim.GetState(), BaseUIAnimationState::EXIT);
}

TEST_F(SampleBaseContentTest, TheLevelUpPanelRunsItsSequenceToTheEvent) {
    auto& panel = data->levelUpUIanimationdata;
    panel.SetObjectActive(true);
    panel.SetLevelUpDetails(1, 2);
    int fired = 0;
    // The event is static and the lambda holds a reference to a local counter. It is cleared at
    // the end of the test so that no later panel calls into a variable that no longer exists.
    LevelUpUIAnimation::LevelUpEvent = [&fired] { ++fired; };
    panel.LevelUpAnimation();
    Frames(150);
    EXPECT_EQ(fired, 1);
    // The tweened scale is compared with a small tolerance because it is a floating-point result.
    EXPECT_NEAR(panel.nextlevelAnimation->transform()->localScale().x, 1.2f, 1e-3f);
    LevelUpUIAnimation::LevelUpEvent = nullptr;
}

TEST_F(SampleBaseContentTest, TheEconomyPanelShowsTheChangeAndCountsUp) {
    const auto& tier = Tiers().front();
    auto economy = std::make_shared<PlayerEconomyUpgradeData>(tier.m_economyUpgradeData, Record(0), [] {});
    auto& panel = data->economyUIanimationdata;
    // Initialised from the record at level 0, before the update, so the panel has a starting point
    // for the change it shows.
    panel.Init(economy->currentBasePVPupgradedata);
    int back = 0;
    panel.EntryAnimation(economy.get(), [&back](bool) { ++back; });
    Frames(30);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(panel.dataContainer->activeInHierarchy());
    economy->Update();
    panel.EventAnimation(economy.get(), base, {});
    // Long enough for the counting texts to reach their final values, which are what the checks
    // compare.
    Frames(300);
    // The update raised the level from 0 to 1, so row 1 is the current one and row 2 the next, and
    // the panel shows the vault capacity of both.
    const auto& now = tier.m_economyUpgradeData[1];
    const auto& next = tier.m_economyUpgradeData[2];
    EXPECT_EQ(panel.vaultValue1Text->text(), std::to_string(now.m_vaultCapacity));
    EXPECT_EQ(panel.vaultValue2Text->text(), std::to_string(next.m_vaultCapacity));
}

TEST_F(SampleBaseContentTest, EveryCatalogueTierBuildsATierStateWithoutAComplaint) {
    const auto& tiers = Tiers();
    const int count = static_cast<int>(tiers.size());
    for (const auto& tier : tiers) {
        // A fresh profile for each tier, handed to the game state as well, so nothing upgraded or
        // counted for one tier carries over to the next.
        profile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile = profile;
        profile->m_carrierUpgrade->m_tierIndex = tier.TierIndex();
        const UserCurrentTierData state(tiers, tier.TierIndex(), [] {});
        EXPECT_EQ(state.playerTierindex, tier.TierIndex());
        // Tier indices count from 1, so the last tier's index equals the number of tiers, and it
        // alone has no cost for a next tier.
        EXPECT_EQ(state.nextTierCost.has_value(), tier.TierIndex() < count) << tier.TierIndex();
        EXPECT_EQ(state.totalPlayerupgradedlevels, 0);
        EXPECT_GT(state.totalUpgradelevels, 0) << tier.TierIndex();
        // The total held by the state must match the one worked out separately for the same
        // profile.
        EXPECT_EQ(state.totalTierplayerthreatrating, UserCurrentTierData::TotalUserBaseTR(tiers, *profile));
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
