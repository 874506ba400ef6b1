/*
 * Checks how ColorManager turns colours into text and which palette colour it hands out. The hex
 * and tag tests pass colours of their own to static functions, so they set up no palette. The
 * consumable and scene tests first place a ColorManager component, because the static getters take
 * their values from that one instance. The last test follows the instance through a scene change.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "menu/widgets/ColorManager.h"
#include "support/EngineTest.h"

namespace {

using Consumable = TypeInfoScript::ConsumableType;

class ColorPaletteTest : public testsupport::EngineTest {};

TEST_F(ColorPaletteTest, ChannelsAreTruncatedToTwoUpperCaseHexDigits) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    // Each channel is scaled by 255 and cut, not rounded, in the order red, green, blue, alpha:
    // 0.1 gives 25.5, then 25, written 19. NaN needs its own case because converting it to an
    // integer is undefined in C++; here it must come out as 00.
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f, 1.0f}, "#FFFFFFFF"},
        {{1.0f, 0.5f, 0.0f, 1.0f}, "#FF7F00FF"},    // 127.5 truncates to 127
        {{0.999f, 0.0f, 0.0f, 0.0f}, "#FE000000"},  // 254.7 truncates to 254
        {{0.1f, 0.2f, 0.3f, 0.4f}, "#19334C66"},    // 25.5, 51, 76.5, 102
        {{-0.2f, 1.5f, 2.0f, -1.0f}, "#00FFFF00"},  // out of range: held to one byte
        {{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 1.0f}, "#000000FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(ColorManager::ColorToHex(c.color), c.hex);
    }
}

TEST_F(ColorPaletteTest, SetColorWrapsTheTextInATag) {
    EXPECT_EQ(ColorManager::SetColor(engine::Color(1.0f, 0.5f, 0.0f, 1.0f), "12"),
              "<color=#FF7F00FF>12</color>");
    EXPECT_EQ(ColorManager::SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f), ""), "<color=#000000FF></color>");
    EXPECT_EQ(ColorManager::SetColor(std::string("red"), "x"), "<color=red>x</color>")
        << "a text colour as given";
}

TEST_F(ColorPaletteTest, ConsumablesGetTheBrownOrTheYellowPairOfTheScenePalette) {
    auto* palette = engine::GameObject::Create("Palette")->AddComponent<ColorManager>();
    // The four red values differ, so reading r alone tells which palette field a getter returned.
    palette->Brown_Color = {0.1f, 0.0f, 0.0f, 1.0f};
    palette->Dark_brown_color = {0.2f, 0.0f, 0.0f, 1.0f};
    palette->m_consumableYellow = {0.3f, 0.0f, 0.0f, 1.0f};
    palette->m_consumableActiveYellow = {0.4f, 0.0f, 0.0f, 1.0f};
    struct Case {
        Consumable type;
        bool boost;
    };
    // True expects the brown pair, 0.1 from the plain getter and 0.2 from the active one. False
    // expects the yellow pair, 0.3 and 0.4, and NONE falls there too.
    for (const auto& [type, boost] :
         {Case{Consumable::LA_ROCKETDAMAGE, true}, Case{Consumable::LA_MGDAMAGE, true},
          Case{Consumable::LA_MISSILESTRIKE, false}, Case{Consumable::HA_MISSILEDAMAGE, true},
          Case{Consumable::HA_RAPIDCANNON, true}, Case{Consumable::HA_AIRSTRIKE, false},
          Case{Consumable::NONE, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FLOAT_EQ(ColorManager::GetColorForConusmableType(type).r, boost ? 0.1f : 0.3f);
        EXPECT_FLOAT_EQ(ColorManager::GetColorForActiveConusmableType(type).r, boost ? 0.2f : 0.4f);
    }
}

TEST_F(ColorPaletteTest, ThePaletteIsOneInstanceKeptAcrossScenes) {
    WriteContent("scenes/A.json", R"({"objects":[{"name":"Palette","components":[
        {"type":"ColorManager","Green_Color":[0.0,0.5,0.0,1.0]}]}]})");
    WriteContent("scenes/B.json",
                 R"({"objects":[{"name":"Palette","components":[{"type":"ColorManager"}]}]})");
    engine::SceneManager::LoadScene("A");
    Frames(1);
    auto* first = ColorManager::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ColorManager::ColorToHex(ColorManager::GreenColor()), "#007F00FF") << "the scene's value";
    engine::SceneManager::LoadScene("B");
    Frames(2);
    EXPECT_EQ(ColorManager::Get(), first) << "the second palette is removed";
    EXPECT_TRUE(Logged("Appears to be two instances of ColorManager"));
    int palettes = 0;
    // The instance pointer alone would not reveal a leftover second component, so the objects are
    // counted as well.
    for (auto* o : engine::GameObject::AllInScenes(true)) palettes += o->GetComponent<ColorManager>() ? 1 : 0;
    EXPECT_EQ(palettes, 1);
}

}  // namespace
