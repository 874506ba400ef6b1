/*
 * Checks that a game object gets its RectTransform from the type given to Create or from scene
 * JSON, and that colours, an enum number and a sprite reference in that JSON reach its components.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class UiContentTest : public testsupport::EngineTest {};

TEST_F(UiContentTest, ObjectsTakeARectTransformFromCodeOrContentWithColoursAndSprites) {
    auto* go = GameObject::Create("Panel", TypeInfo::Of<RectTransform>());
    EXPECT_NE(dynamic_cast<RectTransform*>(go->transform()), nullptr);
    // A non-transform type is logged and still yields an object, just without a RectTransform.
    auto* plain = GameObject::Create("Odd", TypeInfo::Of<Image>());
    EXPECT_EQ(dynamic_cast<RectTransform*>(plain->transform()), nullptr);
    EXPECT_TRUE(Logged("is not a transform type"));

    // The scene names this sprite as "Sprites/Star", without the Resources folder or the
    // extension.
    WriteContent("Resources/Sprites/Star.json", R"({"type": "Sprite", "rect": [0, 0, 64, 32]})");
    WriteContent("scenes/build.json", R"({"scenes": ["hud"]})");
    WriteContent("scenes/hud.json", R"({"name": "hud", "objects": [
        {"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [10, 10]}, "components": [
            {"type": "Text", "text": "Ready", "color": "#FF000080", "fontSize": 20},
            {"type": "Image", "color": [0, 1, 0], "sprite": {"asset": "Sprites/Star"}, "imageType": 3, "fillAmount": 0.25}]}
    ]})");
    SceneManager::LoadScene("hud");
    auto* label = GameObject::Find("Label");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<Text>();
    EXPECT_EQ(text->text(), "Ready");
    // The last hex pair is alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(text->color.a, 128.0f / 255.0f, 1e-3);
    EXPECT_EQ(text->color.r, 1.0f);
    auto* image = label->GetComponent<Image>();
    // Three array elements leave alpha at 1.
    EXPECT_EQ(image->color, Color(0, 1, 0, 1));
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    ASSERT_TRUE(image->sprite);
    // Replaces the scene's 10 x 10 sizeDelta with the sprite rect's 64 x 32.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
}

}  // namespace
