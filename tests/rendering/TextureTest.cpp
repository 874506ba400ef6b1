/*
 * Checks that a texture's pixels survive a round trip through PNG, and that wrong sizes, outside
 * coordinates and undecodable data leave the picture as it was.
 */
#include <gtest/gtest.h>

#include "engine/rendering/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class TextureTest : public testsupport::EngineTest {};

TEST_F(TextureTest, PixelsWrittenComeBackThroughPngEncoding) {
    Texture2D tex(3, 2);
    // Includes a white pixel with alpha 0, whose colour would be lost if encoding multiplied
    // colour by alpha.
    std::vector<Color32> px = {
        {255, 0, 0, 255}, {0, 255, 0, 255},   {0, 0, 255, 255},
        {10, 20, 30, 40}, {255, 255, 255, 0}, {1, 2, 3, 4},
    };
    tex.SetPixels32(px);
    tex.Apply();
    auto png = tex.EncodeToPNG();
    // A PNG opens with an eight-byte signature that holds the letters PNG from index 1.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), px);  // rows keep their bottom-up order
}

TEST_F(TextureTest, BadSizesAndDataAreRefusedWithoutChangingThePicture) {
    Texture2D tex(2, 2);
    tex.SetPixel(1, 1, Color::red());
    // Three colours for four pixels: the whole call is refused and logged.
    tex.SetPixels(std::vector<Color>(3, Color::black()));
    EXPECT_TRUE(Logged("SetPixels"));
    EXPECT_EQ(Color32(tex.GetPixel(1, 1)), Color32(Color::red()));
    tex.SetPixel(5, 5, Color::black());                             // outside: ignored
    EXPECT_EQ(Color32(tex.GetPixel(9, 9)), Color32(Color::red()));  // reads clamp to the edge
    EXPECT_FALSE(tex.LoadImage({1, 2, 3}));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

}  // namespace
