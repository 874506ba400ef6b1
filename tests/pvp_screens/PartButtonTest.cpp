/*
 * Checks a part's upgrade button together with the shield data that drives it. The part writes its
 * name and status to the button and starts the entry animation through it, while a static switch
 * sets whether buttons can be pressed. The countdown slider is fed by a timer key and needs no
 * part.
 */
#include <memory>
#include <string>

#include "AnimationScene.h"
#include "BasePartFixture.h"
#include "pvp/BaseTimerKey.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"
#include "pvp_screens/ShieldShipUIAnimation.h"

using basetest::AnimationScene;

namespace {

/// The part's button as the scene lays it out: its button, name and status texts and countdown slider.
class PartButtonTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        button.button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        button.upgradeNametxt = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        button.upgradeStatustxt = engine::GameObject::Create("Status")->AddComponent<engine::Text>();
        button.upgradingSlider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        std::vector<ShieldProgressionData> rows(3);
        for (int i = 0; i < 3; ++i) {
            rows[i].m_key = "S" + std::to_string(i);
            rows[i].m_upgradeLevel = i;
            // Ratings of 10, 20 and 30, 60 in all; with the record at level 1 the first two add up
            // to 30, the figures of the "30/60" status.
            rows[i].m_threatRating = 10 * (i + 1);
            rows[i].m_UnitSpawnUIData = {AnimationScene::Entry(TypeInfoScript::UnitType::ShieldShip, "1", 1)};
        }
        auto record = std::make_shared<PvPUpgradeData>();
        record->m_upgradeLevel = 1;
        part = std::make_shared<PlayerShieldUpgradeData>(rows, record, [] {});
        // The part keeps a plain pointer to the fixture's button, so it is released first in
        // TearDown.
        part->objUIbutton = &button;
    }
    void TearDown() override {
        part.reset();
        BasePartTest::TearDown();
    }
    PVPUpgradeUIButton button;
    std::shared_ptr<PlayerShieldUpgradeData> part;
};

TEST_F(PartButtonTest, TheButtonShowsThePartAndFollowsTheSharedSwitch) {
    part->InitUI(false);
    EXPECT_EQ(button.upgradeNametxt->text(), "Key_Shield");
    EXPECT_EQ(button.upgradeStatustxt->text(), "30/60");
    EXPECT_FALSE(button.button->interactable());
    PVPUpgradeUIButton::SetUpgradeButtonInteraction(true);
    EXPECT_TRUE(button.button->interactable());
    // Reaches level 2, the last row, where the status text no longer shows the ratio.
    part->Update();
    EXPECT_EQ(button.upgradeStatustxt->text(), "key_gated");
}

TEST_F(PartButtonTest, TheCountdownSliderStandsAtTheShareOfTimeGone) {
    const std::string key = BaseTimerKey::Make(1, 2, 2, "S2", 1200);
    timers->RegisterTimeEvent(
        key, [] {}, TimerManager::eUnitType::SECONDS, 300, false);
    // 300 of the key's 1200 seconds remain, so 900 / 1200 = 0.75 has gone.
    button.UpdateSlider(key, 1200);
    EXPECT_TRUE(button.upgradingSlider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button.upgradingSlider->value(), 0.75f);
    // An empty key means no countdown: the slider is hidden and set back to 0.
    button.UpdateSlider("", 0);
    EXPECT_FALSE(button.upgradingSlider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button.upgradingSlider->value(), 0.0f);
}

TEST_F(PartButtonTest, ThePartsEntryThroughItsButtonSwitchesEveryButtonBackOnAtItsEnd) {
    ShieldShipUIAnimation animation;
    animation.shipAnimations = {AnimationScene::Ship("Ship")};
    // Set before InitUI, which reaches the animation through the button and gives it the ship
    // data.
    button.UIanimation = &animation;
    part->InitUI(true);
    EXPECT_EQ(animation.shieldshipUIdata().size(), 1u);
    // Switched off first, so that the interactable button after the frames can only come from the
    // end of the entry.
    PVPUpgradeUIButton::SetUpgradeButtonInteraction(false);
    part->EntryAnimation();
    EXPECT_EQ(animation.GetState(), BaseUIAnimationState::ENTRY);
    EXPECT_FALSE(button.button->interactable());
    Frames(40);
    EXPECT_TRUE(button.button->interactable());
    EXPECT_TRUE(Logged("VirtualCalledKey_Shield"));
}

}  // namespace
