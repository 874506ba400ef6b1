/*
 * Exercises the upgrade screen's widgets: the segmented fill bar, the countdown slider, the
 * details panel, the level-up view and the text helpers behind them. One fixture builds a bar, and
 * a second extends it with a panel, a level-up view and menu services wired together. Tests build
 * a shield part at a chosen level, hand it to a widget, then read back colours, texts and active
 * flags. Timed tests attach a timer key and step frames, so sliders and skip prices move with the
 * simulated clock. Selection comes before a panel update, because the panel ignores parts other
 * than the selected one.
 */
#include <memory>
#include <string>
#include <vector>

#include "AnimationScene.h"
#include "BasePartFixture.h"
#include "menu/widgets/ColorManager.h"
#include "pvp/BaseTimerKey.h"
#include "pvp_screens/BaseMenuServices.h"
#include "pvp_screens/LevelUpUIAnimation.h"
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"

namespace {

// Expected strings hold the localisation key itself, here key_gated, wrapped in rich-text markup.
// The colour is eight hex digits, red, green, blue and alpha, so a check written without the final
// FF would not match.
const std::string kGreenGated = "<color=#00FF00FF>key_gated</color>";

// Each text gets a game object of its own, so hiding one label through its object leaves the
// others as they were.
engine::Text* NewText(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
}

/// A bar laid out as the scene does: a container with a hidden "Templete" segment at x = 10.
class FillBarTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        auto* container = engine::GameObject::Create("Bar");
        auto* templete = engine::GameObject::Create("Templete");
        templete->AddComponent<engine::Image>();
        templete->transform()->SetParent(container->transform());
        templete->transform()->SetLocalPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        // The template stays inactive, so a segment modelled on it has to be switched on
        // separately; the first test checks activeSelf on each segment for that reason.
        templete->SetActive(false);
        bar.upgradeBarfillContainertransform = container->transform();
        bar.fillColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        bar.fillBargapOffset = 20.0f;
        bar.upgradingSlider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
    }
    // Builds a shield part with the given number of rows, each rated 10. Levels count from 0, so
    // the top level is rows - 1: Shield(6, 2) is at level 2 of 5. The level is written into the
    // profile's one shield record, so a second call in the same test overwrites what the first one
    // set there.
    std::shared_ptr<PlayerShieldUpgradeData> Shield(int rows, int level) {
        std::vector<int> ratings(rows, 10);
        profile->m_shieldUpgradeData->m_upgradeLevel = level;
        return std::make_shared<PlayerShieldUpgradeData>(Ladder<ShieldProgressionData>("S", ratings),
                                                         profile->m_shieldUpgradeData, [] {});
    }
    // Counts the segments whose colour equals fillColor exactly. It gives a number and not
    // positions, so a test that cares which segments are filled has to look at an index as well.
    int Coloured() const {
        int n = 0;
        for (const auto& s : bar.fillImagecompList)
            if (s->color == bar.fillColor) ++n;
        return n;
    }
    UpgradeFillBar bar;
};

TEST_F(FillBarTest, SegmentsAreMadeOnceForTheTopLevelAndRecolouredAfterwards) {
    auto shield = Shield(6, 2);
    bar.UpdateFillBar(shield.get(), nullptr);
    // Six rows mean a top level of 5, hence five segments, of which level 2 colours the first two.
    // Their x positions run 10, 30, 50, 70, 90: the template's own x plus 20 for each index.
    ASSERT_EQ(bar.fillImagecompList.size(), 5u);
    EXPECT_EQ(Coloured(), 2);
    for (int i = 0; i < 5; ++i) {
        auto* s = bar.fillImagecompList[i].get();
        EXPECT_TRUE(s->gameObject()->activeSelf());
        EXPECT_EQ(s->transform()->parent(), bar.upgradeBarfillContainertransform.get());
        EXPECT_FLOAT_EQ(s->transform()->localPosition().x, 10.0f + 20.0f * static_cast<float>(i));
    }
    // Index 2 is the first segment not reached at level 2, so together with the count of two this
    // fixes where the filled part ends.
    EXPECT_EQ(bar.fillImagecompList[2]->color, engine::Color::white());

    // Raises the part from level 2 to 3. The second bar update must then recolour one more segment
    // while the list stays at five, rather than append a new set.
    shield->Update();
    bar.UpdateFillBar(shield.get(), nullptr);
    EXPECT_EQ(bar.fillImagecompList.size(), 5u);
    EXPECT_EQ(Coloured(), 3);

    // Emptying the list first means that the check after the one-row ladder can only pass if that
    // update created no segments.
    bar.Reset();
    EXPECT_TRUE(bar.fillImagecompList.empty());
    // A one-row ladder is at its top at level 0: nothing to show.
    bar.UpdateFillBar(Shield(1, 0).get(), nullptr);
    EXPECT_TRUE(bar.fillImagecompList.empty());
}

