/*
 * Tests two views of the store's 3D display: the turntable that slows and zooms under finger
 * pressure, and the full-screen weapon page. OrbitTest builds a tagged anchor and camera, and its
 * tests add the HUD's fire button and raise pressure values on its event, which the turntable
 * subscribes to during a frame. FullScreenTest places one weapon in the warehouse, selects it
 * through the UI manager and activates the view, which fills its texts on becoming active.
 */
#include "StoreScreensTest.h"
#include "arsenal/WeaponData.h"
#include "engine/math/Random.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "menu/input/ForceTouchHandler.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/InformationPanel.h"
#include "store/FullScreenController.h"
#include "store/ObjectRotateScript.h"

namespace {

using storetest::StoreScreensTest;

/// An orbit anchor, the main camera at 60 degrees and, when asked, the HUD's fire button with pressure
/// listening on.
class OrbitTest : public StoreScreensTest {
protected:
    void SetUp() override {
        StoreScreensTest::SetUp();
        ForceTouchHandler::m_canForceTouch = true;
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        anchor = engine::GameObject::Create("HovrenAnchor");
        // The tag decides whether the component listens for pressure; one on an object without the
        // tag turns but never registers.
        anchor->SetTag("HovrenAnchor");
        orbit = anchor->AddComponent<ObjectRotateScript>();
        orbit->SetOrbitSpeed(2.0f);
    }
    void TearDown() override {
        // Both flags are static and survive the scene, so a test that ends in mid-press or with
        // pressure disallowed would affect the next one.
        ForceTouchHandler::m_canForceTouch = true;
        ObjectRotateScript::m_isZoominIn = false;
        StoreScreensTest::TearDown();
    }
    // Left out of SetUp so that a test can look at the turntable before there is a HUD. At least
    // one frame has to run after this call before pressure raised on the returned handler has an
    // effect.
    ForceTouchHandler* Hud() {
        auto* panel = engine::GameObject::Create("QM7_HUDMainMenuPanel");
        auto* hud = panel->AddComponent<D_Panel_HUDMainMenu>();
        auto* fire = engine::GameObject::Create("Fire");
        fire->transform()->SetParent(panel->transform(), false);
        auto* pressure = fire->AddComponent<ForceTouchHandler>();
        pressure->m_forceTouchEnabled = true;
        hud->m_FireButton = fire;
        return pressure;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* anchor = nullptr;
    ObjectRotateScript* orbit = nullptr;
};

TEST_F(OrbitTest, APressSlowsTheOrbitAndNarrowsTheView) {
    auto* pressure = Hud();
    Frames(1);
    ASSERT_TRUE(orbit->m_isReg);
    // Speed is 2 times (1 - fraction), and the target view is the starting view less 40 % of it
    // times the fraction. At 0.5 that is speed 1 and 60 - 24 * 0.5 = 48 degrees.
    struct Case {
        float fraction, speed, target;
    } cases[] = {{0.5f, 1.0f, 48.0f}, {1.0f, 0.0f, 36.0f}, {0.25f, 1.5f, 54.0f}};
    // The presses follow each other without a release, so all three targets count from the same 60
    // degrees and not from the previous target.
    for (const auto& c : cases) {
        pressure->m_pressureTouchPerEvent.Raise(c.fraction);
        EXPECT_FLOAT_EQ(orbit->OrbitSpeed(), c.speed) << c.fraction;
        EXPECT_FLOAT_EQ(orbit->m_finalFov, c.target)
            << "measured from the press's first view, " << c.fraction;
        EXPECT_TRUE(ObjectRotateScript::m_isZoominIn);
    }
    Frames(30);
    EXPECT_LT(camera->fieldOfView(), 60.0f);
    // The last press aimed at 54 degrees, and the camera moves there over several frames without
    // going past it; the small margin allows for float error.
    EXPECT_GT(camera->fieldOfView(), 54.0f - 1e-3f);

    pressure->m_pressureTouchPerEvent.Raise(0.0f);
    EXPECT_FLOAT_EQ(orbit->OrbitSpeed(), 2.0f) << "released: full speed";
    EXPECT_FALSE(ObjectRotateScript::m_isZoominIn);
    // -1 marks that no starting view is held, which makes the next press take a new one.
    EXPECT_FLOAT_EQ(orbit->m_zoomDiff, -1.0f);
    // The next press measures the view afresh.
    const float now = camera->fieldOfView();
    pressure->m_pressureTouchPerEvent.Raise(0.5f);
    // No frame runs after the release, so the camera is still partly zoomed in. The new target is
    // a fifth below that view: from 55 degrees it would be 44.
    EXPECT_FLOAT_EQ(orbit->m_finalFov, now - 0.4f * now * 0.5f);
}

TEST_F(OrbitTest, DisallowedPressuresNeitherSlowNorZoom) {
    auto* pressure = Hud();
    Frames(1);
    // Pressure is forbidden only after the frame in which the turntable registers, so the flag has
    // to be checked for each pressure and not just at registration.
    ForceTouchHandler::m_canForceTouch = false;
    pressure->m_pressureTouchPerEvent.Raise(0.5f);
    EXPECT_FLOAT_EQ(orbit->OrbitSpeed(), 2.0f);
    EXPECT_FALSE(ObjectRotateScript::m_isZoominIn);
}

TEST_F(OrbitTest, RegistrationWaitsForTheHudAndTheTag) {
    // Without a HUD there is nothing to subscribe to, and the turntable must get through these
    // frames unregistered.
    Frames(2);
    EXPECT_FALSE(orbit->m_isReg);
    auto* other = engine::GameObject::Create("Turntable")->AddComponent<ObjectRotateScript>();
    auto* pressure = Hud();
    Frames(1);
    EXPECT_TRUE(orbit->m_isReg) << "retried every frame";
    EXPECT_FALSE(other->m_isReg) << "not the anchor";
    // One subscriber, although two turntables exist: the untagged one must not have joined.
    EXPECT_EQ(pressure->m_pressureTouchPerEvent.size(), 1u);
    // Runs the removal at once, without waiting for the end of a frame. anchor and orbit point to
    // destroyed objects from here on.
    engine::Object::DestroyImmediate(anchor);
    EXPECT_EQ(pressure->m_pressureTouchPerEvent.size(), 0u) << "unregistered when destroyed";
}

TEST_F(OrbitTest, TheAnchorTurnsAtRateTimesSpeedFromASeededHeading) {
    orbit->m_RotateRate = {0.0f, 30.0f, 0.0f};
    // The component starts at a random heading, so it is set to zero before the turn is measured.
    anchor->transform()->SetLocalRotation(engine::Quaternion::identity());
    // 30 degrees per second for 0.5 s at speed 2 makes 30 degrees.
    orbit->ApplyRotation(0.5f);
    EXPECT_NEAR(anchor->transform()->localEulerAngles().y, 30.0f, 1e-3f);

    std::vector<float> headings;
    for (int run = 0; run < 2; ++run) {
        // Seeded again before each component is added, because the heading is drawn at that
        // moment. The same seed must give the same heading both times.
        engine::Random::InitState(7);
        auto* a = engine::GameObject::Create("A")->AddComponent<ObjectRotateScript>();
        headings.push_back(a->transform()->localEulerAngles().y);
        EXPECT_GE(headings.back(), 0.0f);
        EXPECT_LE(headings.back(), 358.0f + 1e-3f);
    }
    EXPECT_FLOAT_EQ(headings[0], headings[1]) << "the engine's seeded random";
}

class FullScreenTest : public StoreScreensTest {
protected:
    void SetUp() override {
        StoreScreensTest::SetUp();
        auto weapon = std::make_shared<WeaponData>();
        weapon->m_key = "cannon_1";
        weapon->m_name = "name_cannon_1";
        weapon->m_weaponDesc = "desc_cannon_1";
        weapon->m_threatRating = 120;
        weapon->m_myType = TypeInfoScript::WeaponGroup::Cannon;
        warehouse.m_weaponDataManager.m_allMiscWeapons = {weapon};
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        auto* go = engine::GameObject::Create("WeaponFullScreen");
        // Inactive before the controller is added, so the view does not try to fill itself until
        // its fields are wired and a test has chosen a weapon.
        go->SetActive(false);
        view = go->AddComponent<FullScreenController>();
        view->m_uiManagerRef = ui;
        view->m_desc = engine::GameObject::Create("Desc")->AddComponent<engine::Text>();
        auto* info = engine::GameObject::Create("Info");
        for (const char* name : {"Altitude", "Title", "Name", "Power"}) {
            auto* control = engine::GameObject::Create(name);
            control->transform()->SetParent(info->transform(), false);
            control->AddComponent<engine::Text>();
        }
        // GetControl looks controls up by name, so the children carry the names the view asks for,
        // and each of them is entered in the panel's list below.
        view->iPanel = info->AddComponent<InformationPanel>();
        for (int i = 0; i < info->transform()->childCount(); ++i)
            view->iPanel->graphics.emplace_back(info->transform()->GetChild(i)->gameObject());
    }
    std::string Panel(const std::string& name) {
        return view->iPanel->GetControl<engine::Text>(name)->text();
    }
    UIManager* ui = nullptr;
    FullScreenController* view = nullptr;
};

TEST_F(FullScreenTest, AWeaponNotOwnedShowsItsCataloguePowerOverItsFullyUpgradedPower) {
    ui->m_selectedKey = "cannon_1";
    ui->m_WeaponGrpSelected = TypeInfoScript::WeaponGroup::Cannon;
    // The key and the weapon group are set first, because the view reads the selection as it
    // becomes active.
    view->gameObject()->SetActive(true);
    ASSERT_TRUE(view->m_selectedWeapon);
    EXPECT_EQ(view->m_desc->text(), "desc_cannon_1");
    EXPECT_EQ(Panel("Altitude"), "HIGH ALTITUDE");
    EXPECT_EQ(Panel("Title"), "WEAPONS > CANNON");
    EXPECT_EQ(Panel("Name"), "name_cannon_1");
    // The first number is the 120 from the catalogue record; the second is asked from the weapon,
    // so the test does not depend on the upgrade formula.
    EXPECT_EQ(Panel("Power"), "POWER <color=#FFFFFFFF>120</color>/" +
                                  std::to_string(view->m_selectedWeapon->GetTotalThreatRatingForWeapon()));

    // Switched off first, since activating a view that is already active would not make it read
    // the new selection.
    view->gameObject()->SetActive(false);
    ui->m_selectedKey = "not_in_the_catalogue";
    ui->m_WeaponGrpSelected = TypeInfoScript::WeaponGroup::Machinegun;
    // The old weapon is removed by hand, so an empty field afterwards means that the unknown key
    // put nothing in its place.
    view->m_selectedWeapon.reset();
    view->gameObject()->SetActive(true);
    EXPECT_FALSE(view->m_selectedWeapon) << "the view stays empty";
}

}  // namespace
