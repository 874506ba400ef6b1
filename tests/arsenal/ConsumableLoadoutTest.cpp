/*
 * Drives the consumable loadout screen from selecting rows and buying packs to taking off and
 * loading the level. The fixture builds the screen from a small row template, gives the profile
 * known counts, and adds a cinematic player whose clip ends only when a case ends it. Cases call
 * Show first, because the rows do not exist before the screen is active. They then press rows
 * through the screen or the row's own button, and read the result from the profile, the wallet,
 * the row's widgets and the saved "NextLevelToLoad" value. A derived fixture repeats the setup
 * with the shipped row, whose animations are checked frame by frame.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "ConsumableLoadoutFixture.h"
#include "arsenal/ConsumableEquipScreen.h"
#include "arsenal/ConsumableSelectController.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/DateTimeText.h"
#include "menu/navigation/Mainscript.h"
#include "store/ButtonController.h"
#include "store/OffertagHandler.h"
#include "support/PricingSetUp.h"

namespace {

using C = TypeInfoScript::ConsumableType;
using engine::GameObject;
using ClipID = CinematicController::ClipID;

/// The consumable loadout of low-altitude "veh" (capacity 2) with a row template (count, tick, ripple,
/// buy button) and the menu's cinematic player holding a take-off clip.
class ConsumableLoadoutTest : public arsenaltest::ConsumableLoadoutFixture {
protected:
    // The aircraft and mission are set before the screen is built, because the screen takes its
    // consumable kinds and capacity from the first and the level to load from the second.
    void SetUp() override {
        ConsumableLoadoutFixture::SetUp();
        SetUpLoadout(RowTemplate());
        gm->m_inGamePlayerVehicle = gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey("veh");
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        gm->m_CurrentSelectedMission->m_levelToLoad = "Level_1";
        gm->m_playerProfile->AddConsumables(C::LA_MISSILESTRIKE, 3);
        // 997 is three... short of nothing the row can show, and two below the cap of 999, so a
        // pack of four runs into the cap.
        gm->m_playerProfile->AddConsumables(C::LA_MGDAMAGE, 997);
        gm->m_playerProfile->AddConsumables(C::LA_ROCKETDAMAGE, 1);
        auto* go = GameObject::Create("UGUIConsumables");
        // The screen object stays inactive while its fields are assigned. Its startup code runs
        // when Show activates it and finds the template, the grid and the cinematic player in
        // place.
        go->SetActive(false);
        screen = go->AddComponent<ConsumableEquipScreen>();
        screen->m_consumable = engine::Resources::Load<GameObject>("ConsumableRow");
        auto* grid = GameObject::Create("Grid");
        grid->transform()->SetParent(go->transform(), false);
        screen->m_grid = grid;
        screen->m_CinematicController = AddTakeOffPlayer();
    }
    /// A row with a count, tick, ripple, buy button and offer tag, and no "+N" animation.
    virtual std::string RowTemplate() const {
        // The row's fields refer to its children by name, so a renamed child breaks its "ref". No
        // gain text is wired up, so a purchase updates the count at once, which the cases using
        // this template rely on.
        return R"({"object":{"name":"Row","transform":{"type":"RectTransform"},
          "components":[{"type":"Button"},{"type":"ConsumableSelectController","m_count":{"ref":"Count"},"m_tick":{"ref":"Tick"},
            "m_rippleAnimGO":{"ref":"Ripple"},"m_buyBtn":{"ref":"Buy"},"m_offerTag":{"ref":"Offer"}}],
          "children":[{"name":"Count","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Tick","active":false,"transform":{"type":"RectTransform"}},
            {"name":"Ripple","transform":{"type":"RectTransform"}},
            {"name":"Buy","transform":{"type":"RectTransform"},"components":[{"type":"Button"},
              {"type":"ButtonController","m_newPrice":{"ref":"Price"}}],"children":[
              {"name":"Price","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]},
            {"name":"Offer","active":false,"transform":{"type":"RectTransform"},"components":[
              {"type":"OffertagHandler","m_offerText":{"ref":"Text"}}],"children":[
              {"name":"Text","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]}]}})";
    }
    // Activates the screen and runs one frame, so that the rows are spawned before a case looks
    // them up. Counts, prices and clip settings that should be visible at opening have to be set
    // before this call.
    void Show() {
        screen->gameObject()->SetActive(true);
        Frames(1);
    }
    // Returns null when no row of that kind was spawned. Most cases use the result directly, so
    // they must ask for kinds that the low-altitude screen shows.
    ConsumableSelectController* Row(C type) {
        for (auto& row : screen->m_spawnedConsumables)
            if (row->m_myType == type) return row.get();
        return nullptr;
    }
    // The ripple is the sign that a row can be pressed; a row that is refused or has no units
    // shows none.
    bool Selectable(C type) { return Row(type)->m_rippleAnimGO->activeSelf(); }

    ConsumableEquipScreen* screen = nullptr;
};

TEST_F(ConsumableLoadoutTest, WithACapacityOfTwoAThirdConsumableIsRefused) {
    Show();
    ASSERT_EQ(screen->m_spawnedConsumables.size(), 3u);
    EXPECT_EQ(screen->m_spawnedConsumables[0]->m_myType, C::LA_MISSILESTRIKE) << "the low-altitude order";
    EXPECT_TRUE(Mainscript::OverrideBackKey);
    // A row can be selected in two ways: through its own button, as here, or by handing its object
    // to the screen, as below. Both count towards the same capacity.
    Row(C::LA_MISSILESTRIKE)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(Row(C::LA_MISSILESTRIKE)->m_currentlySelected) << "the row's own button selects it";
    screen->Button(Row(C::LA_MGDAMAGE)->gameObject());
    EXPECT_FALSE(Selectable(C::LA_ROCKETDAMAGE)) << "capacity reached";
    // The third press is ignored: the row stays unselected and the active list keeps its two
    // entries.
    screen->Button(Row(C::LA_ROCKETDAMAGE)->gameObject());
    EXPECT_FALSE(Row(C::LA_ROCKETDAMAGE)->m_currentlySelected);
    EXPECT_EQ(screen->m_activeList.size(), 2u);
    // Pressing a selected row deselects it. That frees one of the two places, so the third row and
    // the one just released both become selectable.
    screen->Button(Row(C::LA_MISSILESTRIKE)->gameObject());
    EXPECT_TRUE(Selectable(C::LA_ROCKETDAMAGE)) << "room again after a deselection";
    EXPECT_TRUE(Selectable(C::LA_MISSILESTRIKE));
}

TEST_F(ConsumableLoadoutTest, APackOfFourWith997OwnedLeaves999AndARowOfNoneBecomesSelectable) {
    // Takes away the single unit given in SetUp, so the rocket row opens with a count of 0 and
    // cannot be selected.
    gm->m_playerProfile->UseConsumable(C::LA_ROCKETDAMAGE, 1);
    Show();
    EXPECT_FALSE(Selectable(C::LA_ROCKETDAMAGE));
    EXPECT_EQ(Row(C::LA_MGDAMAGE)->m_buyBtn->m_newPrice->text(), "400");
    // 997 + 4 would be 1001, but the profile stops at 999. The full 400 is still charged, which
    // leaves 600.
    Row(C::LA_MGDAMAGE)->OnBuy();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(C::LA_MGDAMAGE), 999);
    EXPECT_EQ(Wallet().GrindCurrency(), 600);
    EXPECT_EQ(Row(C::LA_MGDAMAGE)->m_count->text(), "999");
    // Four units added to none make the row usable without reopening the screen: the press that
    // follows selects it.
    Row(C::LA_ROCKETDAMAGE)->OnBuy();
    EXPECT_EQ(Row(C::LA_ROCKETDAMAGE)->m_count->text(), "4");
    screen->Button(Row(C::LA_ROCKETDAMAGE)->gameObject());
    EXPECT_TRUE(Row(C::LA_ROCKETDAMAGE)->m_currentlySelected);
    // With no premium currency left the purchase is refused. The count stays at 3, and a popup
    // opens as the latest copy.
    Wallet().SetPremiumCurrecny(0);
    Row(C::LA_MISSILESTRIKE)->OnBuy();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(C::LA_MISSILESTRIKE), 3) << "premium it cannot pay";
    EXPECT_EQ(OpenCopies().back(), "SmartIAPPopup(Clone)");
}

TEST_F(ConsumableLoadoutTest, TwoAttackPressesGiveOneTakeOffAndOneLevelLoad) {
    Show();
    screen->Button(Row(C::LA_MGDAMAGE)->gameObject());
    screen->Button(Row(C::LA_MISSILESTRIKE)->gameObject());
    // The second press comes before any frame has run, so the guard against a double take-off
    // cannot depend on the next update.
    screen->OnAttack();
    screen->OnAttack();
    // The equipped list follows the order of selection, not the order of the rows: the strike row
    // comes first on screen but second here.
    EXPECT_EQ(gm->m_equippedConsumables, (std::vector<C>{C::LA_MGDAMAGE, C::LA_MISSILESTRIKE}));
    EXPECT_EQ(takeOffs, 1);
    EXPECT_NE(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "Level_1")
        << "not before the clip ends";
    // Five frames of 0.3 seconds pass 1.5 seconds without ending the clip, so the level load is
    // tied to the end of the clip and not to a delay.
    Frames(5, 0.3);
    EXPECT_EQ(takeOffs, 1);
    EXPECT_NE(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "Level_1") << "still playing";
    player->EndCinematic(ClipID::TAKEOFF);
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "Level_1");
    // The saved name is cleared so that a second load would be seen. Raising the end event once
    // more must leave it empty, which shows that the screen reacts to the first end only.
    DataSaveUtility::Instance().SetString("NextLevelToLoad", "");
    CinematicController::CinematicEndEventList.Raise(ClipID::TAKEOFF);
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "") << "one level load only";
}

TEST_F(ConsumableLoadoutTest, WithoutATakeOffClipTheLevelLoadsAtOnce) {
    // The player is still there but has no clip to play, so no end event can be expected. The
    // level then loads within OnAttack itself; no frame is run before the check.
    player->m_CinematicConfig.clear();
    Show();
    screen->OnAttack();
    EXPECT_TRUE(gm->m_equippedConsumables.empty()) << "nothing selected, still taking off";
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "Level_1");
    EXPECT_TRUE(Logged("no take-off clip"));
}

TEST_F(ConsumableLoadoutTest, TheTakeOffWaitsForTheClipsToLoad) {
    Show();
    // Attack is pressed while the clips are still loading. The request is kept rather than
    // dropped: no start is counted in three frames, and one follows once the flag is set, without
    // another press.
    player->ClipsLoaded = false;
    screen->OnAttack();
    Frames(3);
    EXPECT_EQ(takeOffs, 0);
    player->ClipsLoaded = true;
    Frames(2);
    EXPECT_EQ(takeOffs, 1);
    EXPECT_EQ(player->m_LastPlayedClip, ClipID::TAKEOFF);
}

TEST_F(ConsumableLoadoutTest, ARunningOfferLowersThePackPriceAndTagsTheRow) {
    using namespace KVPlugins::Pricing;
    using Extras = std::map<std::string, std::optional<std::string>>;
    auto offer = std::make_shared<PricingItem>();
    offer->currencies = R"({"premium":10})";
    offer->isDiscounted = true;
    offer->discountAmount = "25";
    const auto now = engine::WallClock::Now();
    // "Extra_4" holds the start and end of the offer, joined by a semicolon. One hour either side
    // of now keeps the offer running for the whole case.
    offer->extrasDict = Extras{{"Extra_4", DateTimeText::Format(now - std::chrono::hours(1)) + ";" +
                                               DateTimeText::Format(now + std::chrono::hours(1))}};
    auto text = std::make_shared<PricingItem>();
    text->currencies = R"({"premium":7})";
    // "Extra_3" holds several text keys joined by semicolons, and the first becomes the tag. This
    // item has no discount, so its price stays at 7.
    text->extrasDict = Extras{{"Extra_3", "key_bestvalue;key_other"}};
    // The entries are keyed by pack, not by consumable kind, and are set before Show so that the
    // rows open with these prices.
    testsupport::SetPricing({{"LA_MISSILESTRIKE_4", offer}, {"LA_MGDAMAGE_4", text}});
    Show();
    auto* strike = Row(C::LA_MISSILESTRIKE);
    // A quarter of 10 is 2.5; the fraction is cut off, so 2 is taken away and 8 is charged.
    EXPECT_EQ(strike->m_buyBtn->m_newPrice->text(), "8") << "10 - trunc(2.5)";
    EXPECT_TRUE(strike->m_offerTag->gameObject()->activeSelf());
    EXPECT_EQ(strike->m_offerTag->m_offerText->text(), "25% OFF");
    auto* rounds = Row(C::LA_MGDAMAGE);
    EXPECT_EQ(rounds->m_buyBtn->m_newPrice->text(), "7") << "a pricing item prices in premium";
    EXPECT_EQ(rounds->m_offerTag->m_offerText->text(), "key_bestvalue");
    EXPECT_TRUE(rounds->m_offerTag->gameObject()->activeSelf());
    EXPECT_FALSE(Row(C::LA_ROCKETDAMAGE)->m_offerTag->gameObject()->activeSelf()) << "no pricing item";
    // The purchase charges the lowered price that the button shows: 42 is left after paying 8,
    // where the full price of 10 would leave 40.
    strike->OnBuy();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 42);
}

/// The same screen with the menu's own row template, taken from the shipped menu scene.
class ShippedConsumableRowTest : public ConsumableLoadoutTest {
protected:
    // Walks the menu scene to the template row under the consumables screen and wraps it as the
    // prefab text that the fixture loads. A menu without that row records a failure and returns an
    // empty object, so the cause is reported here and not just by a later null row.
    std::string RowTemplate() const override {
        std::ifstream in(std::string(HOVREN_ASSETS_DIR) + "/scenes/MainUI.json");
        const auto menu = nlohmann::json::parse(in);
        for (const auto& canvas : menu["objects"])
            if (canvas["name"] == "Canvas")
                for (const auto& screen : canvas["children"])
                    if (screen["name"] == "UGUIConsumables")
                        for (auto row : screen["children"])
                            if (row["name"] == "RowTemplate") {
                                // The loop holds the row by value, so switching it on changes this
                                // copy and not the parsed menu. An inactive template would spawn
                                // inactive rows.
                                row["active"] = true;
                                return nlohmann::json{{"object", row}}.dump();
                            }
        ADD_FAILURE() << "the menu has no consumable row template";
        return "{}";
    }
};

// A bought pack shows "+N" over the row; the count and the buy button come back once it has played. A
// selected row's tick grows in, and shrinks away before it is hidden when the row is deselected.
TEST_F(ShippedConsumableRowTest, ABuyShowsItsGainBeforeTheCountAndTheTickGrowsIn) {
    gm->m_playerProfile->UseConsumable(C::LA_ROCKETDAMAGE, 1);
    Show();
    auto* row = Row(C::LA_ROCKETDAMAGE);
    ASSERT_NE(row, nullptr);
    // The shipped row has a gain text, unlike the small template above, and that is what makes a
    // purchase take the animated path.
    ASSERT_NE(row->m_animText, nullptr);
    row->OnBuy();
    // The profile has its four units at once; just the row's display waits. Code that needs the
    // real count must read the profile and not the text.
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(C::LA_ROCKETDAMAGE), 4);
    EXPECT_TRUE(row->m_animText->gameObject()->activeSelf());
    EXPECT_EQ(row->m_animText->text(), "+4");
    EXPECT_EQ(row->m_count->text(), "0") << "the old count while the gain plays";
    auto* buy = row->m_buyBtn->GetComponent<engine::Button>();
    // The button is blocked while the gain plays, so another purchase cannot be pressed in the
    // meantime.
    EXPECT_FALSE(buy->interactable());
    // 45 frames are enough for the gain to finish; a longer animation would need more here.
    Frames(45);
    EXPECT_EQ(row->m_count->text(), "4");
    EXPECT_TRUE(buy->interactable());

    screen->Button(row->gameObject());
    ASSERT_TRUE(row->m_currentlySelected);
    // Three frames catch the tick in mid-growth, strictly between scales 0 and 1. A tick that
    // appeared at full size would fail.
    Frames(3);
    const float growing = row->m_tick->transform()->localScale().x;
    EXPECT_GT(growing, 0.0f);
    EXPECT_LT(growing, 1.0f) << "the tick grows in";
    Frames(30);
    EXPECT_FLOAT_EQ(row->m_tick->transform()->localScale().x, 1.0f);
    screen->Button(row->gameObject());
    // The row is already deselected, but its tick must stay active for as long as it shrinks.
    // Hiding it at once would cut the animation off.
    Frames(3);
    EXPECT_TRUE(row->m_tick->activeSelf()) << "the tick shrinks away first";
    EXPECT_LT(row->m_tick->transform()->localScale().x, 1.0f);
    Frames(30);
    EXPECT_FALSE(row->m_tick->activeSelf());
}

}  // namespace