TEST_F(FillBarTest, TheLastReachedSegmentPunchesOnlyWhenAnimateSlotIsSet) {
    auto shield = Shield(4, 2);
    // Builds the segments without a callback, so the two updates below work on ones that already
    // exist. At level 2 the last reached segment is index 1.
    bar.UpdateFillBar(shield.get(), nullptr);
    int called = 0;
    bar.animateSlot = false;
    bar.UpdateFillBar(shield.get(), [&] { ++called; });
    Frames(10);
    EXPECT_EQ(bar.fillImagecompList[1]->transform()->localScale(), engine::Vector3::one());
    // Runs well past the length of a punch, so a callback that was merely delayed would show up in
    // the count.
    Frames(60);
    EXPECT_EQ(called, 0);

    bar.animateSlot = true;
    bar.UpdateFillBar(shield.get(), [&] { ++called; });
    // Six frames sample the punch while it is still under way: segment 1 is scaled, segment 0 is
    // not, and the callback has not fired. The 30 frames that follow let it finish, and the
    // callback runs once, at the end.
    Frames(6);
    EXPECT_NE(bar.fillImagecompList[1]->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(bar.fillImagecompList[0]->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(called, 0);
    Frames(30);
    EXPECT_EQ(called, 1);

    // Nothing reached: nothing punches, nothing calls back.
    bar.UpdateFillSlots(0, [&] { ++called; });
    Frames(60);
    EXPECT_EQ(called, 1);
}

TEST_F(FillBarTest, TheCountdownSliderFollowsTheRemainingTime) {
    auto* slider = bar.upgradingSlider.get();
    // Starts from a non-zero value so that the zero read below must have been written by the call.
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(bar.UpdateSliderGetRemainingTime("", 1200), 0.0f);
    EXPECT_FALSE(slider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    const std::string key = BaseTimerKey::Make(1, 2, 1, "S1", 1200);
    timers->RegisterTimeEvent(
        key, [] {}, TimerManager::eUnitType::SECONDS, 1200, false);
    // Each frame advances one second, so 300 of the 1200 seconds remain. The slider shows the
    // elapsed share, 1 - 300 / 1200 = 0.75, while UpdateSliderGetRemainingTime returns the
    // remaining seconds.
    Frames(900, 1.0);
    bar.UpdateSlider(key, 1200);
    EXPECT_TRUE(slider->gameObject()->activeSelf());
    EXPECT_NEAR(slider->value(), 0.75f, 0.002f);
    // The level-up panel's slider is driven the same way.
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Slider>();
    EXPECT_NEAR(bar.UpdateSliderGetRemainingTime(key, 1200, other), 300.0f, 1.0f);
    EXPECT_NEAR(other->value(), 0.75f, 0.002f);
}

/// The details panel with every scene field the views write.
class DetailsPanelTest : public FillBarTest {
protected:
    void SetUp() override {
        FillBarTest::SetUp();
        panel.groupObject = engine::GameObject::Create("Group");
        panel.upgradingSlider = engine::GameObject::Create("PanelSlider")->AddComponent<engine::Slider>();
        panel.upgradeNametxt = NewText("Name");
        panel.upgradevalue1txt = NewText("Value1");
        panel.upgradevalue2txt = NewText("Value2");
        panel.upgradeMsgtxt = NewText("Msg");
        panel.arrowimage = engine::GameObject::Create("Arrow");
        panel.upgradeButton = engine::GameObject::Create("UpgradeButton");
        panel.upgradeButtoncomponent = panel.upgradeButton->AddComponent<engine::Button>();
        panel.upgradeButtontxt = NewText("ButtonText");
        panel.lockedText = NewText("Locked");
        panel.nextUpgradeValue = NewText("Next");
        auto* skip = engine::GameObject::Create("Skip");
        // The price label is a child of the skip container, so hiding the container hides the
        // price too. Hierarchy and fields are set up before Init runs at the end.
        NewText("Price")->transform()->SetParent(skip->transform());
        panel.SkipRightCurrContainer = skip->transform();
        panel.lockedImage = engine::GameObject::Create("Lock");
        panel.buttonInactiveImage = engine::GameObject::Create("Inactive");
        levelUp.contianerObject = engine::GameObject::Create("LevelUpPanel");
        levelUp.currentlevelTxt = NewText("Current");
        levelUp.nextlevelTxt = NewText("NextLevel");
        levelUp.levelUpButtonText = NewText("LevelUpButton");
        levelUp.levelUpupgradeTxt = NewText("LevelUpMsg");
        levelUp.ButtonContainer = engine::GameObject::Create("LevelUpButtons");
        levelUp.skipContainer = engine::GameObject::Create("LevelUpSkip");
        // The view and the menu are handed over by address; both are fixture members, so the
        // addresses stay valid throughout a test body.
        panel.levelUpanimationObj = &levelUp;
        panel.Init(&menu);
    }
    std::string Text(const engine::Ref<engine::Text>& t) const { return t->text(); }
    PVPUpgradeUIDisplayGroup panel;
    LevelUpUIAnimation levelUp;
    BaseMenuServices menu;
};

TEST_F(DetailsPanelTest, APartAtItsTopShowsTheGreenGatedTextWithoutASkipPrice) {
    auto shield = Shield(3, 2);
    panel.SetSeletedPvPUpgradeData(shield.get());
    // Switched on beforehand, so the inactive state checked below has to come from Update.
    panel.SkipRightCurrContainer->gameObject()->SetActive(true);
    panel.Update(shield.get());
    EXPECT_TRUE(panel.groupObject->activeSelf());
    EXPECT_FALSE(levelUp.contianerObject->activeSelf());
    EXPECT_EQ(Text(panel.lockedText), "<size=32>" + kGreenGated + "</size>");
    EXPECT_FALSE(panel.SkipRightCurrContainer->gameObject()->activeSelf());
    EXPECT_EQ(Text(panel.upgradeButtontxt), "");
    EXPECT_EQ(Text(panel.nextUpgradeValue), "");
    EXPECT_FALSE(panel.lockedImage->activeSelf());
    EXPECT_FALSE(panel.upgradevalue1txt->gameObject()->activeSelf());
    EXPECT_NE(Text(panel.upgradeNametxt).find("Key_Shield"), std::string::npos);

    // Another part than the selection changes nothing.
    auto other = Shield(3, 0);
    // A marker text that a refresh would overwrite; it survives because the part passed next is
    // not the selected one.
    panel.lockedText->SetText("kept");
    panel.Update(other.get());
    EXPECT_EQ(Text(panel.lockedText), "kept");
}

TEST_F(DetailsPanelTest, APartBelowItsTopOffersTheNextStepOrShowsTheRunningSkipPrice) {
    auto shield = Shield(3, 0);
    // Points into the part's own progressionData, so that vector must not be resized while the
    // pointer is in use. The rating of 12500 set on this row appears shortened as +12.5K.
    shield->nextBasePVPupgradedata = &shield->progressionData[1];
    shield->progressionData[1].m_threatRating = 12500;
    shield->objUIdisplaygroup = &panel;
    panel.SetSeletedPvPUpgradeData(shield.get());
    panel.Update(shield.get());
    EXPECT_EQ(Text(panel.upgradeButtontxt), "key_upgrade <size=32><color=#00FF00FF> +12.5K</color></size>");
    EXPECT_EQ(Text(panel.nextUpgradeValue), "+12.5K");
    EXPECT_FALSE(panel.SkipRightCurrContainer->gameObject()->activeSelf());
    EXPECT_FALSE(panel.IsSliderRoutineRunning());
    EXPECT_FALSE(panel.upgradingSlider->gameObject()->activeSelf());

    const std::string key = BaseTimerKey::Make(1, 2, 1, "S1", 1800);
    // No panel update follows, so the changed button and the price must result from this call; the
    // part reaches the panel through objUIdisplaygroup, set above. It also has to start the
    // countdown, since the test registers no timer itself.
    shield->SetPendingUpgradeTimer(key, 1800, [] {});
    EXPECT_EQ(Text(panel.upgradeButtontxt), "");
    EXPECT_TRUE(panel.SkipRightCurrContainer->gameObject()->activeSelf());
    EXPECT_TRUE(panel.IsSliderRoutineRunning());
    // 0.005 x 1800 + 1 with the single-precision 0.005: 9.9999998, so 9.
    EXPECT_EQ(panel.skipContainer->text(), "9");
    Frames(600, 1.0);
    // 1200 s left: 6.9999999, so 6.
    EXPECT_EQ(panel.skipContainer->text(), "6");
    // 600 of 1800 seconds have passed, which gives one third.
    EXPECT_NEAR(panel.upgradingSlider->value(), 1.0f / 3.0f, 0.01f);
}

TEST_F(DetailsPanelTest, ThePopupShowsTheLockImageOrTheGreyGatedTextAtTheTop) {
    auto shield = Shield(3, 2);
    for (bool lock : {true, false}) {
        panel.useLockimage = lock;
        // Reset on each pass, so both the empty text with the lock image and the grey text without
        // it must be written by UpdatePopUp.
        panel.upgradeButtontxt->SetText("old");
        EXPECT_FALSE(panel.UpdatePopUp(shield.get(), nullptr));
        EXPECT_EQ(panel.lockedImage->activeSelf(), lock);
        EXPECT_EQ(Text(panel.upgradeButtontxt), lock ? "" : "<color=#808080FF>key_gated</color>");
        EXPECT_EQ(Text(panel.nextUpgradeValue), "");
        EXPECT_TRUE(panel.groupObject->activeSelf());
    }
    auto lower = Shield(3, 1);
    EXPECT_TRUE(panel.UpdatePopUp(lower.get(), nullptr));
    // The value is the next row's rating, not the gain over the current row: all rows are rated
    // 10, so a difference would read +0.
    EXPECT_EQ(Text(panel.nextUpgradeValue), "+10");
    EXPECT_FALSE(panel.UpdatePopUp(nullptr, nullptr));
    EXPECT_FALSE(panel.groupObject->activeSelf());
}

TEST_F(DetailsPanelTest, TheLevelUpViewAnswersByTheLastTier) {
    // At the last tier there is no further level to name, so the next-level label repeats 5
    // instead of showing 6.
    EXPECT_EQ(panel.SetLevelUp(5, 5), BASECURRENTUPGRADE::LEVELMAXED);
    EXPECT_EQ(Text(levelUp.nextlevelTxt), "key_level 5");
    EXPECT_FALSE(panel.upgradeButtoncomponent->interactable());
    EXPECT_EQ(Text(panel.upgradeMsgtxt), "key_baseLevelMaxedDesc");
    EXPECT_EQ(Text(levelUp.levelUpButtonText), "<color=#00FF00FF>key_baselevelmaxed</color>");

    auto shield = Shield(3, 1);
    panel.SetSeletedPvPUpgradeData(shield.get());
    EXPECT_EQ(panel.SetLevelUp(2, 5), BASECURRENTUPGRADE::LEVELUP);
    // Entering the level-up view drops the selected part, so a part has to be selected again
    // before the panel can show it.
    EXPECT_EQ(panel.selectedUpgradeData, nullptr);
    EXPECT_EQ(Text(levelUp.currentlevelTxt), "key_level 2");
    EXPECT_EQ(Text(levelUp.nextlevelTxt), "key_level 3");
    EXPECT_NE(Text(panel.upgradeNametxt).find("key_lvl2"), std::string::npos);
    EXPECT_NE(Text(panel.upgradevalue2txt).find("key_lvl3"), std::string::npos);
    EXPECT_EQ(Text(panel.upgradeButtontxt), "<size=36><color=#00FF00FF>key_levelup</color></size>");
    EXPECT_EQ(Text(levelUp.levelUpButtonText), "key_levelup");
    EXPECT_FALSE(levelUp.skipContainer->activeSelf());
    EXPECT_EQ(Text(panel.upgradeMsgtxt), "key_baseLevelUpDesc");
    // The level-up panel carries the view.
    EXPECT_FALSE(panel.groupObject->activeSelf());
}

TEST_F(DetailsPanelTest, ARunningLevelUpShowsItsSkipPriceUntilItIsDropped) {
    // The shared setup leaves this slider and the price label out; only a running level-up needs
    // them, so they are added before the timer is set.
    levelUp.levelupSlider = engine::GameObject::Create("LevelUpSlider")->AddComponent<engine::Slider>();
    NewText("LevelUpPrice")->transform()->SetParent(levelUp.skipContainer->transform());
    const std::string key = BaseTimerKey::Make(3, 100, 0, BaseTimerKey::LevelUpRowKey, 7200);
    panel.SetPendingUpgradeTimer(key, 7200, [] {});
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(key), 7200.0f, 1.0f);
    EXPECT_EQ(panel.SetLevelUp(2, 3), BASECURRENTUPGRADE::LEVELUP);
    EXPECT_TRUE(levelUp.skipContainer->activeSelf());
    EXPECT_EQ(Text(levelUp.levelUpButtonText), "");
    // 0.002 x 7200 + 13.
    EXPECT_EQ(levelUp.skipContainer->GetComponentInChildren<engine::Text>(true)->text(), "27");
    Frames(3600, 1.0);
    EXPECT_NEAR(levelUp.levelupSlider->value(), 0.5f, 0.01f);
    // 3600 s left: 18.9999996 with the single-precision 0.005, so 18.
    EXPECT_EQ(levelUp.skipContainer->GetComponentInChildren<engine::Text>(true)->text(), "18");

    // Dropping the upgrade stops the slider routine, clears the stored key and hides the buttons
    // and slider, although half of the time is still left.
    panel.RemovePendingUpgrade();
    EXPECT_FALSE(panel.IsSliderRoutineRunning());
    EXPECT_EQ(panel.pendingUpgradetimestring, "");
    EXPECT_FALSE(levelUp.ButtonContainer->activeSelf());
    EXPECT_FALSE(levelUp.levelupSlider->gameObject()->activeSelf());
}

TEST(BaseMenuServicesTest, TheSkipPriceIsLinearInTheRemainingSecondsAndAtLeastOne) {
    struct Case {
        float seconds;
        int cost;
    };
    // Without a menu scene the base prices with the menu's own built-in single-precision factors: 600 s
    // cost 3 and 3600 s cost 18 (exact decimals would say 4 and 19).
    const BaseMenuServices menu;
    // Prices are cut down to whole numbers and follow two lines. Up to 3600 s it is 0.005 x
    // seconds + 1, so 199 s gives 1.995 and costs 1; beyond that it is 0.002 x seconds + 13, so
    // 3601 s gives 20.202 and costs 20, and 86400 s gives 185.8 and costs 185. At -5 s the first
    // line yields 0.975, which would cut to 0, so the minimum of 1 applies.
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{199, 1}, Case{200, 1}, Case{600, 3}, Case{1800, 9},
                         Case{3600, 18}, Case{3601, 20}, Case{7200, 27}, Case{86400, 185}})
        EXPECT_EQ(menu.GetSkipTimerCost(c.seconds), c.cost) << c.seconds;
}

