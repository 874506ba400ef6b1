#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/foundations/KeysForLocalization.h"
#include "core/foundations/Meta.h"
#include "core/foundations/Strings.h"
#include "core/foundations/iGUICode_test_scene.h"
#include "engine/rendering/Camera.h"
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
    for (const Case& c : {Case{"  speed = 12 ", "speed", "12"}, Case{"a=b=c", "", ""},
                          Case{"no sign", "", ""}, Case{"=x", "", "x"}}) {
        const Meta meta(c.text);
        EXPECT_EQ(meta.name, c.name) << c.text;
        EXPECT_EQ(meta.value, c.value) << c.text;
    }
    EXPECT_TRUE(Meta().name.empty());
}

TEST(KeyTablesTest, RenamedKeysKeepTheirTableValues) {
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
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* weapons = cameraObject->AddComponent<smalltypestest::CameraWeapons>();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<iGUICode_test_scene>();
    panel->shoot();
    panel->weapon2();
    panel->machinegun();
    panel->zoomin();
    panel->zoomout();  // no receiver: ignored
    EXPECT_EQ(weapons->got, (std::vector<std::string>{"Shoot", "ChangeWeapon2", "ChangeWeapon3", "ZoomIn"}));
}

}  // namespace
