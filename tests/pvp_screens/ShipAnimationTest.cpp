/*
 * Drives the base screen's ship and turret animations frame by frame and checks what they show and
 * when they call back. The fixture's `shield` gets its elements in SetUp; a test builds a part
 * from rows of unit entries, plays it in with EntryAnimation, steps the part with Update, and then
 * runs EventAnimation or ExitAnimation. The order matters, because EventAnimation animates only
 * while the state is ENTRY. Completion callbacks are counted, so a missing call shows up as well
 * as a repeated one. Time moves only through Frames, where 15 frames are 0.25 s.
 */
#include <memory>
#include <string>
#include <vector>

#include "AnimationScene.h"
#include "BasePartFixture.h"
#include "pvp_screens/BaseUIAnimationData.h"
#include "pvp_screens/PlayerBaseUITurretCreator.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"

using basetest::AnimationScene;

namespace {

// Only the level is filled in; the other fields of the record keep their defaults, which is enough
// to place a part on its ladder.
std::shared_ptr<PvPUpgradeData> ShipRecord(int level) {
    auto r = std::make_shared<PvPUpgradeData>();
    r->m_upgradeLevel = level;
    return r;
}

// Holds one scene of two ship elements and one turret element with two lines. These sizes are
// limits that the tests rely on: a row with more units than elements cuts the chain short.
class ShipAnimationTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        shield.shipAnimations = {AnimationScene::Ship("Shield1"), AnimationScene::Ship("Shield2")};
        shield.turretAnimations = {AnimationScene::Turret("Turret1", 2)};
    }
    /// A shield part standing at level 0 of a ladder whose rows carry these unit entries.
    std::shared_ptr<PlayerShieldUpgradeData> Part(std::vector<std::vector<BasePvPShipUpgradeData>> rows) {
        // Row i gets the name "Shield_i" and the level i, so the ladder's order is the order of
        // the argument and one Update moves the part from rows[0] to rows[1].
        std::vector<ShieldProgressionData> ladder;
        for (std::size_t i = 0; i < rows.size(); ++i)
            ladder.push_back(AnimationScene::RowWith<ShieldProgressionData>("Shield_" + std::to_string(i),
                                                                            static_cast<int>(i), rows[i]));
        return std::make_shared<PlayerShieldUpgradeData>(ladder, ShipRecord(0), [] {});
    }
    /// Plays the entry to its end; how often the buttons were switched back on.
    int Enter(PlayerPVPUpgradeData* part) {
        // An "on" adds 1 and an "off" adds 100, so a result of 1 proves exactly one "on" and no
        // "off"; one of each would give 101.
        int back = 0;
        shield.EntryAnimation(part, [&back](bool on) { back += on ? 1 : 100; });
        // Two seconds, longer than the whole chain of this scene, so the part is fully in when the
        // count is returned.
        Frames(120);
        return back;
    }
    std::string ShipText(int i) { return shield.shipAnimations[i].shipCount->text(); }

    ShieldShipUIAnimation shield;
};

