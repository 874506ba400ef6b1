/*
 * Places units before a fixed camera and reads back what their markers show. A UIUnitScript makes
 * its marker from a template on activation, then each frame turns the unit's position into a
 * canvas position and an on-screen state; it also hands on damage, locks and sniper messages. The
 * UIUnitIdentScript on the marker turns these into sprites, chevrons, bars and alpha. The tests
 * move the unit or set a flag, run frames and compare, except for the fade test, which works on
 * markers without a binding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/weapons/LockedByWeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "hud/markers/UIUnitScript.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/MissionManagerScript.h"
#include "support/EngineTest.h"
#include "support/OrthographicStage.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;
using MM = MessageManagerScript;

/// An orthographic main camera at the origin looking along +z whose view is 16 by 8 units, a 1024 by 512
/// canvas, and an enemy unit whose marker template has one team entry for the enemy layer.
class UnitMarkerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The flag is static and the lock test clears it, so it is set both before and after each
        // test to keep one test from affecting another.
        D_Panel_HUDMainMenu::CanFireWeapon = true;
        // A view 16 units wide on a canvas of 1024 gives 64 pixels per world unit, measured from
        // the centre. The pixel values in the tests rest on this factor.
        testsupport::MakeOrthographicStage();
        markerTemplate = MakeTemplate("EnemyMarker");
    }
    void TearDown() override {
        D_Panel_HUDMainMenu::CanFireWeapon = true;
        testsupport::EngineTest::TearDown();
    }
    static Image* AddImage(GameObject* parent, const std::string& name) {
        auto* o = GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        o->transform()->SetParent(parent->transform());
        return o->AddComponent<Image>();
    }
    static GameObject* AddChild(GameObject* parent, const std::string& name) {
        auto* o = GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        o->transform()->SetParent(parent->transform());
        return o;
    }
    GameObject* MakeTemplate(const std::string& name) {
        auto* root = GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        auto* ident = root->AddComponent<UIUnitIdentScript>();
        UIUnitIdentScript::TeamInfo team;
        // m_Layer is a bit mask while SetLayer takes an index, so layer 16 has to be written as 1
        // << 16 to match the units.
        team.m_Layer = 1 << 16;
        team.m_SpriteRef = AddImage(root, "Team");
        team.m_SpriteRef->color = engine::Color(1, 0, 0, 1);
        // The four chevrons are children of this object. Turning it off hides them together, and
        // while it is on their own active flags tell which edge was passed.
        team.m_OffScreenSpriteRef = AddChild(root, "OffScreen");
        team.m_OffScreenSpriteRef->AddComponent<engine::CanvasGroup>();
        team.m_OffScreenSpriteRefLeft = AddChild(team.m_OffScreenSpriteRef.get(), "Left");
        team.m_OffScreenSpriteRefRight = AddChild(team.m_OffScreenSpriteRef.get(), "Right");
        team.m_OffScreenSpriteRefTop = AddChild(team.m_OffScreenSpriteRef.get(), "Top");
        team.m_OffScreenSpriteRefBottom = AddChild(team.m_OffScreenSpriteRef.get(), "Bottom");
        // The list takes a copy of team, so a reference set on the local after this line would not
        // reach the marker.
        ident->m_TeamInfoList.push_back(team);
        ident->m_HealthBarSprite = AddImage(root, "Health");
        // A default width other than 1 shows that the bar is scaled relative to it: a health of
        // 0.6 must give 1.2 and not 0.6.
        ident->m_HealthBarSprite->transform()->SetLocalScale(Vector3(2, 1, 1));
        ident->m_HealthBarBackSprite = AddImage(root, "HealthBack");
        ident->m_DamageBarSprite = AddImage(root, "Damage");
        ident->m_LockSprite = AddImage(root, "Lock");
        return root;
    }
    // The binding makes its marker as the unit is activated, so layer, position and template are
    // set first. The lock member is overwritten on each call and refers to the latest unit.
    UIUnitScript* MakeUnit(const Vector3& position, GameObject* markerTemplate, int layer = 16) {
        auto* unit = GameObject::Create("Tank");
        unit->SetActive(false);
        unit->SetLayer(layer);
        unit->transform()->SetPosition(position);
        lock = unit->AddComponent<LockedByWeaponScript>();
        auto* binding = unit->AddComponent<UIUnitScript>();
        binding->m_IdentMarkerTemplate = markerTemplate;
        unit->SetActive(true);
        return binding;
    }
    // The cast holds because MakeTemplate creates the marker's root with a RectTransform. The
    // result is in pixels from the canvas centre.
    static Vector2 Anchored(const UIUnitScript* b) {
        return static_cast<engine::RectTransform*>(b->m_IdentMarkerRef.get())->anchoredPosition();
    }

    GameObject* markerTemplate = nullptr;
    LockedByWeaponScript* lock = nullptr;
};

TEST_F(UnitMarkerTest, AUnitExactlyAtTheScreenEdgeIsOffScreenAndItsIndicatorSitsClampedWithItsChevron) {
    auto* binding = MakeUnit(Vector3(8, 0, 20), markerTemplate);  // viewport x = 1: |x| = W/2
    ASSERT_TRUE(binding->m_IdentMarker);
    // Entry 0 is the one whose mask holds the unit's layer.
    EXPECT_EQ(binding->m_IdentMarker->m_CurrentTeamInfo, 0);
    Frames(1);
    // A reference and not a copy, so the checks after the move read the new state.
    const auto& team = binding->m_IdentMarker->m_TeamInfoList[0];
    EXPECT_FALSE(binding->m_OnScreen);
    EXPECT_FALSE(binding->m_IdentMarker->m_OnScreen);
    EXPECT_TRUE(team.m_OffScreenSpriteRef->activeSelf());
    EXPECT_TRUE(team.m_OffScreenSpriteRefRight->activeSelf());
    EXPECT_FALSE(team.m_OffScreenSpriteRefLeft->activeSelf());
    EXPECT_FALSE(team.m_SpriteRef->gameObject()->activeSelf());
    // The unit projects to x = 512, and the indicator is pulled in to 0.975 of the half width,
    // 499.2.
    EXPECT_FLOAT_EQ(Anchored(binding).x, 0.975f * 512);

    binding->transform()->SetPosition(Vector3(-4, 2, 20));  // (-256, 128): inside
    Frames(1);
    EXPECT_TRUE(binding->m_OnScreen);
    EXPECT_TRUE(team.m_SpriteRef->gameObject()->activeSelf());
    EXPECT_FALSE(team.m_OffScreenSpriteRef->activeSelf());
    EXPECT_EQ(Anchored(binding), Vector2(-256, 128));
    EXPECT_GT(team.m_SpriteRef->transform()->localScale().x, 1.0f) << "popped on coming on screen";
}

TEST_F(UnitMarkerTest, PastACornerTheSideChevronShowsAloneFrameAfterFrameAndAnEdgeAloneShowsItsOwn) {
    auto* binding = MakeUnit(Vector3(0, 0, 20), markerTemplate);
    Frames(1);
    // Starting on screen makes the first case a real change from on screen to off screen.
    ASSERT_TRUE(binding->m_OnScreen);
    const auto& team = binding->m_IdentMarker->m_TeamInfoList[0];
    struct Case {
        Vector3 at;
        const char* shown;  // the one chevron left active
    };
    // x = 8 and y = 4 lie on the edges (see above); the same corner twice in turn keeps its chevron.
    const Case cases[] = {
        {{10, 6, 20}, "Right"},  {{10, 6, 20}, "Right"}, {{-10, -6, 20}, "Left"}, {{0, -6, 20}, "Bottom"},
        {{10, -6, 20}, "Right"}, {{0, 6, 20}, "Top"},    {{-10, 6, 20}, "Left"},  {{-10, 0, 20}, "Left"},
    };
    // At 64 pixels per unit, (10, 6) lands on (640, 384), beyond both the half width of 512 and
    // the half height of 256, and the side wins. (0, -6) passes just the lower edge, so the bottom
    // chevron shows. Repeating a corner guards against chevrons that alternate from frame to
    // frame.
    for (const Case& c : cases) {
        binding->transform()->SetPosition(c.at);
        Frames(1);
        EXPECT_FALSE(binding->m_OnScreen);
        std::vector<std::string> active;
        for (GameObject* chevron :
             {team.m_OffScreenSpriteRefLeft.get(), team.m_OffScreenSpriteRefRight.get(),
              team.m_OffScreenSpriteRefTop.get(), team.m_OffScreenSpriteRefBottom.get()})
            if (chevron->activeSelf()) active.push_back(chevron->name());
        EXPECT_EQ(active, std::vector<std::string>{c.shown}) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(UnitMarkerTest, ASamMarkerStaysWithinEightTenthsOfTheHalfHeight) {
    // This template is built like the fixture's and differs just in its name. The unit at y = 224
    // is inside the half height of 256 but above 0.8 * 256 = 204.8, so the marker is clamped
    // although the unit counts as on screen.
    auto* sam = MakeUnit(Vector3(0, 3.5f, 20), MakeTemplate("SAMMarker"));  // y = 224 on screen
    Frames(1);
    EXPECT_TRUE(sam->m_OnScreen);
    EXPECT_FLOAT_EQ(Anchored(sam).y, 0.8f * 256);
    // Projects to y = -2560, far below the view. The same limit of 204.8 holds, now with the
    // bottom chevron.
    sam->transform()->SetPosition(Vector3(0, -40, 20));
    Frames(1);
    EXPECT_FALSE(sam->m_OnScreen);
    EXPECT_FLOAT_EQ(Anchored(sam).y, -0.8f * 256);
    EXPECT_TRUE(sam->m_IdentMarker->m_TeamInfoList[0].m_OffScreenSpriteRefBottom->activeSelf());
}

TEST_F(UnitMarkerTest, DamageShowsAYellowThenRedBarWithTheLostPartInWhite) {
    auto* binding = MakeUnit(Vector3(0, 0, 20), markerTemplate);
    UIUnitIdentScript* m = binding->m_IdentMarker.get();
    // The bar stays hidden until the first damage arrives.
    EXPECT_FALSE(m->m_HealthBarSprite->enabled());
    // The argument is the health that remains, not the amount lost: 0.6 of the default width of 2
    // gives 1.2.
    binding->OnDamageTaken(0.6f);
    EXPECT_TRUE(m->m_HealthBarSprite->enabled());
    EXPECT_EQ(m->m_HealthBarSprite->color, engine::Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(m->m_HealthBarSprite->transform()->localScale().x, 1.2f);
    binding->OnDamageTaken(0.4f);
    EXPECT_EQ(m->m_HealthBarSprite->color, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m->m_HealthBarSprite->transform()->localScale().x, 0.8f) << "0.4 of the default width";
    EXPECT_EQ(m->m_DamageBarSprite->color, engine::Color::white());
    // The white bar keeps the width from before the hit, 1.2, against the new 0.8, so the stretch
    // between them is the health just lost.
    EXPECT_FLOAT_EQ(m->m_DamageBarSprite->transform()->localScale().x, 1.2f) << "the previous fraction";
    EXPECT_FLOAT_EQ(m->m_HealthBarPct, 0.4f);
}

TEST_F(UnitMarkerTest, ALockGainedWhileFiringIsNotAllowedStaysUnshownUntilRegained) {
    auto* binding = MakeUnit(Vector3(0, 0, 20), markerTemplate);
    UIUnitIdentScript* m = binding->m_IdentMarker.get();
    // The image starts out enabled, so it is switched off by hand to make a later change visible.
    m->m_LockSprite->SetEnabled(false);
    D_Panel_HUDMainMenu::CanFireWeapon = false;
    // The lock begins while firing is barred. The marker takes note of that beginning without
    // showing it.
    lock->m_LockedByWeapon = true;
    Frames(1);
    EXPECT_FALSE(m->m_LockSprite->enabled());
    D_Panel_HUDMainMenu::CanFireWeapon = true;
    // The sprite follows the change from unlocked to locked and not the flag alone, so allowing
    // fire later does not bring up a lock already held.
    Frames(2);
    EXPECT_FALSE(m->m_LockSprite->enabled()) << "the same lock stays unshown";
    EXPECT_FALSE(Logged("Locking sprite enabled"));
    lock->m_LockedByWeapon = false;
    // This frame lets the script see the lock released. If the flag went off and on between two
    // frames, there would be no new lock to react to.
    Frames(1);
    lock->m_LockedByWeapon = true;
    Frames(1);
    EXPECT_TRUE(m->m_LockSprite->enabled());
    EXPECT_TRUE(m->m_IsLockedOn);
    EXPECT_TRUE(Logged("Locking sprite enabled"));
    lock->m_LockedByWeapon = false;
    Frames(1);
    EXPECT_FALSE(m->m_LockSprite->enabled());
}

TEST_F(UnitMarkerTest, TheMissionEndHidesEveryMarkerAndConcealmentRevealsForFourSeconds) {
    auto* binding = MakeUnit(Vector3(0, 0, 20), markerTemplate);
    UIUnitIdentScript* m = binding->m_IdentMarker.get();
    // The message is matched by its text, so the odd capital in the name has to be kept.
    binding->gameObject()->SendMessage("OnEXitSniperFunctionality");
    EXPECT_FALSE(m->m_IsNotSniper);
    binding->OnEnterSniperFunctionality();
    Frames(30, 0.1);  // 3 s
    // Comes 3 s into the first reveal and starts the 4 s afresh.
    binding->OnEnterSniperFunctionality();
    // Now 3.5 s after the second call but 6.5 s after the first. A timer left running from the
    // first call would have hidden the marker by now.
    Frames(35, 0.1);
    EXPECT_TRUE(m->m_IsNotSniper) << "revealed for 4 s after the second acquisition";
    // Brings the time since the second call to 4.1 s, just past the limit.
    Frames(6, 0.1);
    EXPECT_FALSE(m->m_IsNotSniper);

    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    EXPECT_FALSE(binding->enabled());
    EXPECT_FALSE(binding->m_IdentMarkerRef->gameObject()->activeSelf());
}

/// The distance fade: the camera's aim meets the ground at z = 100; a marker whose team fades by distance
/// shows fully within 30 units of that point, not at all from 350, and half at 190.
TEST_F(UnitMarkerTest, DistanceFadingFollowsTheUnitsDistanceFromTheAimPoint) {
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    // The box is 2 deep and centred on z = 101, which puts the face toward the camera at z = 100.
    ground->transform()->SetPosition(Vector3(0, 0, 101));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1000, 1000, 2));
    Frames(1);
    // Set on the template, so each marker instantiated below carries it.
    markerTemplate->GetComponent<UIUnitIdentScript>()->m_TeamInfoList[0].m_FadeOnDistance = true;
    struct Case {
        float distance, alpha;
    };
    // The alpha falls evenly between 30 and 350: at 190 it is (350 - 190) / (350 - 30) = 0.5. The
    // cases at 20 and 400 show that it stays within 0 and 1 beyond those ends.
    for (const Case c : {Case{20, 1}, Case{30, 1}, Case{190, 0.5f}, Case{350, 0}, Case{400, 0}}) {
        auto* marker = engine::Instantiate(markerTemplate)->GetComponent<UIUnitIdentScript>();
        auto* unit = GameObject::Create("Unit");
        unit->SetLayer(16);
        // At z = 100 the unit is level with the aim point, so its x is the whole distance.
        unit->transform()->SetPosition(Vector3(c.distance, 0, 100));
        marker->OnSetTeam(unit);
        // No binding drives this marker, so the line of sight, on-screen and zone states are given
        // by hand. The later loss of the zone alone is enough to hide it.
        marker->OnGainedLOS();
        marker->m_OnScreen = true;
        marker->m_InUnitIdentZone = true;
        // After 20 such frames the remaining gap is 0.25 to the power of 20, about 1e-12, far
        // below the tolerance.
        Frames(20, 0.3);  // the alpha closes 3/4 of the gap each frame
        EXPECT_NEAR(marker->m_Color.a, c.alpha, 1e-4) << c.distance;
        marker->m_InUnitIdentZone = false;
        Frames(20, 0.3);
        EXPECT_NEAR(marker->m_Color.a, 0, 1e-4) << "hidden outside the identification zone";
    }
}

}  // namespace
