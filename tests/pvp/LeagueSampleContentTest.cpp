/*
 * Checks the game's shipped assets in place, without fixture copies. The fixture points the
 * resource loader at the real asset folder, so a picture, prefab or text missing there fails here.
 * The first test loads a fixed list of sprites, the reward popup prefab and the localisation
 * table. The second runs the sample league's prize lines and two hand-made rewards through the
 * conversion the event screens use, and looks at the pictures that come out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/foundations/LocalizationManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/rendering/Sprite.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueEventPopup.h"
#include "pvp/PVPLeagueExtension.h"
#include "pvp_screens/EventItem.h"
#include "pvp_screens/EventSubItem.h"
#include "support/EngineTest.h"
#include "support/SampleLeague.h"

namespace {

/// The league content the game ships, read in place.
class LeagueSampleContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Load paths in the tests are relative to this root and carry no file extension.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    }
};

TEST_F(LeagueSampleContentTest, TheLeaguePicturesTemplatesAndTextsAreShipped) {
    for (const char* path :
         {"UIIcons/PVP/League_event", "UIIcons/PVP/global_event", "UIIcons/PVP/league_bootcamp",
          "UIIcons/PVP/league_commander", "UIIcons/PVP/league_specialOps", "UIIcons/PVP/bronz_league",
          "UIIcons/PVP/silver_league", "UIIcons/PVP/gold_league", "UIIcons/GatchaIcon/gacha_energy"})
        EXPECT_NE(engine::Resources::Load<engine::Sprite>(path), nullptr) << path;

    auto* popup = engine::Resources::Load<engine::GameObject>("Prefabs/Menu/UIPVPLeagueEventReward");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponent<PVPLeagueEventPopup>(), nullptr);

    // The table is read straight from disk and not through the resource loader. If it cannot be
    // opened, the text stays empty and the key lookups below fail.
    std::ifstream file(std::filesystem::path(HOVREN_ASSETS_DIR) /
                       "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/LocalizationData/"
                       "LocalizationCSV.csv");
    std::stringstream csv;
    csv << file.rdbuf();
    LanguageSource source;
    ASSERT_EQ(source.ImportCSV(csv.str()), "");
    for (const char* key : {"key_LEAGUE_EVENT", "key_GLOBAL_EVENT", "key_BronzeLeague", "key_SilverLeague",
                            "key_GoldLeague", "key_loading", "Key_LeagueVP", "Key_Rank", "Key_Event_End",
                            "key_premium", "KEY_intel", "key_grind", "key_Energy"}) {
        const auto text = source.GetTranslation(key, "English");
        // A key that is absent and a key with an empty English text both fail here.
        EXPECT_TRUE(text && !text->empty()) << key;
    }
}

TEST_F(LeagueSampleContentTest, EveryPrizeOfTheSampleLeagueHasAPicture) {
    auto* warehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
    ASSERT_NE(warehouse, nullptr);
    auto* gm = engine::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    gm->m_dataWarehouse = warehouse;
    PVPLeagueData league(testsupport::SampleLeague());
    int lines = 0;
    for (const auto& band : league.prizeContainer)
        for (const auto& line : PVPLeagueExtension::ToSubItems(band.RewardArray)) {
            // Counted before the skip, so currency lines are part of the total.
            ++lines;
            // Currency icons come from the menu services, which this test does not load.
            if (line.amount == "500" || line.amount == "2000") continue;
            EXPECT_TRUE(line.image) << band.rewardName;
        }
    // Two lines from the first band and one from each of the other two. Without this count an
    // empty prize list would pass the loop unnoticed.
    EXPECT_EQ(lines, 4);

    // Catalogue prizes take the catalogue's pictures.
    auto reward = [](PVPRewardType type, const std::string& key) {
        PVPRewardItem item;
        item.SetItemType(type);
        item.SetItemKey(key);
        item.SetItemCount(1);
        return EventSubItem(item);
    };
    // Stops the test here, because front() on an empty catalogue is undefined.
    ASSERT_FALSE(warehouse->m_consumableDataManager.AllConsumables().empty());
    const auto& consumable = warehouse->m_consumableDataManager.AllConsumables().front();
    EXPECT_TRUE(reward(PVPRewardType::Consumable, consumable->Key()).image) << consumable->Key();
    // The counter-check: a key the catalogue does not know yields no picture, so the check above
    // cannot pass on a picture given to just anything.
    EXPECT_FALSE(reward(PVPRewardType::Weapon, "no_such_weapon").image);
}

}  // namespace
