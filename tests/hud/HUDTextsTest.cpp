/*
 * Checks the HUD's text displays: the score pop-up, the typed message window, the frame rate
 * overlay and the labels for stored preferences. The pop-up and the window are driven by hub
 * events, after which the tests step frames of a chosen length and compare the text shown. Builder
 * methods on the fixture assemble the object trees these two need, and UntilChange turns a change
 * of text into a measured time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/units/StatManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"
#include "hud/status/HUDFPS.h"
#include "hud/status/HUDTextScript.h"
#include "hud/status/PlayerPrefTextScript.h"
#include "hud/status/PointChangeVisual.h"
#include "missions/MissionManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;

class HUDTextsTest : public testsupport::EngineTest {
protected:
    // A null parent leaves the new object without one.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        auto* o = GameObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        return o;
    }
    // The tagged stat manager is created before the pop-up, and the pop-up stays inactive until
    // its references are set. Activation alone brings it to "+0" with a hidden container, which
    // the test reads without running a frame.
    PointChangeVisual* MakePopUp() {
        auto* stats = GameObject::Create("Stats");
        stats->SetTag("StatManager");
        stats->AddComponent<StatManagerScript>();
        auto* hud = GameObject::Create("ScorePopUp");
        hud->SetActive(false);
        auto* p = hud->AddComponent<PointChangeVisual>();
        p->container = Child(hud, "Container");
        p->scoreContainer = Child(p->container.get(), "Score");
        p->comboContainer = Child(p->container.get(), "Combo");
        p->PointsGainedVisual = p->scoreContainer->AddComponent<engine::Text>();
        p->MultiplierVisual = p->comboContainer->AddComponent<engine::Text>();
        hud->SetActive(true);
        return p;
    }
    // Also sets window and text, which UntilChange and the tests depend on. The script sits on the
    // text object below the window that holds the "in" and "out" animations, and the frame at the
    // end lets it start before a message is sent.
    HUDTextScript* MakeWindow() {
        window = GameObject::Create("MessageWindow");
        auto* animator = window->AddComponent<F_Animator>();
        for (const char* name : {"in", "out"}) {
            F_Animation a(name);
            a.duration = 0.1f;
            animator->animations.push_back(a);
        }
        auto* textObject = Child(window, "Message");
        text = textObject->AddComponent<engine::Text>();
        auto* script = textObject->AddComponent<HUDTextScript>();
        Frames(1);
        return script;
    }
    /// Runs frames of `dt` until the shown text changes (at most `seconds`); returns the time taken.
    double UntilChange(double seconds, double dt = 0.01) {
        const std::string before = text->text();
        double t = 0;
        // A change is noticed at the end of a frame, so the result is a multiple of dt and may be
        // up to one frame late. If nothing changes, the loop ends once the time limit is reached.
        while (text->text() == before && t < seconds) {
            Frames(1, dt);
            t += dt;
        }
        return t;
    }

    GameObject* window = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(HUDTextsTest, TheScoreCountsUpWithoutOvershootingAndTheComboMultipliesIt) {
    auto* p = MakePopUp();
    EXPECT_EQ(p->PointsGainedVisual->text(), "+0");
    EXPECT_FALSE(p->container->activeSelf());
    MM::SetStatEvent("MissionScoreCombo", 2);
    MM::IncStatEvent("MissionScoreBase", 50.9f);  // truncated: 2 x 50
    // A name that matches no stat must leave the score alone, so the total stays at 100.
    MM::IncStatEvent("NoSuchStat", 10);
    ASSERT_EQ(p->newScore, 100);
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        shown.push_back(p->PointsGainedVisual->text());
    }
    // The count slows as it nears the target: the first two steps add 6 and the next three add 5.
    // It reaches 99 at frame 35 and 100 at frame 36, then stays there.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"+6", "+12", "+17", "+22", "+27"}));
    EXPECT_EQ(shown[34], "+99") << "frame 35";
    EXPECT_EQ(shown[35], "+100") << "frame 36";
    EXPECT_EQ(shown[39], "+100");
    EXPECT_TRUE(p->comboContainer->activeSelf());
    EXPECT_EQ(p->MultiplierVisual->text(), "2 COMBO");

    // Setting the combo back to 1 hides the pop-up and clears both score values, so the next count
    // starts from zero.
    MM::SetStatEvent("MissionScoreCombo", 1);
    EXPECT_FALSE(p->container->activeSelf());
    EXPECT_EQ(p->newScore, 0);
    EXPECT_FLOAT_EQ(p->setToScore, 0);
}

TEST_F(HUDTextsTest, AMessageTypesEachTextInTurnOnOneLineThenFlickersAndCloses) {
    auto* script = MakeWindow();
    MM::HUDMessageEvent({"AB", "CD"}, 2.0f, false, 5.0f);
    // The first letter appears within the event call, before a frame has run. The underscore
    // trails the text while letters are still to come and goes with the last one.
    EXPECT_EQ(text->text(), "A_");
    // Typing takes 0.03 s a letter, and the tolerance allows for one frame of 0.01 s.
    EXPECT_NEAR(UntilChange(1.0), 0.03, 0.011);
    EXPECT_EQ(text->text(), "AB");
    EXPECT_NEAR(UntilChange(2.0), 1.0, 0.011) << "a second's pause between texts";
    EXPECT_EQ(text->text(), "ABC_");
    UntilChange(1.0);
    EXPECT_EQ(text->text(), "ABCD");
    // The wait is the same one-second pause as between the texts plus the 2.0 s passed with the
    // message; the first change after it is the flicker blanking the line.
    EXPECT_NEAR(UntilChange(5.0), 1.0 + 2.0, 0.03) << "the hold, then the flicker";
    EXPECT_EQ(text->text(), "");
    UntilChange(1.0);
    EXPECT_EQ(text->text(), "ABCD");
    Frames(40, 0.01);
    EXPECT_EQ(text->text(), "") << "closed after 0.3 s of flicker";
    // Another 0.2 s shows that the line stays empty and was not merely caught in the dark half of
    // a flicker.
    Frames(20, 0.01);
    EXPECT_EQ(text->text(), "");
    (void)script;
}

TEST_F(HUDTextsTest, ANewMessageRestartsTypingAndMinusOneHoldsUntilTheNext) {
    MakeWindow();
    MM::HUDMessageEvent({"First"}, 2.0f, false, 5.0f);
    // After 0.09 s the five letters of "First" are still being typed, so the next message
    // interrupts it and has to start from a clean line.
    Frames(3, 0.03);
    MM::HUDMessageEvent({"Held"}, -1.0f, false, 5.0f);
    EXPECT_EQ(text->text(), "H_");
    // Ten seconds go by, far longer than the hold and flicker of an ordinary message would take.
    Frames(200, 0.05);
    EXPECT_EQ(text->text(), "Held") << "no flicker, no close";

    MM::PauseGameEvent();
    // A message that arrives while the game is paused leaves the shown text as it is.
    MM::HUDMessageEvent({"Dropped"}, 2.0f, false, 5.0f);
    EXPECT_EQ(text->text(), "Held");
    MM::UnPauseGameEvent();

    // The mission end types its own message through the same window, so its first letter and the
    // underscore appear at once.
    MM::MissionEndEvent(MissionManagerScript::MissionState::Completed_Survival);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(text->text(), "L_") << "the survival thank-you";
    MM::HUDMessageEvent({"After"}, 2.0f, false, 5.0f);
    EXPECT_EQ(text->text(), "L_") << "no messages after the mission end";
}

TEST_F(HUDTextsTest, TheOverlayAveragesTheFrameRateOrShowsTheGivenText) {
    auto* fps = GameObject::Create("GameManager")->AddComponent<HUDFPS>();
    // Forty frames last about 0.67 s, enough for the average to be computed and shown. A rate of
    // 59.8 also checks that one decimal is kept.
    Frames(40, 1.0 / 59.8);
    EXPECT_EQ(fps->sFPS, "59.8");
    EXPECT_EQ(fps->color, engine::Color(0, 1, 0, 1));
    const auto texts = engine::ImmediateGui::texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "59.8 FPS"), texts.end());

    auto* health = GameObject::Create("Other");
    health->SetActive(false);
    auto* shown = health->AddComponent<HUDFPS>();
    shown->showHealth = true;
    health->SetActive(true);
    shown->SetText("350");
    // A null text leaves "350" in place, and the frames that follow do not overwrite it with the
    // measured rate.
    shown->SetText(nullptr);
    Frames(40, 1.0 / 59.8);
    EXPECT_EQ(shown->sFPS, "350");
}

TEST_F(HUDTextsTest, APreferenceLabelShowsItsStoredValueOrTheDefault) {
    engine::PlayerPrefs::SetFloat("Sensitivity", 0.75f);
    struct Case {
        PlayerPrefTextScript::PrefType type;
        const char* key;
        const char* fallback;
        const char* shown;
    };
    using T = PlayerPrefTextScript::PrefType;
    // A stored value wins over the default, so 0.75 is shown and not 1. For an absent key the
    // default is read as the label's type: "7" stays 7, "x" is no number and gives 0, and a string
    // is shown as it is.
    for (const Case c :
         {Case{T::PT_Float, "Sensitivity", "1", "0.75"}, Case{T::PT_Int, "Missing", "7", "7"},
          Case{T::PT_Int, "Missing", "x", "0"}, Case{T::PT_String, "Missing", "none", "none"}}) {
        auto* o = GameObject::Create("Label");
        o->SetActive(false);
        auto* label = o->AddComponent<PlayerPrefTextScript>();
        label->m_TextMesh = o->AddComponent<engine::Text>();
        label->m_PrefType = c.type;
        label->m_PrefName = c.key;
        label->m_DefaultValue = c.fallback;
        // The label is activated after its type, key and default are set, and is read one frame
        // later.
        o->SetActive(true);
        Frames(1);
        EXPECT_EQ(label->m_TextMesh->text(), c.shown) << c.key << " " << c.fallback;
    }
    // Preferences are kept by key and not by the test's objects, so the stored value is removed by
    // hand.
    engine::PlayerPrefs::DeleteKey("Sensitivity");
}

}  // namespace
