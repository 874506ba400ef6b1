/*
 * Tests components that change how objects look or whether they are active: tutorial-driven
 * triggers, dimming, a scale beat, a material sweep and an altitude label. The tutorial test
 * shares state through the static TutorialManager and the static event list, so the order of its
 * steps matters. The two animation tests depend on elapsed time and compare values at chosen
 * moments, while the dimming and label tests see their result straight after the call.
 */
#include <gtest/gtest.h>

#include "core/events/MessageManagerScript.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/animation/AltitudeIndicators.h"
#include "menu/animation/AnimEffect.h"
#include "menu/animation/ObjectStateHandler.h"
#include "menu/animation/UIToggleActive.h"
#include "menu/animation/WeaponScanline.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

class StateComponentsTest : public testsupport::EngineTest {
protected:
    engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    // Puts a tutorial straight into the given state as if restored from a save, which needs no
    // step for that state. Tests reach the instance afterwards through TutorialManager::Get().
    void Tutorial(int state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        TutorialManager::FTUEStateHandler saved;
        saved.state = static_cast<TutorialManager::TutorialState>(state);
        t->LoadCurrentState(saved);
    }
};

TEST_F(StateComponentsTest, OnlyTheFirstTriggerOfTheTutorialsStateActs) {
    auto* target = engine::GameObject::Create("Arrow");
    auto* other = engine::GameObject::Create("Banner");
    auto* scripted = engine::GameObject::Create("Scripted");
    auto* script = scripted->AddComponent<UIToggleActive>();
    auto* handler = engine::GameObject::Create("States")->AddComponent<ObjectStateHandler>();
    using A = ObjectStateHandler::Action;
    // Builds one trigger entry; the state is a plain number cast to the enum, which keeps the list
    // below short.
    auto entry = [](int state, A action, engine::GameObject* go) {
        ObjectStateHandler::TriggerEvent e;
        e.TriggerCondition = static_cast<TutorialManager::TutorialState>(state);
        e.TriggerAction = action;
        e.ActionObject = go;
        return e;
    };
    // List order decides: both 301 entries match, but only the first, on the arrow, may act. The
    // 303 entry has no object because its action works on the components assigned below.
    handler->Trigger = {entry(301, A::SetInactive, target), entry(301, A::SetInactive, other),
                        entry(302, A::SetActive, target), entry(303, A::SetInactiveScript, nullptr)};
    handler->Trigger[3].Components = {script};

    MessageManagerScript::TutorialProgressionEvent();  // no tutorial: nothing
    EXPECT_TRUE(target->activeSelf());
    Tutorial(301);
    for (int state : {302, 303})  // a jump goes only to a state the tutorial has a step for
        TutorialManager::Get()->tutorialSteps.emplace_back().state =
            static_cast<TutorialManager::TutorialState>(state);
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(other->activeSelf()) << "a later entry for the same state is ignored";
    // A jump alone is not relied on to run the triggers; the test raises the progression event
    // itself after each one.
    TutorialManager::Get()->GoToState(static_cast<TutorialManager::TutorialState>(302), false);
    MessageManagerScript::TutorialProgressionEvent();
    EXPECT_TRUE(target->activeSelf());
    TutorialManager::Get()->GoToState(static_cast<TutorialManager::TutorialState>(303), false);
    MessageManagerScript::TutorialProgressionEvent();
    // The action disables the component and is checked on it, not on the object that carries it.
    EXPECT_FALSE(script->enabled());

    // Destroyed at once, not at the end of a frame, so the very next line can check that the
    // static list holds no subscriber.
    engine::Object::DestroyImmediate(handler->gameObject());
    EXPECT_EQ(MessageManagerScript::TutorialProgressionEventList.size(), 0u) << "unsubscribed when destroyed";
}

TEST_F(StateComponentsTest, DimmingReachesInactiveGraphicsAndUndimmingGivesFullAlpha) {
    auto* root = engine::GameObject::Create("Widget");
    auto* icon = root->AddComponent<engine::Image>();
    // An alpha of 0.3 shows that dimming sets a fixed 0.5 and does not scale: halving would give
    // 0.15. It also shows that undimming does not restore the starting value.
    icon->color = engine::Color(1, 0, 0, 0.3f);
    auto* hidden = Child(root, "Hidden");
    // The label's object is inactive, so a search that covered only active children would leave
    // its alpha unchanged.
    hidden->SetActive(false);
    auto* label = hidden->AddComponent<engine::Text>();
    auto* toggle = root->AddComponent<UIToggleActive>();
    toggle->ToggleActive(false);
    EXPECT_FLOAT_EQ(icon->color.a, 0.5f);
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    toggle->ToggleActive(true);
    EXPECT_EQ(icon->color, engine::Color(1, 0, 0, 1)) << "colour kept, alpha 1 even below the template's";
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
}

