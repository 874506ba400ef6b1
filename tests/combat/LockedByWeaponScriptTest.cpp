/*
 * Checks three small weapon helpers by stepping time and looking at object state on both sides of
 * a delay: the lock marker, the layer change on a tracked unit, and the timed removal of effects.
 * Each check adds up frames of 0.02 s to land just before or just after the moment of change.
 */
#include <gtest/gtest.h>

#include "combat/weapons/LifeSpanScript.h"
#include "combat/weapons/LockedByWeaponScript.h"
#include "combat/weapons/TrackedByProjScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class LockedByWeaponScriptTest : public testsupport::EngineTest {};

TEST_F(LockedByWeaponScriptTest, UnlockIsDelayedAndASecondLockBlinks) {
    auto* unit = GameObject::Create("Tank");
    auto* marker = unit->AddComponent<LockedByWeaponScript>();
    marker->SetLocked(true);
    marker->SetLocked(false);
    EXPECT_TRUE(marker->IsLocked()) << "unlock waits 0.5 s";
    // Only 0.2 s pass, so the unlock is still pending when the next lock arrives.
    Frames(10, 0.02);
    marker->SetLocked(true);
    EXPECT_TRUE(marker->IsLocked());
    // Another 0.8 s go well beyond the 0.5 s delay, so a surviving unlock would have fired by now.
    Frames(40, 0.02);
    EXPECT_TRUE(marker->IsLocked()) << "the pending unlock was cancelled";

    marker->SetLocked(true);  // a second weapon
    EXPECT_FALSE(marker->IsLocked());
    Frames(6, 0.02);
    EXPECT_TRUE(marker->IsLocked());
}

TEST_F(LockedByWeaponScriptTest, TrackedUnitKeepsItsLayerUntilDisabled) {
    auto* unit = GameObject::Create("Truck");
    unit->SetLayer(16);
    auto* tracked = unit->AddComponent<TrackedByProjScript>();
    tracked->m_LayerSwitchName = "Trigger";
    auto* shot = GameObject::Create("Missile");
    tracked->OnTrackedByProj(shot);
    EXPECT_TRUE(tracked->IsTracked());
    EXPECT_EQ(unit->layer(), engine::LayerMask::NameToLayer("Trigger"));
    tracked->OnEndTrackedByProj(shot);
    EXPECT_FALSE(tracked->IsTracked());
    EXPECT_EQ(unit->layer(), engine::LayerMask::NameToLayer("Trigger"));
    unit->SetActive(false);
    EXPECT_EQ(unit->layer(), 16);
}

TEST_F(LockedByWeaponScriptTest, LifeSpanReturnsPooledObjectsAndDestroysOthers) {
    auto* pooled = GameObject::Create("Smoke");
    // Kept inactive until its fields are set, so the component does not start with default values.
    pooled->SetActive(false);
    auto* a = pooled->AddComponent<LifeSpanScript>();
    a->m_LifeSpan = 3;
    a->m_Pooled = true;
    pooled->SetActive(true);
    auto* loose = GameObject::Create("Fire");
    loose->SetActive(false);
    loose->AddComponent<LifeSpanScript>()->m_LifeSpan = 3;
    loose->SetActive(true);
    // The reference turns false once the object is destroyed; the raw pointer could not be tested
    // after that.
    engine::Ref<GameObject> looseRef = loose;
    Frames(140, 0.02);
    EXPECT_TRUE(pooled->activeSelf());
    Frames(12, 0.02);  // 3.04 s
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_TRUE(looseRef);
    Frames(6, 0.02);  // 3.16 s
    EXPECT_FALSE(looseRef);
}

}  // namespace
