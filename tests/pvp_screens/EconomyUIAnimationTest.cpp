/*
 * Drives the economy panel's animation object through entry, event and exit and reads back the
 * texts, arrows and fades it leaves behind. The fixture wires the object by hand and hands it
 * upgrade data built from three fixed rows. A test enters first, because the entry fills both
 * columns and records the vault capacity that a later event is compared with. Time moves only
 * where a test runs frames, so a check placed before them sees what the call did at once.
 */
#include <memory>
#include <string>
#include <vector>

#include "AnimationScene.h"
#include "BasePartFixture.h"
#include "pvp_screens/EconomyUIAnimation.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"

using basetest::AnimationScene;

namespace {

class EconomyUIAnimationTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        auto text = [](const std::string& name, float x) {
            auto* t = engine::GameObject::Create(name)->AddComponent<engine::Text>();
            // The two columns stand 100 apart in x, so a position check tells whether a to-value
            // sits in its own column or has moved to the from column.
            t->transform()->SetLocalPosition(engine::Vector3(x, 0, 0));
            return t;
        };
        eco.vaultValue1Text = text("Vault1", 10);
        eco.vaultValue2Text = text("Vault2", 110);
        eco.supplyValue1Text = text("Supply1", 20);
        eco.supplyValue2Text = text("Supply2", 120);
        eco.intelperhourValue1Text = text("Intel1", 30);
        eco.intelperhourValue2Text = text("Intel2", 130);
        auto arrow = [](const std::string& name) {
            auto* o = engine::GameObject::Create(name);
            return AnimationScene::Tween(o, "", 0.2f);
        };
        eco.vaultArrow = arrow("VaultArrow");
        eco.supplyArrow = arrow("SupplyArrow");
        eco.intelArrow = arrow("IntelArrow");
        auto fade = [](const std::string& name) {
            return engine::GameObject::Create(name)->AddComponent<engine::Image>();
        };
        eco.fadeoutvaultArrow = fade("VaultFade");
        eco.fadeoutsupplyArrow = fade("SupplyFade");
        eco.fadeoutintelArrow = fade("IntelFade");
        eco.intelAnimation = AnimationScene::Tween(engine::GameObject::Create("Panel"), "", 0.3f);
        eco.dataContainer = engine::GameObject::Create("Values");
        // Starts hidden, so finding it active after an entry proves that the entry switched it on.
        eco.dataContainer->SetActive(false);
        // Init has to follow the placing of the texts, since it records their positions as the
        // ones to return to.
        eco.Init(nullptr);
    }
    /// Economy rows: vault 1000 / 1500 / 2000, supply 200 / 300 / 400, intel an hour 1 / 2.5 / 3.
    std::shared_ptr<PlayerEconomyUpgradeData> Part(int level) {
        // The index of a row is also its upgrade level, and `level` is where the record starts.
        // Update() moves one level up: Part(1) followed by Update() stands at 2, the top row.
        std::vector<EconomyProgressionData> rows(3);
        const int vault[] = {1000, 1500, 2000}, supply[] = {200, 300, 400};
        const float rate[] = {1.0f, 2.5f, 3.0f};
        for (int i = 0; i < 3; ++i) {
            rows[i].m_key = "E" + std::to_string(i);
            rows[i].m_upgradeLevel = i;
            rows[i].m_vaultCapacity = vault[i];
            rows[i].m_intellLimit = supply[i];
            rows[i].m_rateOfIntelGeneration = rate[i];
        }
        auto record = std::make_shared<PvPUpgradeData>();
        record->m_upgradeLevel = level;
        return std::make_shared<PlayerEconomyUpgradeData>(rows, record, [] {});
    }
    std::vector<std::string> Column1() const {
        return {eco.vaultValue1Text->text(), eco.supplyValue1Text->text(),
                eco.intelperhourValue1Text->text()};
    }
    std::vector<std::string> Column2() const {
        return {eco.vaultValue2Text->text(), eco.supplyValue2Text->text(),
                eco.intelperhourValue2Text->text()};
    }
    // Enters and runs 30 frames, enough for the 0.3 s panel tween. A callback with true adds 1 and
    // one with false adds 100, so a result of 1 means exactly one call, with true. The counter is
    // a local captured by reference, so the entry has to finish within these frames.
    int Enter(PlayerPVPUpgradeData* part) {
        int back = 0;
        eco.EntryAnimation(part, [&back](bool on) { back += on ? 1 : 100; });
        Frames(30);
        return back;
    }

    EconomyUIAnimation eco;
};

using Texts = std::vector<std::string>;