TEST_F(ShipAnimationTest, ARiseWhileShownIsHighlightedThenShownWithAPunchAndTheButtonsComeBack) {
    // The same unit goes from count 1 to count 2, which makes the second row a rise for the ship
    // element.
    auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1)},
                      {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 2)}});
    int back = 0;
    shield.EntryAnimation(part.get(), [&back](bool on) { back += on ? 1 : 100; });
    EXPECT_EQ(shield.GetState(), BaseUIAnimationState::ENTRY);
    // The count is readable before a frame has run: a first showing writes its text at once,
    // unlike a rise.
    EXPECT_EQ(ShipText(0), "X<size=48>1</size>");
    EXPECT_EQ(back, 0);
    Frames(40);
    // The first showing highlights nothing: the buttons are back once the ship has played in.
    EXPECT_EQ(back, 1);

    // Moves the part to its second row; the screen still shows the old count until EventAnimation
    // is called.
    part->Update();
    int event = 0;
    shield.EventAnimation(part.get(), screen, [&event](bool on) { event += on ? 1 : 100; });
    EXPECT_TRUE(shield.shipAnimations[0].isChangeByUpgrade);
    // The new count is held back while the highlight runs, so the old text must still stand here.
    EXPECT_EQ(ShipText(0), "X<size=48>1</size>");
    // 39 frames are 0.65 s, just past the 0.6 s of highlight and about 0.05 s into the punch. That
    // is why the new text is up while the scale is still away from 1.
    Frames(39);  // highlight steps "0" and "2", 0.3 s each
    EXPECT_EQ(ShipText(0), "X<size=48>2</size>");
    EXPECT_FALSE(shield.shipAnimations[0].isChangeByUpgrade);
    EXPECT_EQ(event, 0);
    EXPECT_NE(shield.shipAnimations[0].shipCount->transform()->localScale().x, 1.0f);
    // Brings the total to 54 frames or 0.9 s, past the 0.8 s that highlight and punch take
    // together.
    Frames(15);  // the punch, 0.2 s
    EXPECT_EQ(event, 1);
    EXPECT_FLOAT_EQ(shield.shipAnimations[0].shipCount->transform()->localScale().x, 1.0f);
    // One more second shows that neither callback comes a second time; the entry's own callback
    // must not be reused by the event.
    Frames(60);
    EXPECT_EQ(event, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(ShipAnimationTest, ACountThatStaysOrFallsShowsAtOnceWithoutHighlight) {
    // Starting from 2, the three passes cover an equal count, a lower count and zero.
    for (int after : {2, 1, 0}) {
        auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 2)},
                          {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", after)}});
        // The passes share one `shield`, and the previous one ended with an exit, so the state is
        // put back before the next entry.
        shield.SetState(BaseUIAnimationState::NONE);
        ASSERT_EQ(Enter(part.get()), 1);
        part->Update();
        int event = 0;
        shield.EventAnimation(part.get(), screen, [&event](bool) { ++event; });
        // No frame has run since the call, so the callback must have come from inside
        // EventAnimation itself.
        EXPECT_EQ(event, 1) << after;
        EXPECT_EQ(ShipText(0), after ? "X<size=48>" + std::to_string(after) + "</size>" : "") << after;
        EXPECT_FALSE(shield.shipAnimations[0].duplicateShipanimation->tween->IsPlaying()) << after;
        shield.ExitAnimation(nullptr, [] {});
        // Lets the exit play out, so that the next pass does not start on half-wound tweens.
        Frames(60);
    }
}

TEST_F(ShipAnimationTest, ACountOfZeroShowsNoTextAFadedShipAndADimTurret) {
    auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 0),
                       AnimationScene::Entry(TypeInfoScript::UnitType::SAM, "1", 0)}});
    auto* picture = shield.shipAnimations[0].shipAnimation->GetComponent<engine::Image>();
    // Starting from plain white proves that the 0.5 and 0.4 checked below are written by the entry
    // and were not there before.
    picture->color = engine::Color::white();
    EXPECT_EQ(Enter(part.get()), 1);
    EXPECT_EQ(ShipText(0), "");
    EXPECT_FLOAT_EQ(picture->color.a, 0.4f);
    EXPECT_FLOAT_EQ(picture->color.r, 0.5f);
    auto* turret = shield.turretAnimations[0].turretcomponenet.get();
    EXPECT_EQ(turret->turretCount->text(), "");
    EXPECT_FLOAT_EQ(turret->turretImage->color.a, 0.3f);
    EXPECT_FLOAT_EQ(turret->turretCount->color.a, 0.3f);
    for (auto& line : turret->lineAnimations)
        EXPECT_FLOAT_EQ(line->GetComponent<engine::Image>()->color.a, 0.3f);
    // A turret that has one again is drawn at full opacity.
    turret->SetTurretInfo(nullptr, 0);
    // Dropping the remembered count makes the following 3 a first showing. Kept at 0, it would be
    // a rise, and a rise holds its text back until its animation has run.
    turret->turretcount.reset();
    turret->SetTurretInfo(nullptr, 3);
    EXPECT_FLOAT_EQ(turret->turretImage->color.a, 1.0f);
    EXPECT_EQ(turret->turretCount->text(), "X<size=32>3</size>");
}

