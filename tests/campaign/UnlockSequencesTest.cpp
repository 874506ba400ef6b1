/*
 * Runs the campaign map's unlock sequences in simulated time and checks which icon tweens start,
 * in what order and how far apart. Each test sets tier progress and the game-data flags first,
 * then opens the map, then lets Watch advance the clock while it samples the icons. Watch can be
 * called several times in one test: the clock and the recorded start times carry over, so Gap can
 * compare starts from different calls. Popups that stand in the way of a sequence are driven by
 * hand between two Watch calls.
 */
#include <gtest/gtest.h>

#include <map>

#include "CampaignFixture.h"
#include "campaign/TierUnlockedPopUp.h"
#include "core/events/MessageManagerScript.h"

using namespace campaigntest;

namespace {

using Strings = std::vector<std::string>;

/// Runs frames of 10 ms and records, per icon name, when its tween `id` was first seen playing.
class SequenceTest : public CampaignTest {
protected:
    // Keyed "tween id:icon name", for example "PopOut:ftue_1". Only the first start is kept, and
    // entries outlive their icons, so the pop-out times can still be read once the next cluster
    // has replaced the old one.
    std::map<std::string, double> m_started;
    double m_now = 0.0;

    /// Every tween id is recorded; `id` only names what the caller waits for.
    void Watch(const std::string& /*id*/, double seconds) {
        // The quotient is truncated, so 1.5 s gives about 150 frames, and a span shorter than 0.01
        // s runs none.
        for (int f = 0; f < static_cast<int>(seconds / 0.01); ++f) {
            Frames(1, 0.01);
            m_now += 0.01;
            // The list is read afresh after each frame because a sequence can swap the icons while
            // it is being watched.
            for (auto& icon : Map().m_instantiatedMissions) {
                if (!icon) continue;
                for (auto* anim : icon->GetComponentsInChildren<engine::TweenAnimation>(true))
                    if (anim->tween && anim->tween->IsPlaying() &&
                        !m_started.count(anim->id + ":" + icon->name()))
                        m_started[anim->id + ":" + icon->name()] = m_now;
            }
        }
    }
    // Positive when b started after a. If either never started, the failure lists every recorded
    // start, and the returned -1 also lies outside the 0.07 ± 0.011 the callers expect.
    double Gap(const std::string& a, const std::string& b) {
        if (!m_started.count(a) || !m_started.count(b)) {
            ADD_FAILURE() << "not started: " << a << " or " << b;
            for (auto& [k, v] : m_started) ADD_FAILURE() << k << " at " << v;
            return -1;
        }
        return m_started.at(b) - m_started.at(a);
    }
};

TEST_F(SequenceTest, ACompletedClusterPopsOutAndTheNextClusterPopsIn) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    gm->m_playerProfile->SetLastPlayedMission("ftue_3");
    gm->m_gameData->SetNewClusterUnlocked(true);
    gm->m_gameData->SetPlayLastMissionAnim(true);
    OpenMap();
    EXPECT_EQ(Icons(), (Strings{"ftue_1", "ftue_2", "ftue_3"}))
        << "the finished cluster stays on screen first";
    Watch("PopOut", 1.5);
    ASSERT_TRUE(m_started.count("PopOut:ftue_3")) << "the won icon's completion animation led to the pop-out";
    // A step of 0.07 s is seven frames. Starts are only seen at frame ends, so the tolerance is
    // one 10 ms frame plus a little for rounding.
    EXPECT_NEAR(Gap("PopOut:ftue_1", "PopOut:ftue_2"), 0.07, 0.011);
    EXPECT_NEAR(Gap("PopOut:ftue_2", "PopOut:ftue_3"), 0.07, 0.011);
    Watch("PopIn", 1.0);
    EXPECT_EQ(Icons(), (Strings{"t1_p4", "t1_p5"})) << "the previous cluster's icons are gone";
    EXPECT_NEAR(Gap("PopIn:t1_p4", "PopIn:t1_p5"), 0.07, 0.011) << "the first at once, the next 0.07 s later";
    EXPECT_FALSE(gm->m_gameData->NewClusterUnlocked());
    EXPECT_FALSE(gm->m_gameData->PlayLastMissionAnim());
    auto* banner = engine::GameObject::Find("/Canvas/UGUIMapScreen/Map/Banner");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->GetComponent<engine::Text>()->text(), "key_cluster_intro");
    // Half a second more lets the sequence get past the last pop-in to the focus step.
    Watch("none", 0.5);
    EXPECT_EQ(Map().m_currentSelectedMissionIcon.get(), Icon("t1_p5"))
        << "the sequence ends with the focus step";
}

