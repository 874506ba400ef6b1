/*
 * Drives the busy indicator and the timed loading messages with hand-picked frame steps and checks
 * colours, wait flags and texts between them. The fixture lowers the global shader detail limit
 * before a manager exists, because the manager has its template, or none, as soon as it is added.
 * Each indicator test then shows one under a screen object, advances time and reads the screen's
 * children again. The message test needs no manager and steps a text box through its keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/foundations/LoadingIndicator.h"
#include "core/foundations/LoadingMessages.h"
#include "core/state/LoadingManager.h"
#include "engine/platform/Application.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

/// The busy indicator from the shipped template, shown under a screen object.
class LoadingManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
        m_lod = engine::Shader::globalMaximumLOD();
        engine::Shader::SetGlobalMaximumLOD(200);  // a device without high-detail content
        screen = engine::GameObject::Create("Screen");
    }
    void TearDown() override {
        // The detail limit is global to the process, so leaving 200 in place would change what
        // later tests see.
        engine::Shader::SetGlobalMaximumLOD(m_lod);
        testsupport::EngineTest::TearDown();
    }
    LoadingManager* MakeManager() { return engine::GameObject::Create("LM")->AddComponent<LoadingManager>(); }
    // Looks only at direct children of the screen and skips those without the component, so
    // siblings such as "Other" don't count. Call it again after frames have run, since an
    // indicator removed meanwhile leaves old pointers dangling.
    std::vector<LoadingIndicator*> Shown() const {
        std::vector<LoadingIndicator*> out;
        for (int i = 0; i < screen->transform()->childCount(); ++i)
            if (auto* ind = screen->transform()->GetChild(i)->GetComponent<LoadingIndicator>())
                out.push_back(ind);
        return out;
    }

    engine::GameObject* screen = nullptr;
    int m_lod = 0;
};

TEST_F(LoadingManagerTest, TheIndicatorFadesInOnTopAndHidingFadesItOutAndRemovesIt) {
    // Gives the top-most check something to prove: with this sibling present the indicator must
    // land at index 1 of 2, while alone it would be last anyway.
    engine::GameObject::Create("Other")->transform()->SetParent(screen->transform(), false);
    auto* lm = MakeManager();
    ASSERT_TRUE(lm->m_loadingIndicatorTemplate);
    lm->ShowIndicator(screen->transform(), {3, 4, 0}, false);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    auto* t = shown[0]->transform();
    EXPECT_EQ(t->GetSiblingIndex(), screen->transform()->childCount() - 1);
    EXPECT_EQ(t->localPosition(), engine::Vector3(3, 4, 0));
    auto* bg = shown[0]->GetComponent<engine::Image>();
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->color.a, 0.0f);
    EXPECT_FALSE(lm->m_WaitOver);
    // The fade gains 2 alpha per second: 3 frames of 0.05 s give 0.3. Ten more would reach 1.3
    // without the cap at 0.8.
    Frames(3, 0.05);
    EXPECT_NEAR(bg->color.a, 0.3f, 1e-4f);
    EXPECT_FALSE(lm->m_WaitOver);
    Frames(10, 0.05);
    EXPECT_NEAR(bg->color.a, 0.8f, 1e-4f);  // stops at the maximum
    EXPECT_TRUE(lm->m_WaitOver);

    lm->HideIndicator();
    // Fading out loses 0.1 a frame here, from 0.8 to 0.3 in five frames. Three more reach zero,
    // and the object is then gone, so bg must not be read after them.
    Frames(5);
    EXPECT_NEAR(bg->color.a, 0.3f, 1e-4f);
    Frames(3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(lm->m_LoadingIndicator);
}

TEST_F(LoadingManagerTest, ASecondIndicatorReplacesTheFirstAndWithoutBackgroundBlocksNoTouch) {
    auto* lm = MakeManager();
    lm->ShowIndicator(screen->transform(), {}, false);
    Frames(1, 0.15);
    lm->ShowIndicator(screen->transform(), {}, true);
    // Showing again restarts the wait, even though the first indicator had already run for 0.15 s.
    EXPECT_FALSE(lm->m_WaitOver);
    Frames(1, 0.1);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->gameObject(), lm->m_LoadingIndicator.get());
    auto* bg = shown[0]->GetComponent<engine::Image>();
    EXPECT_FALSE(bg->enabled());
    EXPECT_FALSE(bg->raycastTarget);
    auto* rect = dynamic_cast<engine::RectTransform*>(shown[0]->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.5f, 0.5f));
}

TEST_F(LoadingManagerTest, AHighDetailDeviceShowsNothingAndDoesNotWait) {
    // Has to come before MakeManager, which would otherwise pick up the template under the
    // fixture's limit of 200.
    engine::Shader::SetGlobalMaximumLOD(500);
    auto* lm = MakeManager();
    EXPECT_FALSE(lm->m_loadingIndicatorTemplate);
    lm->ShowIndicator(screen->transform(), {}, false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(lm->m_InitialWaitTime, 0.0f);
    Frames(1);
    EXPECT_TRUE(lm->m_WaitOver);
    // Hiding with nothing shown must be harmless, since callers pair show and hide whatever the
    // device.
    lm->HideIndicator();
}

TEST_F(LoadingManagerTest, AnIndicatorWithoutBackgroundNeverAnimates) {
    auto* go = engine::GameObject::Create("Bare");
    auto* ind = go->AddComponent<LoadingIndicator>();
    ind->StartLoading();
    EXPECT_TRUE(ind->m_AnimationDone);
    ind->EndLoading();
    // Long enough for a fade to finish several times over; the object must survive, as there is no
    // picture to fade and so no removal at its end.
    Frames(20);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(go));
}

TEST_F(LoadingManagerTest, MessagesStepEveryOneAndAHalfSecondsThenTheCompletionMessage) {
    auto* go = engine::GameObject::Create("Box");
    auto* box = go->AddComponent<engine::Text>();
    auto* msgs = go->AddComponent<LoadingMessages>();
    msgs->m_Messages = {"key_a", "key_b", "key_c"};
    msgs->m_CompeleteMessages = "key_done";
    msgs->m_MessageBox = box;
    msgs->ShowSequential();
    // Starts with the text set by ShowSequential itself, before a frame has run. Later entries are
    // added only on a change, so the list shows order and repeats.
    std::vector<std::string> seen{box->text()};
    // Steps of 0.25 s add up exactly in binary, so the changes fall on whole frames: 1.5 s at i =
    // 6, 3 s at 12 and 4.5 s at 18. The last six frames show that nothing follows the completion
    // message.
    for (int i = 1; i <= 24; ++i) {
        Frames(1, 0.25);
        if (box->text() != seen.back()) seen.push_back(box->text());
        if (i == 5) {
            EXPECT_EQ(box->text(), "key_a");  // 1.25 s
        }
        if (i == 6) {
            EXPECT_EQ(box->text(), "key_b");  // 1.5 s
        }
        if (i == 17) {
            EXPECT_EQ(box->text(), "key_c");  // 4.25 s
        }
        if (i == 18) {
            EXPECT_EQ(box->text(), "key_done");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"key_a", "key_b", "key_c", "key_done"}));

    msgs->StartShowingMessages();
    EXPECT_EQ(box->text(), "key_a");
    msgs->ShowNextMessage();
    msgs->ShowNextMessage();
    msgs->ShowNextMessage();  // past the last: nothing
    EXPECT_EQ(box->text(), "key_c");
    // The completion message must also stop the running sequence: the 3 s below would otherwise
    // bring the box to "key_c".
    msgs->ShowSequential();
    msgs->ShowCompleteMessage();
    Frames(12, 0.25);
    EXPECT_EQ(box->text(), "key_done");
}

}  // namespace