TEST_F(ShipAnimationTest, TheForwardChainPlaysShipsThenTurretLinesThenTheTurretAndTheWalkPopsARisenTurret) {
    // `sprite` keeps the picture alive for the whole test; `sam` is just a plain pointer for the
    // comparison further down.
    engine::Sprite* sam = nullptr;
    auto sprite = engine::Sprite::Create(engine::Rect(0, 0, 64, 32));
    sam = sprite.get();
    shield.turretImages.push_back({TypeInfoScript::UnitType::SAM, "1", sam});
    // The turret is listed before the ship on purpose: the chain must still put the ship at index
    // 0 and the turret at index 1.
    auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::SAM, "1", 1),
                       AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1)},
                      {AnimationScene::Entry(TypeInfoScript::UnitType::SAM, "1", 2),
                       AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1)}});
    int back = 0;
    shield.EntryAnimation(part.get(), [&back](bool) { ++back; });
    ASSERT_EQ(shield.shieldshipUIdata().size(), 2u);
    EXPECT_NE(shield.shieldshipUIdata()[0]->ship, nullptr);
    EXPECT_NE(shield.shieldshipUIdata()[1]->turret, nullptr);
    auto* turret = shield.turretAnimations[0].turretcomponenet.get();
    EXPECT_EQ(turret->turretImage->sprite.get(), sam);
    auto elapsed = [](engine::TweenAnimation* a) { return a->tween->Elapsed(); };
    Frames(15);  // 0.25 s into the ship's 0.5 s
    EXPECT_TRUE(shield.shieldshipUIdata()[0]->currentrunning);
    EXPECT_FLOAT_EQ(elapsed(turret->lineAnimations[0].get()), 0.0f);
    // 36 frames in all, 0.6 s: the ship's 0.5 s are over and the first line has had about 0.1 s,
    // while the second line and the turret still wait at 0.
    Frames(21);  // the ship is in, the first line runs
    EXPECT_GT(elapsed(turret->lineAnimations[0].get()), 0.0f);
    EXPECT_FLOAT_EQ(elapsed(turret->lineAnimations[1].get()), 0.0f);
    EXPECT_FLOAT_EQ(elapsed(turret->turretAnimation.get()), 0.0f);
    EXPECT_EQ(back, 0);
    Frames(60);
    // A finished tween stays at its full length, so 0.2 means that the turret has played in
    // completely.
    EXPECT_FLOAT_EQ(elapsed(turret->turretAnimation.get()), 0.2f);
    EXPECT_EQ(back, 1);

    // Only the turret's count rises, from 1 to 2; the ship stays at 1 and so gives the walk
    // nothing to wait for.
    part->Update();
    int event = 0;
    shield.EventAnimation(part.get(), screen, [&event](bool) { ++event; });
    // The walk does not wait for a turret's pop.
    EXPECT_EQ(event, 1);
    EXPECT_TRUE(turret->isChangedByUpgrade);
    Frames(15);
    EXPECT_FALSE(turret->isChangedByUpgrade);
    EXPECT_EQ(turret->turretCount->text(), "X<size=32>2</size>");
    EXPECT_NEAR(turret->turretAnimation->transform()->localScale().x, 1.12f, 0.01f);
}