TEST_F(SequenceTest, AWinThatLeavesTheClusterOpenOnlyRefocuses) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3", "t1_p5"});
    gm->m_playerProfile->SetLastPlayedMission("t1_p5");
    gm->m_gameData->SetPlayLastMissionAnim(true);
    OpenMap();
    Watch("PopOut", 1.5);
    EXPECT_TRUE(m_started.count("Check:t1_p5")) << "the won mission's completion animation";
    // rfind with position 0 matches only at the start of the key, so the result is 0 exactly when
    // the key begins with "PopOut".
    for (auto& [k, at] : m_started) EXPECT_NE(k.rfind("PopOut", 0), 0u) << "no pop-out: " << k;
    EXPECT_TRUE(Logged("same cluster"));
    EXPECT_FALSE(gm->m_gameData->PlayLastMissionAnim());
    // t1_p5 was just won, so the selection falls on t1_p4, the mission of this cluster that is not
    // in the completed list.
    EXPECT_EQ(Map().m_currentSelectedMissionIcon.get(), Icon("t1_p4"));
}

TEST_F(SequenceTest, TheCompletionAnimationWaitsForTheLastPopupToClose) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3", "t1_p5"});
    gm->m_playerProfile->SetLastPlayedMission("t1_p5");
    gm->m_gameData->SetPlayLastMissionAnim(true);
    OpenMap();
    // The popup has to open before the first Watch, otherwise the completion animation could
    // already be playing by then.
    PopupController::Instance()->ActivatePopup("VaultLimitLowPopup");
    Watch("Check", 1.5);
    EXPECT_FALSE(m_started.count("Check:t1_p5")) << "deferred while a popup is open";
    PopupController::Instance()->DeactivatePopup();
    Watch("Check", 1.5);
    // The key was absent after the first Watch, so this start can only have come after the popup
    // closed.
    EXPECT_TRUE(m_started.count("Check:t1_p5"));
}

TEST_F(SequenceTest, ABossWinOpensTheTierPopupsThenPopsInEveryIcon) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3", "t1_p4", "t1_p5", "t1_mb", "t1_boss"});
    Tier(2, 1);
    gm->m_currentSeledtedTier = 2;
    gm->m_playerProfile->SetLastPlayedMission("t1_boss");
    gm->m_gameData->SetNewTierUnlocked(true);
    gm->m_gameData->SetPlayLastMissionAnim(true);
    OpenMap();
    EXPECT_EQ(Icons(), (Strings{"t2_p1", "t2_p2", "t2_g1"}));
    // The two watches bracket the delay: nothing is open after 0.3 s, and the popup is there by
    // 0.7 s.
    Watch("PopIn", 0.3);
    EXPECT_TRUE(OpenCopies().empty()) << "the popup waits its delay";
    Watch("PopIn", 0.4);
    ASSERT_EQ(OpenCopies(), (Strings{"TierUnlockedPopUp(Clone)"}));
    EXPECT_FALSE(m_started.count("PopIn:t2_p1")) << "icons wait for the popups";
    auto* popup = engine::GameObject::Find("/Canvas/Viewport/TierUnlockedPopUp(Clone)")
                      ->GetComponent<TierUnlockedPopUp>();
    popup->GoToNextPopUpMode();
    Frames(2);
    // One entry, not two: the intro has taken the place of the first popup in the history instead
    // of stacking on top of it.
    ASSERT_EQ(Service().popUpHistory.size(), 1u);
    EXPECT_EQ(Service().popUpHistory.back()->name(), "TierUnlockedPopUp_2(Clone)") << "the intro follows";
    // The test reports the end of the intro itself, and only then are the icons expected to pop
    // in.
    Service().popUpHistory.back()->GetComponent<TierUnlockedPopUp>()->OnTierIntroComplete();
    Watch("PopIn", 1.0);
    // Stops here if the first or last icon never started, before the gaps are measured.
    ASSERT_TRUE(m_started.count("PopIn:t2_p1") && m_started.count("PopIn:t2_g1"));
    EXPECT_NEAR(Gap("PopIn:t2_p1", "PopIn:t2_p2"), 0.07, 0.011);
    EXPECT_NEAR(Gap("PopIn:t2_p2", "PopIn:t2_g1"), 0.07, 0.011);
    EXPECT_FALSE(gm->m_gameData->NewTierUnlocked());
    EXPECT_TRUE(Logged("NewTierUnlocked"));
}

TEST_F(SequenceTest, AfterTheFinalTierBossNoIntroFollows) {
    Tier(2, 1);
    gm->m_currentSeledtedTier = 2;
    gm->m_gameData->SetFinalTierBossCompleted(true);
    OpenMap();
    // By 0.7 s the first popup is open, as in the boss test above. Here moving it on must leave
    // the history empty.
    Watch("none", 0.7);
    ASSERT_EQ(OpenCopies(), (Strings{"TierUnlockedPopUp(Clone)"}));
    Service().popUpHistory.back()->GetComponent<TierUnlockedPopUp>()->GoToNextPopUpMode();
    Frames(30);
    EXPECT_TRUE(Service().popUpHistory.empty());
    EXPECT_FALSE(gm->m_gameData->FinalTierBossCompleted());
}

TEST_F(SequenceTest, BelowTutorialState508ANewTierOpensNoPopup) {
    Tutorial(409);
    gm->m_gameData->SetNewTierUnlocked(true);
    OpenMap();
    // This is more than twice the 0.7 s by which the popup is open in the other tests, so an empty
    // list means it was not merely late.
    Watch("none", 1.5);
    EXPECT_TRUE(OpenCopies().empty());
}

}  // namespace
