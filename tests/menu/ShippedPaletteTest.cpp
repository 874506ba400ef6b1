#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/PipController.h"
#include "support/EngineTest.h"

namespace {

/// The colour the start-up scene's palette gives `field`, read from the scene file itself.
engine::Color ShippedColour(const std::string& field) {
    std::ifstream in(std::string(HOVREN_ASSETS_DIR) + "/scenes/bootstrap.json");
    const auto scene = nlohmann::json::parse(in);
    for (const auto& object : scene["objects"])
        for (const auto& c : object.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "ColorManager") {
                const auto& v = c.at(field);
                return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
            }
    ADD_FAILURE() << "the start-up scene holds no palette";
    return {};
}

bool Same(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class ShippedPaletteTest : public testsupport::EngineTest {};

// The game starts with the scene's palette, which stays across scene loads: the page dots of a screen made
// after the menu has loaded take the scene's green, not the built-in one.
TEST_F(ShippedPaletteTest, TheStartUpScenesPaletteColoursTheWidgetsOfLaterScenes) {
    const auto green = ShippedColour("Green_Color"), white = ShippedColour("White_Color");
    ASSERT_FALSE(Same(green, ColorManager::Defaults::Green)) << "the check could not tell the two apart";
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("bootstrap", engine::LoadSceneMode::Single));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("loading", engine::LoadSceneMode::Single));
    ASSERT_NE(ColorManager::Get(), nullptr) << "the palette survives the scene change";

    auto* dot = engine::GameObject::Create("Dot", engine::TypeInfo::Of<engine::RectTransform>());
    dot->AddComponent<engine::Image>();
    auto* pips = engine::GameObject::Create("Pips", engine::TypeInfo::Of<engine::RectTransform>())
                     ->AddComponent<PipController>();
    pips->m_pip = dot;
    pips->SetUpPips(2);
    pips->SetCurrentIndex(1);
    EXPECT_TRUE(Same((*pips->m_pips)[1]->GetComponent<engine::Image>()->color, green));
    EXPECT_TRUE(Same((*pips->m_pips)[0]->GetComponent<engine::Image>()->color, white));
    // Rich text takes the scene's colour too: 0.3 x 255 truncates to 0x4C.
    EXPECT_EQ(ColorManager::SetColor(ColorManager::GreenColor(), "5"), "<color=#4CD83FFF>5</color>");
}

}  // namespace