// The chain runs backwards on exit: the turret first, then its lines, and the ship last. The
// tweens' elapsed times fall back towards 0, which is what the checks read.
TEST_F(ShipAnimationTest, ExitPlaysTheChainBackFromTheLastLinkToTheFirst) {
    auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1),
                       AnimationScene::Entry(TypeInfoScript::UnitType::AASite, "1", 1)}});
    ASSERT_EQ(Enter(part.get()), 1);
    int out = 0;
    shield.ExitAnimation(nullptr, [&out] { ++out; });
    EXPECT_EQ(shield.GetState(), BaseUIAnimationState::EXIT);
    auto* turret = shield.turretAnimations[0].turretcomponenet.get();
    auto* ship = shield.shipAnimations[0].shipAnimation.get();
    // After 0.1 s the turret is already winding back while the ship must still stand at its full
    // 0.5 s.
    Frames(6);
    EXPECT_LT(turret->turretAnimation->tween->Elapsed(), 0.2f);
    EXPECT_FLOAT_EQ(ship->tween->Elapsed(), 0.5f);
    // At 56 frames the ship is on its way back but not done, so the exit callback must not have
    // come yet.
    Frames(50);
    EXPECT_LT(ship->tween->Elapsed(), 0.5f);
    EXPECT_EQ(out, 0);
    Frames(40);
    EXPECT_EQ(out, 1);
    EXPECT_FLOAT_EQ(ship->tween->Elapsed(), 0.0f);
}

TEST_F(ShipAnimationTest, EventAnimationOutsideEntryCallsBackAtOnceAndAnimatesNothing) {
    // The second row would be a rise from 1 to 3, but the part is never entered.
    auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1)},
                      {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 3)}});
    for (BaseUIAnimationState state : {BaseUIAnimationState::NONE, BaseUIAnimationState::EXIT}) {
        shield.SetState(state);
        bool got = false;
        shield.EventAnimation(part.get(), screen, [&got](bool on) { got = on; });
        EXPECT_TRUE(got);
        // An empty count means that the element was never given a unit, so the call left the scene
        // untouched.
        EXPECT_FALSE(shield.shipAnimations[0].numShips.has_value());
        EXPECT_TRUE(shield.shieldshipUIdata().empty());
    }
    // Without a callback nothing happens either.
    shield.EventAnimation(part.get(), screen, nullptr);
}

// The carrier has a single ship element where the shield has a list, so both entries write to the
// same one, in order of level rather than in the order of the row.
TEST_F(ShipAnimationTest, TwoCarrierEntriesShareTheOneShipElement) {
    CarrierShipUIAnimation carrier;
    carrier.shipAnimation = AnimationScene::Ship("Carrier");
    auto row = AnimationScene::RowWith<CarrierProgressionData>(
        "C0", 0,
        {AnimationScene::Entry(TypeInfoScript::UnitType::CarrierShip, "2", 2),
         AnimationScene::Entry(TypeInfoScript::UnitType::CarrierShip, "1", 1)});
    carrier.Init(&row);
    ASSERT_EQ(carrier.carrierUIdata().size(), 2u);
    // Ordered by level: "1" (count 1) first, then "2" (count 2), which the element sees as a rise.
    EXPECT_EQ(carrier.carrierUIdata()[0]->m_Level, "1");
    EXPECT_EQ(carrier.carrierUIdata()[0]->ship, carrier.carrierUIdata()[1]->ship);
    EXPECT_EQ(carrier.shipAnimation.shipCount->text(), "X<size=48>1</size>");
    EXPECT_TRUE(carrier.shipAnimation.isChangeByUpgrade);
    // The number is taken over at once while the text still reads 1, since the text of a rise
    // waits for its animation.
    EXPECT_EQ(carrier.shipAnimation.numShips, 2);
}