TEST(UpgradeTextTest, NamesAreOrangeAndValuesWhite) {
    const std::string orange = ColorManager::SetColor(ColorManager::OrangeColor(), "N");
    // The final flag picks what separates name and value: a space when false, a line break when
    // true. An empty second value adds neither a tag nor a trailing space.
    EXPECT_EQ(PVPUpgradeUIDisplayGroup::GetUpgradeText("N", "a", "", false),
              orange + " <color=#FFFFFFFF>a</color>");
    EXPECT_EQ(PVPUpgradeUIDisplayGroup::GetUpgradeText("N", "a", "b", true),
              orange + "\n<color=#FFFFFFFF>a</color> <color=#FFFFFFFF>b</color>");
    // In the sized form 20 applies to the name and 30 to the green arrow and the second value; the
    // first value stays outside both size tags.
    EXPECT_EQ(PVPUpgradeUIDisplayGroup::GetUpgradeText("N", "a", "b", 20, 30, false),
              "<size=20>" + orange +
                  "</size> <color=#FFFFFFFF>a</color><size=30><color=#00FF00FF> >></color> "
                  "<color=#FFFFFFFF>b</color></size>");
    EXPECT_EQ(PVPUpgradeUIDisplayGroup::LocalizedUpgradeDesc(BASECURRENTUPGRADE::DESTROYER),
              "key_DestroyerDesc");
    EXPECT_EQ(PVPUpgradeUIDisplayGroup::LocalizedUpgradeDesc(BASECURRENTUPGRADE::NONE), "");
}

}  // namespace