// Level 2 has no next row, so there is no change to show. The values go into the to-texts, which
// move to the from places (x 10 instead of 110, 30 instead of 130), and the from-texts are
// emptied.
TEST_F(EconomyUIAnimationTest, AtTheTopOneColumnShowsAtTheFromPlacesWithoutArrows) {
    auto part = Part(2);
    EXPECT_EQ(Enter(part.get()), 1);
    EXPECT_EQ(eco.GetState(), BaseUIAnimationState::ENTRY);
    EXPECT_TRUE(eco.dataContainer->activeSelf());
    EXPECT_EQ(Column1(), (Texts{"", "", ""}));
    EXPECT_EQ(Column2(), (Texts{"2000", "400", "3"}));
    EXPECT_FLOAT_EQ(eco.vaultValue2Text->transform()->localPosition().x, 10);
    EXPECT_FLOAT_EQ(eco.intelperhourValue2Text->transform()->localPosition().x, 30);
    EXPECT_FALSE(eco.vaultArrow->gameObject()->activeSelf());
    EXPECT_FALSE(eco.fadeoutintelArrow->enabled());
}

// Both parts stand at level 1 when they enter, yet the columns differ. Without a preceding upgrade
// the entry shows row 1 to row 2; after the step from 0 it shows row 0 to row 1, the change just
// made.
TEST_F(EconomyUIAnimationTest, RightAfterAnUpgradeTheChangeShowsElseTheNextOne) {
    auto before = Part(1);
    Enter(before.get());
    EXPECT_EQ(Column1(), (Texts{"1500", "300", "2.5"}));
    EXPECT_EQ(Column2(), (Texts{"2000", "400", "3"}));

    auto stepped = Part(0);
    stepped->Update();
    Enter(stepped.get());
    EXPECT_EQ(Column1(), (Texts{"1000", "200", "1"}));
    EXPECT_EQ(Column2(), (Texts{"1500", "300", "2.5"}));
    EXPECT_TRUE(eco.vaultArrow->gameObject()->activeSelf());
    EXPECT_TRUE(eco.fadeoutsupplyArrow->enabled());
    EXPECT_EQ(eco.supplyValue2Text->alignment, engine::TextAnchor::MiddleLeft);
    // The to-values are back at the places recorded at Init.
    EXPECT_FLOAT_EQ(eco.supplyValue2Text->transform()->localPosition().x, 120);
}

// The event's stages follow one another: the from-values count up to the new row, the arrows play,
// then the to-values count on to the row after it.
TEST_F(EconomyUIAnimationTest, AnUpgradeWhileShownCallsBackAtOnceThenCountsUpAndOn) {
    auto part = Part(0);
    ASSERT_EQ(Enter(part.get()), 1);
    part->Update();
    int event = 0;
    eco.EventAnimation(part.get(), screen, [&event](bool on) { event += on ? 1 : 100; });
    // No frame has run since the call, so the callback does not wait for the counting. The new
    // capacity is recorded just as early.
    EXPECT_EQ(event, 1);
    EXPECT_EQ(eco.VaultCapacity, 1500);
    // The to-values are dimmed while the from-values count, and are opaque again once the arrows
    // have played.
    EXPECT_FLOAT_EQ(eco.vaultValue2Text->color.a, 0.1f);
    EXPECT_FALSE(eco.intelArrow->gameObject()->activeSelf());
    Frames(30);
    EXPECT_NE(eco.vaultValue1Text->text(), "1500");
    Frames(95);
    // A rate of 2.5 counts up as 2.
    EXPECT_EQ(Column1(), (Texts{"1500", "300", "2"}));
    // One finished count for each of the three rows; the arrows hidden at the start of the event
    // are back by then.
    EXPECT_EQ(eco.value1AnimationCount, 3);
    EXPECT_TRUE(eco.intelArrow->gameObject()->activeSelf());
    EXPECT_EQ(eco.intelArrow->transform()->localPosition(), engine::Vector3(-90, 0, 0));
    Frames(20);  // the arrows, 0.2 s
    EXPECT_FLOAT_EQ(eco.vaultValue2Text->color.a, 1.0f);
    Frames(130);  // the to-values count on to the next row's
    EXPECT_EQ(Column2(), (Texts{"2000", "400", "3"}));
    // Still one: the end of the counting does not call back a second time.
    EXPECT_EQ(event, 1);
}