TEST_F(ShipAnimationTest, TheFirstPartInEntryIsCurrentInCarrierShieldDestroyerEconomyOrder) {
    BaseUIAnimationData data;
    EXPECT_EQ(data.GetCurrentEntryUpgradeInterface(), nullptr);
    // The parts enter from the back of the order to the front, so each new one must take over from
    // the one before it.
    data.economyUIanimationdata.SetState(BaseUIAnimationState::ENTRY);
    EXPECT_EQ(data.GetCurrentEntryUpgradeInterface(), &data.economyUIanimationdata);
    data.shieldshipUIanimationdata.SetState(BaseUIAnimationState::ENTRY);
    EXPECT_EQ(data.GetCurrentEntryUpgradeInterface(), &data.shieldshipUIanimationdata);
    data.carrierUIanimationdata.SetState(BaseUIAnimationState::ENTRY);
    EXPECT_EQ(data.GetCurrentEntryUpgradeInterface(), &data.carrierUIanimationdata);
    // A part in EXIT no longer counts; the shield, still in ENTRY, comes next and wins over the
    // economy.
    data.carrierUIanimationdata.SetState(BaseUIAnimationState::EXIT);
    EXPECT_EQ(data.GetCurrentEntryUpgradeInterface(), &data.shieldshipUIanimationdata);
}

// For a row with more units than the scene can show, the links built so far are kept and the rest
// are dropped. Entry and exit must still call back once each, or the buttons would stay off.
TEST_F(ShipAnimationTest, ARowTheSceneCannotHoldCutsTheChainButTheButtonsComeBack) {
    // `lines` is the number of lines given to the turret element, `links` the length of the chain
    // that is expected.
    struct Case {
        const char* what;
        std::vector<BasePvPShipUpgradeData> entries;
        int lines;
        std::size_t links;
    };
    // In the second case, for example, the ship and the first turret make two links and the second
    // turret finds no element. In the last case the carrier entry is not one of the shield's
    // units, so the chain is empty.
    const std::vector<Case> cases = {
        {"three shield ships on two elements",
         {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1),
          AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "2", 1),
          AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "3", 1)},
         2,
         2},
        {"two turrets on one element",
         {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1),
          AnimationScene::Entry(TypeInfoScript::UnitType::SAM, "1", 1),
          AnimationScene::Entry(TypeInfoScript::UnitType::AASite, "2", 1)},
         2,
         2},
        {"a turret without a line",
         {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1),
          AnimationScene::Entry(TypeInfoScript::UnitType::SAM, "1", 1)},
         0,
         1},
        {"no entries", {AnimationScene::Entry(TypeInfoScript::UnitType::CarrierShip, "1", 1)}, 2, 0},
    };
    for (const auto& c : cases) {
        shield.turretAnimations = {AnimationScene::Turret(std::string("T") + c.what, c.lines)};
        auto part = Part({c.entries});
        shield.SetState(BaseUIAnimationState::NONE);
        int back = 0;
        shield.EntryAnimation(part.get(), [&back](bool on) { back += on ? 1 : 100; });
        EXPECT_EQ(shield.shieldshipUIdata().size(), c.links) << c.what;
        Frames(120);
        EXPECT_EQ(back, 1) << c.what;
        int out = 0;
        shield.ExitAnimation(nullptr, [&out] { ++out; });
        Frames(120);
        EXPECT_EQ(out, 1) << c.what;
    }
    // The first three cases are cut and log once each; the row without shield entries is simply
    // empty and logs nothing.
    EXPECT_EQ(CountLogged("the chain ends there"), 3);
}

TEST_F(ShipAnimationTest, ATurretWithoutAPictureLogsAndShowsNone) {
    auto part = Part({{AnimationScene::Entry(TypeInfoScript::UnitType::AASite, "4", 1)}});
    auto* turret = shield.turretAnimations[0].turretcomponenet.get();
    auto old = engine::Sprite::Create(engine::Rect(0, 0, 8, 8));
    // An old picture is put in first, so that the final null proves it was cleared rather than
    // left over.
    turret->turretImage->sprite = old.get();
    shield.Init(part->currentBasePVPupgradedata);
    EXPECT_TRUE(Logged("TurrentImageData Image reference missing"));
    EXPECT_EQ(turret->turretImage->sprite.get(), nullptr);
}

}  // namespace
