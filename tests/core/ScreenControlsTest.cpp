/*
 * Passes live, null, empty and destroyed targets to the control helpers, as raw pointers and as
 * Refs. A live target's text or active state must change, and the others must be passed over
 * without a crash.
 */
#include <gtest/gtest.h>

#include "core/foundations/ScreenControls.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Text;

class ScreenControlsTest : public testsupport::EngineTest {};

// A screen whose template lacks a control, or whose control was destroyed with its object, must go on.
TEST_F(ScreenControlsTest, WritesAndShowsOnlyLiveControls) {
    Text* label = GameObject::Create("Label")->AddComponent<Text>();
    Ref<Text> held(label);
    Ref<GameObject> object(label->gameObject());

    controls::Write(held, "12");
    controls::Show(object, false);
    EXPECT_EQ(label->text(), "12");
    EXPECT_FALSE(label->gameObject()->activeSelf());

    controls::Show(held, true);
    EXPECT_TRUE(label->gameObject()->activeSelf()) << "a held component shows its object";
    controls::Show(label, false);
    EXPECT_FALSE(label->gameObject()->activeSelf());

    controls::Write(nullptr, "x");
    controls::Show(nullptr, true);
    controls::Write(Ref<Text>(), "x");

    // The object dies at once, so held and object both refer to something gone. The three calls
    // below pass simply by returning.
    Object::DestroyImmediate(label->gameObject());
    ASSERT_FALSE(held) << "a destroyed control reads as absent";
    controls::Write(held, "34");
    controls::Show(object, true);
    controls::Show(held, true);
}

}  // namespace
