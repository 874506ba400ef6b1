/*
 * Covers small pieces of the program: splitting a name and value pair, the fixed values of the key
 * tables, and a test panel whose buttons act on the main camera. For the panel, one test records
 * the messages that arrive at the camera's object, and the other reads the render log to see which
 * effects drew. Both panel tests build the camera and its components first, then press the buttons
 * by calling the panel's methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/foundations/KeysForLocalization.h"
#include "core/foundations/Meta.h"
#include "core/foundations/Strings.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "rendering/GrayscaleEffect.h"
#include "rendering/NightVisionEffect.h"
#include "rendering/iGUICode_test_scene.h"
#include "support/EngineTest.h"

namespace smalltypestest {

class CameraWeapons : public engine::Behaviour {
public:
    std::vector<std::string> got;
    void Shoot() { got.push_back("Shoot"); }
    void ChangeWeapon(int slot) { got.push_back("ChangeWeapon" + std::to_string(slot)); }
    void ZoomIn() { got.push_back("ZoomIn"); }
};

}  // namespace smalltypestest

// Messages are sent by method name, so a method left out here could not be reached by the panel.
ENGINE_COMPONENT(smalltypestest::CameraWeapons) {
    type.Method("Shoot", &smalltypestest::CameraWeapons::Shoot)
        .Method("ChangeWeapon", &smalltypestest::CameraWeapons::ChangeWeapon)
        .Method("ZoomIn", &smalltypestest::CameraWeapons::ZoomIn);
}

namespace {

TEST(MetaTest, SplitsAtASingleEqualsSign) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    };
    // Both sides lose their outer spaces. No sign, or more than one, leaves both parts empty,
    // while an empty name before a single sign still keeps its value.
    for (const Case& c : {Case{"  speed = 12 ", "speed", "12"}, Case{"a=b=c", "", ""},
                          Case{"no sign", "", ""}, Case{"=x", "", "x"}}) {
        const Meta meta(c.text);
        EXPECT_EQ(meta.name, c.name) << c.text;
        EXPECT_EQ(meta.value, c.value) << c.text;
    }
    EXPECT_TRUE(Meta().name.empty());
}

TEST(KeyTablesTest, RenamedKeysKeepTheirTableValues) {
    // Compares characters, not addresses. Several constants differ from their values in letter
    // case, and the value is what a lookup uses, so neither may be changed to match the other.
    EXPECT_STREQ(KeysForLocalization::KEY_Version_No, "key_versionNo");
    EXPECT_STREQ(KeysForLocalization::KEY_MainBossName_Tier_3, "KEY_MainBossName_tier_3");
    EXPECT_STREQ(KeysForLocalization::key_Done, "key_done");
    EXPECT_STREQ(KeysForLocalization::key_done, "key_done");
    EXPECT_STREQ(KeysForLocalization::key_intel, "KEY_intel");
    EXPECT_STREQ(KeysForLocalization::key_LPN_ReturndayMsg5, "key_LPN_ReturndayMsg5");
    EXPECT_STREQ(KeysForLocalization::key_AssetBundle_error_3, "key_AssetBundle_error_3");
    EXPECT_STREQ(Strings::LA_MGDAMAGE_DESC, "key_consumable_aprounds_desc");
}

class TestScenePanelTest : public testsupport::EngineTest {};

TEST_F(TestScenePanelTest, ButtonsMessageTheMainCamerasObject) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    // The panel gets no reference to the camera, so the tag is what leads it there.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* weapons = cameraObject->AddComponent<smalltypestest::CameraWeapons>();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<iGUICode_test_scene>();
    panel->shoot();
    panel->weapon2();
    // The number is part of the recorded text: this button selects slot 3 and the one before it
    // slot 2.
    panel->machinegun();
    panel->zoomin();
    panel->zoomout();  // no receiver: ignored
    EXPECT_EQ(weapons->got, (std::vector<std::string>{"Shoot", "ChangeWeapon2", "ChangeWeapon3", "ZoomIn"}));
}

TEST_F(TestScenePanelTest, VisionButtonsSwitchTheCamerasGrayscaleAndNightVisionEffects) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    // The order of adding matters: the first check below expects the grey blit before the night
    // one.
    auto* grey = cameraObject->AddComponent<GrayscaleEffect>();
    auto* night = cameraObject->AddComponent<NightVisionEffect>();
    // The shader names serve as labels by which the log tells the two effects apart.
    grey->shader = engine::Shader::Find("Test/Grey");
    night->shader = engine::Shader::Find("Test/Night");
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<iGUICode_test_scene>();
    // The frame's blits through an effect material tell which effects drew.
    auto drawnShaders = [&] {
        // Emptied first, so the names come from the one frame that follows. Plain copies without a
        // material are skipped below.
        engine::Graphics::ClearLog();
        Frames(1);
        std::vector<std::string> names;
        for (const auto& c : engine::Graphics::commands())
            if (c.kind == engine::RenderCommand::Kind::Blit && c.material && c.material->shader())
                names.push_back(c.material->shader()->shaderName());
        return names;
    };
    // Both effects draw before a button is pressed, so each later absence is the button's doing.
    EXPECT_EQ(drawnShaders(), (std::vector<std::string>{"Test/Grey", "Test/Night"}));
    // Each vision button turns its own effect on and the other one off. The log is read as well as
    // the enabled flags, to show that a disabled effect really stops drawing.
    panel->IR();
    EXPECT_TRUE(grey->enabled());
    EXPECT_FALSE(night->enabled());
    EXPECT_EQ(drawnShaders(), (std::vector<std::string>{"Test/Grey"}));
    panel->NightVision();
    EXPECT_FALSE(grey->enabled());
    EXPECT_TRUE(night->enabled());
    EXPECT_EQ(drawnShaders(), (std::vector<std::string>{"Test/Night"}));
    // By name, as the panel's buttons call it.
    panel->gameObject()->SendMessage("none");
    EXPECT_FALSE(grey->enabled());
    EXPECT_FALSE(night->enabled());
    EXPECT_TRUE(drawnShaders().empty());
}

}  // namespace
