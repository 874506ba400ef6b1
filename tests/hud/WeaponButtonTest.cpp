/*
 * Checks how a weapon button turns the state of its weapon into pips, a heat bar, icons and
 * colours. WeaponActivated binds the weapon and lays out the bar from the two start images; later
 * updates read the clip, reload and heat fields straight from the weapon. Switch messages and the
 * weapon's reload lists change the colours, so a test sets fields or raises an event and then
 * looks at the images. The last test lays out the countermeasure bar, which gets its weapon by a
 * message instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/weapons/PlayerFLIRBarScript.h"
#include "hud/weapons/WeaponSelectButtonScript.h"
#include "menu/widgets/PanelEvent.h"
#include "missions/TutorialManager.h"
#include "store/WeaponGrpIconsManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

/// A weapon button whose first pip and backdrop stand at x = 10 under a row object.
class WeaponButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        button = GameObject::Create("WeaponButton")->AddComponent<WeaponSelectButtonScript>();
        auto* row = GameObject::Create("Row");
        button->m_AmmoSlicedStartBackDropRef = MakePip("Backdrop", row);
        button->m_AmmoSlicedStartRef = MakePip("Pip", row);
        weaponObject = GameObject::Create("Gun");
        weapon = weaponObject->AddComponent<WeaponScript>();
    }
    engine::Image* MakePip(const char* name, GameObject* parent) {
        auto* pip = GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        pip->transform()->SetParent(parent->transform());
        // The offsets in all three axes and the size of 50 by 20 are distinct, so a layout that
        // resets a position or takes the wrong dimension shows up.
        pip->transform()->SetLocalPosition(engine::Vector3(10, 4, 2));
        static_cast<engine::RectTransform*>(pip->transform())->SetSizeDelta(engine::Vector2(50, 20));
        return pip->AddComponent<engine::Image>();
    }
    static engine::Vector2 Size(const engine::Ref<engine::Image>& image) {
        return static_cast<engine::RectTransform*>(image->transform())->sizeDelta();
    }
    // One flag per pip in row order, taken from the object's active flag and not from whether its
    // image is enabled.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& pip : button->m_AmmoSlicedSpriteList) out.push_back(pip->gameObject()->activeSelf());
        return out;
    }
    WeaponSelectButtonScript* button = nullptr;
    GameObject* weaponObject = nullptr;
    WeaponScript* weapon = nullptr;
};

TEST_F(WeaponButtonTest, AClipOfFourLaysFourPipsAlongTheRow) {
    weapon->m_ClipSize = 4;
    weapon->m_currentClipAmmo = 4;
    button->WeaponActivated("Gun", weaponObject);
    ASSERT_EQ(button->m_AmmoSlicedSpriteList.size(), 4u);
    ASSERT_EQ(button->m_AmmoSlicedSpriteBackDropList.size(), 4u);
    // The index of the last loaded pip, so four shots give 3.
    EXPECT_EQ(button->m_AmmoIndex, 3);
    // The full width of 300 split by a clip of 4 gives steps of 75. Each pip is 74.5 wide, which
    // leaves a gap of 0.5. Positions count from the start pip's x = 10, so the last one stands at
    // 235.
    const float offsets[] = {0, 75, 150, 225};
    for (int i = 0; i < 4; ++i) {
        const auto& pip = button->m_AmmoSlicedSpriteList[i];
        EXPECT_FLOAT_EQ(Size(pip).x, 74.5f) << i;
        EXPECT_FLOAT_EQ(Size(pip).y, 20.0f) << i;
        EXPECT_FLOAT_EQ(pip->transform()->localPosition().x, 10 + offsets[i]) << i;
        EXPECT_FLOAT_EQ(pip->transform()->localPosition().y, 4) << i;
        EXPECT_FLOAT_EQ(button->m_AmmoSlicedSpriteBackDropList[i]->transform()->localPosition().x,
                        10 + offsets[i]);
    }
}

TEST_F(WeaponButtonTest, LoadedShotsShowAndAnOverTimeReloadGrowsTheNextPip) {
    weapon->m_ClipSize = 4;
    weapon->m_currentClipAmmo = 2;
    // Has no effect until m_ReloadOverTime is set, which is why the first update shows just the
    // two loaded pips.
    weapon->m_CurrentAmmoReloadPercent = 0.5f;
    button->WeaponActivated("Gun", weaponObject);
    button->Update();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    weapon->m_ReloadOverTime = true;
    button->Update();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
    // The pip after the two loaded ones has index 2 and grows with the reload: 0.5 of 74.5 is
    // 37.25. The loaded pips keep their full width.
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedSpriteList[2]).x, 74.5f * 0.5f);
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedSpriteList[1]).x, 74.5f);
}

TEST_F(WeaponButtonTest, AWeaponWithoutItsOwnPictureShowsItsClassIconAndThePanelEventTakesItsKey) {
    auto* panelObject = GameObject::Create("QM7_HUDMainMenuPanel");
    // The panel is never activated; the button uses it to reach the icon manager.
    panelObject->SetActive(false);
    auto* hud = panelObject->AddComponent<D_Panel_HUDMainMenu>();
    auto* icons = panelObject->AddComponent<WeaponGrpIconsManager>();
    // The sprites are owned here while the images get plain pointers, so this vector has to live
    // as long as the checks that use them.
    std::vector<std::unique_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(engine::Sprite::Create(engine::Rect(0, 0, 8, 8)));
        auto* image = GameObject::Create("ClassIcon")->AddComponent<engine::Image>();
        image->sprite = pictures.back().get();
        icons->m_arrWeaponClassIcon.emplace_back(image);
    }
    hud->m_refWeaponGrpIconsManager = icons;
    button->m_HUD = hud;
    button->m_SpriteWeapon = GameObject::Create("Picture")->AddComponent<engine::Image>();
    button->weaponType = GameObject::Create("Class")->AddComponent<engine::Text>();
    auto* event = button->gameObject()->AddComponent<PanelEvent>();
    event->messageString = "before";

    // Names no existing picture, which makes the button fall back to the icon of the weapon's
    // class.
    weapon->m_Silvete = "no_such_picture";
    weapon->m_WeaponType = "Rocket";
    button->WeaponActivated("Gun", weaponObject);
    EXPECT_EQ(event->messageString, "before") << "a button without a name text leaves its event alone";

    button->weaponName = GameObject::Create("Name")->AddComponent<engine::Text>();
    // The key says rocket in every pass while the type changes, so the icon can be seen to follow
    // m_WeaponType. The second value is the place in the icon array.
    for (const auto& [type, index] : {std::pair{"Rocket", 4}, {"AMR", 5}, {"Bomb", 1}, {"Missile", 0}}) {
        weapon->m_WeaponType = type;
        button->WeaponActivated("rocket_1_normal", weaponObject);
        EXPECT_EQ(button->m_SpriteWeapon->sprite, pictures[index].get()) << type;
    }
    EXPECT_EQ(event->messageString, "rocket_1_normal");
    button->WeaponActivated("", weaponObject);
    EXPECT_EQ(event->messageString, "") << "an empty key too";
}

TEST_F(WeaponButtonTest, AWeaponWithoutClipShowsAFullWidthHeatBarOrNothing) {
    // The weapon has no clip here, so a heat time above zero makes the start image serve as one
    // bar over the full 300.
    weapon->m_OverheatTime = 3;
    button->WeaponActivated("Cannon", weaponObject);
    EXPECT_EQ(button->m_ClipSize, 0);
    EXPECT_TRUE(button->m_AmmoSlicedStartRef->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedStartRef).x, 300.0f);
    // Binding the same weapon again with neither clip nor heat has to hide the images that the
    // first binding showed.
    weapon->m_OverheatTime = 0;
    button->WeaponActivated("Laser", weaponObject);
    EXPECT_FALSE(button->m_AmmoSlicedStartRef->gameObject()->activeSelf());
    EXPECT_FALSE(button->m_AmmoSlicedStartBackDropRef->gameObject()->activeSelf());
}

TEST_F(WeaponButtonTest, AReloadBlinksOffLineAndTheReloadRestoresOnLineWithTheSelectedFrame) {
    weapon->m_ClipSize = 2;
    weapon->m_currentClipAmmo = 2;
    button->m_SpriteActiveRef = GameObject::Create("Frame")->AddComponent<engine::Image>();
    button->WeaponActivated("Gun", weaponObject);
    // Selection goes by the weapon object, so the button must be bound before this message for its
    // frame to light up.
    MessageManagerScript::PlayerSwitchWeaponEvent(weaponObject);
    EXPECT_EQ(button->m_SpriteActiveRef->color, button->ActiveColor);
    weapon->WeaponStartReloadEventList.Raise(weaponObject);
    EXPECT_TRUE(button->m_Reloading);
    bool dipped = false;
    // 30 steps of 0.05 s make 1.5 s, longer than the blink period of about 1.26 s, so at least one
    // whole dip falls within the loop.
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.05);
        const auto c = button->m_AmmoSlicedSpriteList[0]->color;
        // The alpha is replaced by 1 before comparing, because it alone blinks while the rest of
        // the colour must stay at offLine.
        EXPECT_EQ(engine::Color(c.r, c.g, c.b, 1), button->offLine);
        dipped = dipped || c.a < 1.0f;
    }
    EXPECT_TRUE(dipped) << "the alpha dips once every 2 pi / 5 s";
    weapon->WeaponReloadedEventList.Raise(weaponObject);
    EXPECT_FALSE(button->m_Reloading);
    // The second pip is checked here, as the colour must return on the whole row and not just on
    // the pip watched in the loop.
    EXPECT_EQ(button->m_AmmoSlicedSpriteList[1]->color, button->onLine);
    EXPECT_EQ(button->m_SpriteActiveRef->color, button->ActiveColor) << "it is the current weapon";

    // A switch to an object this button is not bound to takes its frame back to the normal colour.
    auto* other = GameObject::Create("OtherGun");
    MessageManagerScript::PlayerSwitchWeaponEvent(other);
    EXPECT_EQ(button->m_SpriteActiveRef->color, button->NormalColor);
}

TEST_F(WeaponButtonTest, TheFirstSelectionWaitsHalfASecondAndTheTutorialReportIsSentOnce) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->m_currentState = TutorialManager::TAKEDOWN_AIRCRAFTS;
    button->m_SpriteLargeWeapon = GameObject::Create("Large")->AddComponent<engine::Text>();
    button->m_SpriteLargeWeapon->gameObject()->SetActive(false);
    button->WeaponActivated("Gun", weaponObject);
    MessageManagerScript::PlayerSwitchWeaponEvent(weaponObject);
    // The tutorial report goes out with the switch itself and does not wait for the delayed label.
    EXPECT_TRUE(button->m_tutorialWeaponSwitched);
    // 5 steps of 0.09 s reach 0.45 s, just short of the delay; the two further steps below reach
    // 0.63 s.
    Frames(5, 0.09);
    EXPECT_FALSE(button->m_SpriteLargeWeapon->gameObject()->activeSelf());
    Frames(2, 0.09);
    EXPECT_TRUE(button->m_SpriteLargeWeapon->gameObject()->activeSelf()) << "after 0.5 s";
    EXPECT_FALSE(button->firstRun);

    auto* second = GameObject::Create("Second")->AddComponent<WeaponSelectButtonScript>();
    // The tutorial is still in the same state, so the slot number is what keeps this button from
    // reporting.
    second->m_WeaponIndex = 1;
    auto* gun2 = GameObject::Create("Gun2");
    gun2->AddComponent<WeaponScript>();
    second->WeaponActivated("Gun2", gun2);
    MessageManagerScript::PlayerSwitchWeaponEvent(gun2);
    EXPECT_FALSE(second->m_tutorialWeaponSwitched) << "slot 0 only";
}

TEST_F(WeaponButtonTest, AHeatBarHidesWhenCoolAndShowsWithTheFirstHeat) {
    weapon->m_OverheatTime = 3;
    button->WeaponActivated("Gun", weaponObject);
    Frames(1);
    // Cool heat bars are hidden by disabling the image, not by deactivating the object as for a
    // weapon without heat.
    EXPECT_FALSE(button->m_AmmoSlicedStartRef->enabled());
    weapon->m_CurrentOverHeatPercent = 0.5f;
    Frames(1);
    EXPECT_TRUE(button->m_AmmoSlicedStartRef->enabled());
    // Half the heat gives half of the full width of 300.
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedStartRef).x, 150.0f);
}

TEST_F(WeaponButtonTest, TheCountermeasureBarLaysItsPipsAlongItsSlant) {
    // With a width of 200 and two pips the step is 100. At an angle of 0 it lies wholly along x.
    // At 0.5 radians the expected x is 100 * cos(0.5) squared, 77.0, and y is that times sin(0.5),
    // 36.9; a plain rotation would give 87.8 and 47.9 instead.
    for (const auto& [angle, x1, y1] : {std::tuple{0.0f, 100.0f, 0.0f}, {0.5f, 77.0f, 36.9f}}) {
        auto* o = GameObject::Create("FlareBar");
        // Activated once the fields and the start pip are set, so the bar does not start up with
        // them unset.
        o->SetActive(false);
        auto* bar = o->AddComponent<PlayerFLIRBarScript>();
        bar->m_WeaponIndex = -1;
        bar->m_MaskMoveDir = engine::Vector3(0, 0, angle);
        bar->ammoSize = 200;
        auto* row = GameObject::Create("Row");
        bar->m_AmmoSlicedStartRef = MakePip("FlarePip", row);
        // With the start pip at the origin, the second pip's position is the step itself.
        bar->m_AmmoSlicedStartRef->transform()->SetLocalPosition(engine::Vector3(0, 0, 2));
        o->SetActive(true);
        auto* flares = GameObject::Create("Flares");
        flares->AddComponent<WeaponScript>()->m_ClipSize = 2;
        MessageManagerScript::PlayerCountermeasureActivatedEvent(flares);
        ASSERT_EQ(bar->m_AmmoSlicedSpriteList.size(), 2u) << angle;
        const auto p = bar->m_AmmoSlicedSpriteList[1]->transform()->localPosition();
        EXPECT_NEAR(p.x, x1, 0.05) << angle;
        EXPECT_NEAR(p.y, y1, 0.05) << angle;
        // Unlike on the weapon buttons, the width is not fitted to the step: it stays at the 50
        // given by MakePip.
        EXPECT_FLOAT_EQ(Size(bar->m_AmmoSlicedSpriteList[1]).x, 50.0f) << "pips keep their size";
        // Removed at once, so that the message in the second pass does not also reach the first
        // bar.
        GameObject::DestroyImmediate(o);
    }
}

}  // namespace
