/*
 * Loads the campaign canvas from the shipped resources and gives each of its four weapon buttons a
 * key through WeaponActivated, then reads that key back from the panel event on the same object.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/weapons/WeaponScript.h"
#include "engine/content/Resources.h"
#include "hud/weapons/WeaponSelectButtonScript.h"
#include "menu/widgets/PanelEvent.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class ShippedWeaponButtonsTest : public testsupport::EngineTest {};

// Each weapon button of the campaign levels' HUD carries a panel event, which takes the key of the weapon
// mounted on that button.
TEST_F(ShippedWeaponButtonsTest, EachShippedWeaponButtonsPanelEventTakesItsWeaponsKey) {
    // The prefab path is looked up under this root, so it has to be set before the load.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* canvas =
        engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Levels/CampaignLevelCanvas"));
    ASSERT_NE(canvas, nullptr);
    // One gun serves all four buttons, since just the key differs between them.
    auto* gun = GameObject::Create("Gun");
    gun->AddComponent<WeaponScript>();
    for (int i = 0; i < 4; ++i) {
        const std::string path = "HudContainer/QM7_HUDMainMenuPanel/Weapon" + std::to_string(i);
        auto* t = canvas->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        auto* button = t->gameObject()->GetComponent<WeaponSelectButtonScript>();
        auto* event = t->gameObject()->GetComponent<PanelEvent>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_NE(event, nullptr) << path << " has no panel event";
        EXPECT_EQ(event->eventType, PanelEvent::Type::SendMessage);
        // A key per index keeps a value left by another button, or by the prefab, from passing as
        // this one's.
        const std::string key = "weapon_" + std::to_string(i);
        button->WeaponActivated(key, gun);
        EXPECT_EQ(event->messageString, key) << path;
    }
}

}  // namespace
