/*
 * Checks the reticle of a weapon from its accuracy scale to its animation queue, and the HUD texts
 * that go with it. The fixture builds templates and a weapon, and the reticle component makes its
 * own copy of a template, which the helpers measure. Weapon switches, mission end and crosshair
 * changes arrive as static events, so tests raise them directly and check which objects react.
 * Timed behaviour is stepped with frames whose length is given in each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"
#include "hud/weapons/CrosshairEventScript.h"
#include "hud/weapons/PlayerWeaponStateScript.h"
#include "hud/weapons/PlayerWeaponTextScript.h"
#include "hud/weapons/PlayerWeaponUIScript.h"
#include "missions/MissionManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;

/// A weapon with a reticle component whose template has an accuracy ring with one mark, and the two
/// weapon state objects of the HUD.
class ReticleTest : public testsupport::EngineTest {
protected:
    // The templates, the state objects and the accuracy values come first, because AddReticle
    // activates the component and it wakes with whatever is there.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        reticleTemplate = MakeTemplate("Reticle");
        guidedTemplate = MakeTemplate("GuidedReticle");
        stateText = GameObject::Create("WeaponState_TextMesh");
        stateAmmo = GameObject::Create("WeaponState_Ammo");
        weaponObject = GameObject::Create("Gun");
        weapon = weaponObject->AddComponent<WeaponScript>();
        weapon->m_CurrentAccuracy = weapon->m_MaxAccuracy = 2.0f;
        weapon->m_MinAccuracy = 0.0f;
        ui = AddReticle(weaponObject, true);
    }
    // Builds the tree that the path "AccScale/Mark" relies on, plus a child with an animator that
    // ends up in the reticle's animator list.
    GameObject* MakeTemplate(const std::string& name) {
        auto* root = GameObject::Create(name);
        auto* ring = GameObject::Create("AccScale");
        ring->transform()->SetParent(root->transform());
        auto* mark = GameObject::Create("Mark");
        mark->transform()->SetParent(ring->transform());
        auto* animated = GameObject::Create("Lock");
        animated->transform()->SetParent(root->transform());
        animated->AddComponent<F_Animator>();
        return root;
    }
    /// Components are created inactive so that their fields are set before they wake.
    PlayerWeaponUIScript* AddReticle(GameObject* owner, bool findTarget) {
        owner->SetActive(false);
        auto* script = owner->AddComponent<PlayerWeaponUIScript>();
        script->m_ReticleTemplate = reticleTemplate->transform();
        script->m_guidedRocketReticle = guidedTemplate->transform();
        script->m_ScaleForCurrentAccuracy = true;
        script->m_FindTargetToTrack = findTarget;
        owner->SetActive(true);
        return script;
    }
    // Reads the live copy, not the template, so m_ReticleRef must be set.
    float MarkScale() const { return ui->m_ReticleRef->transform()->Find("AccScale/Mark")->localScale().x; }
    float RingScale() const { return ui->m_ReticleRef->transform()->Find("AccScale")->localScale().x; }

    GameObject* reticleTemplate = nullptr;
    GameObject* guidedTemplate = nullptr;
    GameObject* stateText = nullptr;
    GameObject* stateAmmo = nullptr;
    GameObject* weaponObject = nullptr;
    WeaponScript* weapon = nullptr;
    PlayerWeaponUIScript* ui = nullptr;
};

TEST_F(ReticleTest, TheRingGrowsWithSpreadWhileItsMarksKeepTheirSize) {
    ASSERT_TRUE(ui->m_ReticleRef);
    EXPECT_FALSE(ui->m_ReticleRef->activeSelf()) << "hidden until its weapon is current";
    ASSERT_EQ(ui->m_AccuracyChildren.size(), 1u);
    ui->Update();
    EXPECT_FLOAT_EQ(RingScale(), 1.0f);
    // The computed scale is 0.88 here. The ring is not shrunk below 1, but the mark still gets the
    // inverse of 0.88.
    EXPECT_NEAR(MarkScale(), 1 / 0.88f, 1e-5);

    weapon->m_MinAccuracy = -1.0f;  // s = 2 * 0.5 + 0.33 + 0.05
    ui->Update();
    EXPECT_NEAR(RingScale(), 1.38f, 1e-5);
    EXPECT_NEAR(MarkScale(), 1 / 1.38f, 1e-5);

    // The ring keeps the 1.38 from the update before.
    weapon->m_MaxAccuracy = 0.0f;  // an infinite scale is skipped
    ui->Update();
    EXPECT_NEAR(RingScale(), 1.38f, 1e-5);
}

TEST_F(ReticleTest, FiringPulsesTheRing) {
    weapon->m_IsFiring = true;
    Frames(1, 0.05);
    EXPECT_NEAR(ui->bumps, 0.05f, 1e-5);
    // The sum is about 0.83 + 0.1 = 0.93, so the mark is near 1.075, compared with 1 / 0.88 =
    // 1.136 at rest.
    EXPECT_NEAR(MarkScale(), 1 / (0.83f + 0.05f * (std::sin(1.5f) + 1)), 1e-4);
}

TEST_F(ReticleTest, ASwitchShowsOnlyTheCurrentWeaponsReticleAndCarriesTheStateTexts) {
    auto* other = GameObject::Create("Other");
    MM::PlayerSwitchWeaponEvent(weaponObject);
    EXPECT_TRUE(ui->m_ReticleRef->activeSelf());
    // The shared state objects move under the reticle that is shown, at fixed offsets.
    EXPECT_EQ(stateText->transform()->parent(), ui->m_ReticleRef->transform());
    EXPECT_EQ(stateText->transform()->localPosition(), Vector3(100, 100, 0));
    EXPECT_EQ(stateAmmo->transform()->localPosition(), Vector3(100, 50, 0));
    MM::PlayerSwitchWeaponEvent(other);
    EXPECT_FALSE(ui->m_ReticleRef->activeSelf());
    // Mission end also disables the component, so the switch back to its own weapon no longer
    // shows the reticle.
    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    MM::PlayerSwitchWeaponEvent(weaponObject);
    EXPECT_FALSE(ui->m_ReticleRef->activeSelf()) << "no longer listening after the mission end";
    EXPECT_FALSE(ui->enabled());
}

TEST_F(ReticleTest, TheGuidedWarheadModReplacesTheReticle) {
    engine::Ref<GameObject> old = ui->m_ReticleRef;
    weapon->GuidedWareheadMod(0);
    Frames(1);
    EXPECT_FALSE(old) << "the old reticle is removed";
    ASSERT_TRUE(ui->m_ReticleRef);
    EXPECT_EQ(ui->m_ReticleRef->name(), "GuidedReticle(Clone)");
    // One entry, not two: the list holds the new reticle's marks and no longer those of the old
    // one.
    ASSERT_EQ(ui->m_AccuracyChildren.size(), 1u);
    EXPECT_EQ(ui->m_ReticleAnimators.size(), 1u);
    MM::PlayerSwitchWeaponEvent(weaponObject);
    EXPECT_TRUE(ui->m_ReticleRef->activeSelf());
}

TEST_F(ReticleTest, ANameAlreadyQueuedIsPlayedOnce) {
    // A coroutine runs up to its first wait at once, so the queue can be checked without a frame.
    // The second LockOn is dropped because that name is already waiting.
    ui->StartCoroutine(ui->PlayReticleAnimation("LockOn", false));
    ui->StartCoroutine(ui->PlayReticleAnimation("LockOn", false));
    ui->StartCoroutine(ui->PlayReticleAnimation("LockOff", false));
    EXPECT_EQ(ui->queuedAnimations, (std::vector<std::string>{"LockOn", "LockOff"}));
    EXPECT_TRUE(ui->animating);
    Frames(30, 0.02);  // one frame for the missing animation, then the 1 s gap
    EXPECT_EQ(ui->queuedAnimations, (std::vector<std::string>{"LockOff"}));
    // LockOff is still queued, so this call adds nothing. After 1.2 s in all, LockOn's gap is over
    // and LockOff has left the queue, but its own gap still runs.
    ui->StartCoroutine(ui->PlayReticleAnimation("LockOff", false));
    Frames(30, 0.02);
    EXPECT_TRUE(ui->queuedAnimations.empty());
    EXPECT_TRUE(ui->animating) << "the gap after the last name";
    Frames(60, 0.02);
    EXPECT_TRUE(ui->queuedAnimations.empty());
    EXPECT_FALSE(ui->animating);
}

TEST_F(ReticleTest, TheWeaponStateTextShowsTheReadyLookOnItsFirstFrameThenTheStateInColour) {
    auto* state = stateText->AddComponent<PlayerWeaponStateScript>();
    // Sent before the first frame, which then resets the text and colour to the ready look. Later
    // events show at once.
    state->OnPlayerWeaponOverheat();
    Frames(1);
    EXPECT_EQ(state->m_StateText, "");
    EXPECT_EQ(state->m_StateColor, engine::Color(0, 1, 0, 1));
    state->OnPlayerWeaponStartReload();
    EXPECT_EQ(state->m_StateText, "Reloading");
    EXPECT_EQ(state->m_StateColor, engine::Color(1, 0, 0, 1));
    // Waiting to fire has no text either, so the colour alone sets it apart from ready.
    state->OnPlayerWeaponWaitToFire();
    EXPECT_EQ(state->m_StateText, "");
    EXPECT_NEAR(state->m_StateColor.g, 0.9216f, 1e-4);
    EXPECT_NEAR(state->m_StateColor.b, 0.0157f, 1e-4);
}

// A separate fixture, as these tests need no weapon or reticle.
class ReadoutTest : public testsupport::EngineTest {};

TEST_F(ReadoutTest, TheReadoutFlashesEveryHalfSecondAfterOneAndTheCrosshairFollowsTheJammer) {
    auto* readout = GameObject::Create("Readout");
    auto* text = readout->AddComponent<engine::Text>();
    readout->AddComponent<PlayerWeaponTextScript>();
    Frames(9, 0.1);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f) << "first flash after 1 s";
    // The readout disappears at 1 s and returns at 1.5 s: the checks fall at 0.9, 1.1 and 1.6 s.
    Frames(5, 0.1);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);

    auto* crosshair = GameObject::Create("Crosshair");
    crosshair->AddComponent<CrosshairEventScript>();
    Frames(1);
    MM::CrosshairEvent(false);
    EXPECT_FALSE(crosshair->activeSelf());
    // The event reaches the script although its object is inactive, so hiding must not end its
    // subscription.
    MM::CrosshairEvent(true);
    EXPECT_TRUE(crosshair->activeSelf());
    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    EXPECT_FALSE(crosshair->activeSelf());
}

}  // namespace