TEST_F(StateComponentsTest, TheBeatEnlargesOnceWhileItsIconIsShown) {
    auto* go = engine::GameObject::Create("Score");
    auto* icon = engine::GameObject::Create("Icon");
    auto* beat = go->AddComponent<AnimEffect>();
    beat->objectiveLockedIcon = icon;
    Frames(1);
    EXPECT_FLOAT_EQ(beat->initialScale, 1.3f);
    icon->SetActive(false);
    // The request is made while the icon is hidden and has to wait: nothing scales during the next
    // 60 frames, and the beat starts once the icon appears.
    beat->StartAnimation = true;
    Frames(60);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one()) << "idle while the icon is hidden";
    icon->SetActive(true);
    // Ping-pong of 1.3 t over 1.56 passes 1.3 once t passes 1 s (then falls back below it).
    while (engine::Time::time() < 1.9f) Frames(1);
    // At 1.9 s the wave itself would be back at 3.12 - 2.47 = 0.65, so a scale above 1.3 shows
    // that the enlarged size was kept when the beat ended.
    const float v = go->transform()->localScale().x;
    EXPECT_GT(v, 1.3f);
    EXPECT_LE(v, 1.3f * 1.2f);
    EXPECT_EQ(go->transform()->localScale().y, v);
    // The component clears its own flag, which is why the 60 frames that follow leave the scale
    // unchanged.
    EXPECT_FALSE(beat->StartAnimation);
    Frames(60);
    EXPECT_EQ(go->transform()->localScale().x, v) << "a single enlargement";
}

TEST_F(StateComponentsTest, TheSweepRisesFromMinToMaxThenFallsTowardsZero) {
    auto* go = engine::GameObject::Create("Weapon");
    auto* picture = Child(go, "Picture");
    // The renderer sits on a child, so the sweep has to collect materials from below its own
    // object.
    auto* renderer = picture->AddComponent<engine::MeshRenderer>();
    engine::Material material;
    renderer->SetSharedMaterials({&material});
    auto* sweep = go->AddComponent<WeaponScanline>();
    // The materials are gathered only once a frame has run; before that the list may not be read.
    Frames(1);
    ASSERT_EQ(sweep->mat.size(), 1u);
    EXPECT_EQ(sweep->mat[0]->GetFloat("_MaskOffset"), 0.0f);
    sweep->IntiateScanlineEffect();
    EXPECT_FLOAT_EQ(sweep->mat[0]->GetFloat("_MaskOffset"), 0.2f) << "the first step writes min";
    // Steps of 0.01 s make 50 frames half a second. Rising from 0.2 to 0.6 in one second gives 0.4
    // here and 0.6 after the next 50; falling from 0.6 to 0 in another second gives 0.3 at 1.5 s.
    Frames(50, 0.01);
    EXPECT_NEAR(sweep->m_value, 0.4f, 0.01f);
    Frames(50, 0.01);
    EXPECT_NEAR(sweep->m_value, 0.6f, 0.01f);
    Frames(50, 0.01);
    EXPECT_NEAR(sweep->m_value, 0.3f, 0.01f);
    // Runs to 2.1 s, past the end of the fall. The last value written is the one from the final
    // step before the end, so it stays just above 0.
    Frames(60, 0.01);
    EXPECT_GT(sweep->m_value, 0.0f) << "no final write of 0";
    EXPECT_LT(sweep->m_value, 0.01f);
    EXPECT_FLOAT_EQ(sweep->mat[0]->GetFloat("_MaskOffset"), sweep->m_value);
}

TEST_F(StateComponentsTest, TheAltitudeLabelNamesOnlyLowAndHighAltitude) {
    auto* label = engine::GameObject::Create("Alt")->AddComponent<engine::Text>();
    auto* alt = label->gameObject()->AddComponent<AltitudeIndicators>();
    alt->m_text = label;
    // A marker text tells "left alone" apart from "cleared": a vehicle type with no altitude of
    // its own must not touch the label.
    label->SetText("before");
    alt->Show(eVehicleType::ASSAULT);
    EXPECT_EQ(label->text(), "before");
    alt->Show(eVehicleType::LOWALITITUDE);
    // The expected texts are the keys themselves, as this test sets up no translations.
    EXPECT_EQ(label->text(), "key_lowaltitude");
    alt->Show(eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(label->text(), "key_highaltitude");
}

}  // namespace
