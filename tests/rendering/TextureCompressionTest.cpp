/*
 * Checks that loading a PNG into a texture created with a compressed format leaves it as RGBA32,
 * and that it can be compressed afterwards.
 */
#include <gtest/gtest.h>

#include "engine/rendering/Texture2D.h"

namespace {

TEST(TextureCompressionTest, DecodingIntoACompressedFormatGivesPlainColoursThenCompresses) {
    engine::Texture2D source(2, 1);
    source.SetPixel(1, 0, engine::Color::red());
    auto png = source.EncodeToPNG();

    // Starts at 0 by 0; the size comes from the PNG.
    engine::Texture2D tex(0, 0, engine::TextureFormat::ASTC_12x12, false);
    EXPECT_EQ(tex.format(), engine::TextureFormat::ASTC_12x12);
    ASSERT_TRUE(tex.LoadImage(png));
    EXPECT_EQ(tex.format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(tex.width(), 2);
    EXPECT_FALSE(tex.isCompressed());
    tex.Compress(true);
    EXPECT_TRUE(tex.isCompressed());
    EXPECT_EQ(tex.GetPixel(1, 0), engine::Color::red());
}

}  // namespace