TEST_F(EconomyUIAnimationTest, AnUpgradeToTheTopSlidesTheToValuesIntoTheFromColumn) {
    auto part = Part(1);
    Enter(part.get());
    part->Update();
    // An empty callback is accepted here.
    eco.EventAnimation(part.get(), screen, {});
    EXPECT_EQ(eco.vaultValue2Text->alignment, engine::TextAnchor::MiddleRight);
    Frames(125);
    EXPECT_FALSE(eco.vaultArrow->gameObject()->activeSelf());
    EXPECT_FALSE(eco.fadeoutvaultArrow->enabled());
    Frames(40);  // 0.35 s delay and the 0.175 s slide
    EXPECT_EQ(eco.vaultValue2Text->alignment, engine::TextAnchor::MiddleCenter);
    // The slide ends in the same layout that an entry at the top level gives: to-texts at the from
    // places, from-texts empty.
    EXPECT_FLOAT_EQ(eco.vaultValue2Text->transform()->localPosition().x, 10);
    EXPECT_EQ(Column1(), (Texts{"", "", ""}));
    EXPECT_EQ(Column2(), (Texts{"2000", "400", "3"}));
}

TEST_F(EconomyUIAnimationTest, NoVaultChangeOrNoEntryOnlyCallsBack) {
    auto part = Part(0);
    Enter(part.get());
    int event = 0;
    // The vault capacity is the one seen at the entry: nothing to animate.
    eco.EventAnimation(part.get(), screen, [&event](bool) { ++event; });
    eco.SetState(BaseUIAnimationState::EXIT);
    part->Update();
    eco.EventAnimation(part.get(), screen, [&event](bool) { ++event; });
    EXPECT_EQ(event, 2);
    // Outside ENTRY the new capacity is not recorded. The difference between 1000 and 1500
    // therefore remains, and the call without a host below still finds a change.
    EXPECT_EQ(eco.VaultCapacity, 1000);
    // Without a host the change is recorded and nothing counts.
    eco.SetState(BaseUIAnimationState::ENTRY);
    eco.EventAnimation(part.get(), nullptr, [&event](bool) { ++event; });
    EXPECT_EQ(event, 3);
    EXPECT_EQ(eco.VaultCapacity, 1500);
    // Longer than a whole count takes, so unchanged texts mean that no count was started.
    Frames(200);
    EXPECT_EQ(Column1(), (Texts{"1000", "200", "1"}));
}

TEST_F(EconomyUIAnimationTest, ExitPlaysThePanelBackAndHidesTheValues) {
    auto part = Part(0);
    Enter(part.get());
    int out = 0;
    eco.ExitAnimation(nullptr, [&out] { ++out; });
    EXPECT_EQ(eco.GetState(), BaseUIAnimationState::EXIT);
    Frames(30);
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(eco.dataContainer->activeSelf());
    // Entering again shows them once the panel is in.
    EXPECT_EQ(Enter(part.get()), 1);
    EXPECT_TRUE(eco.dataContainer->activeSelf());
}

TEST_F(EconomyUIAnimationTest, ACountUpStepsLikeACountFromZero) {
    // `first` is the text right after the start, before any frame has passed. `framesToEnd` counts
    // the frames until the callback, with 0 for a callback at the start.
    struct Case {
        double frame;
        int start, end;
        std::string first;
        int framesToEnd;
    };
    // 250 / 120 frames: 2 a frame, 75 steps from 100; at 30 a second 250 / 60 = 4, 38 steps.
    const std::vector<Case> cases = {{1.0 / 60, 100, 250, "102", 75},
                                     {1.0 / 30, 100, 250, "104", 38},
                                     {1.0 / 60, 300, 250, "250", 0},
                                     {1.0 / 60, 0, 1, "1", 1}};
    for (const auto& c : cases) {
        // Sets the frame time before the start, because the coroutine takes its first step inside
        // StartCoroutine and sizes it by that time.
        Frames(1, c.frame);
        auto* text = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
        bool done = false;
        screen->StartCoroutine(EconomyUIAnimation::NumberAnimation(
            text, c.end, 2.0f, [&done] { done = true; }, c.start));
        EXPECT_EQ(text->text(), c.first) << c.start << " at " << c.frame;
        if (c.framesToEnd > 0) {
            // In the first case 74 frames bring 102 to 250 and the callback is still due; it comes
            // on the 75th, one frame after the last number appears.
            Frames(c.framesToEnd - 1, c.frame);
            EXPECT_FALSE(done) << c.start << " at " << c.frame;
            Frames(1, c.frame);
        }
        EXPECT_TRUE(done) << c.start << " at " << c.frame;
        EXPECT_EQ(text->text(), std::to_string(c.end));
    }
}

}  // namespace
