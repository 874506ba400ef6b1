/*
 * Checks how the crack overlay, its alert sound and the sliding health bar follow the player's
 * health. The fixture makes a tagged Hovren with a health component; the tests overwrite its
 * points directly and then run a frame, because the HUD components pick the value up as frames
 * pass. Each test assembles its own HUD object while that is inactive and activates it once its
 * fields are filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/GameSoundScript.h"
#include "combat/units/HealthScript.h"
#include "engine/ui/Image.h"
#include "hud/framework/F_Animator.h"
#include "hud/status/HUDHealth.h"
#include "hud/status/PlayerHealthBarScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts the calls instead of playing anything, so that a test can tell one alert from two.
class CountingSound : public GameSoundScript {
public:
    void PlaySound() override { ++plays; }
    int plays = 0;
};

/// The Hovren with 100 health points.
class HealthBarsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* hovren = GameObject::Create("Hovren");
        hovren->SetTag("Hovren");
        health = hovren->AddComponent<HealthScript>();
        health->m_HealthMax = 100;
        health->m_Health = 100;
    }
    HealthScript* health = nullptr;
};

TEST_F(HealthBarsTest, CracksShowFromTheEndOfTheListAsHealthFalls) {
    auto* o = GameObject::Create("HUDHealth");
    o->SetActive(false);
    auto* hud = o->AddComponent<HUDHealth>();
    for (int i = 0; i < 8; ++i)
        hud->crackObjects.emplace_back(GameObject::Create("Crack" + std::to_string(i)));
    hud->CenterCrackObjects = GameObject::Create("Centre");
    o->SetActive(true);
    struct Case {
        float health;
        int firstShown;  // cracks from this index to the last show
    };
    // At 45 points cracks 3 to 7 show; at 95 the index 8 lies past the list, so none do. Ending on
    // 60 after 15 also proves that cracks 0 to 4 hide again when health rises.
    for (const Case c : {Case{95, 8}, Case{85, 7}, Case{45, 3}, Case{20, 1}, Case{15, 0}, Case{60, 5}}) {
        health->m_Health = c.health;
        Frames(1);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(hud->crackObjects[i]->activeSelf(), i >= c.firstShown) << c.health << " " << i;
        EXPECT_FALSE(hud->CenterCrackObjects->activeSelf());
    }
    health->m_Health = 0;
    Frames(1);
    EXPECT_TRUE(hud->CenterCrackObjects->activeSelf());
}

TEST_F(HealthBarsTest, TheAlertPlaysOncePerFallBelowTheThreshold) {
    auto* o = GameObject::Create("HUDHealth");
    o->SetActive(false);
    auto* hud = o->AddComponent<HUDHealth>();
    auto* alert = GameObject::Create("Alert")->AddComponent<CountingSound>();
    hud->healthAlertSound = alert;
    o->SetActive(true);
    // The first 40 plays the alert, 30 belongs to the same fall, 60 ends that fall and the second
    // 40 plays it again: two plays.
    for (float h : {60.0f, 40.0f, 30.0f, 60.0f, 40.0f}) {
        health->m_Health = h;
        Frames(1);
    }
    EXPECT_EQ(alert->plays, 2);
}

TEST_F(HealthBarsTest, TheBarSlidesByTheLostFractionAndFlashesAtFiftyPointsOrLess) {
    // The angle is in radians and turns the slide. Losing 500 of 1000 points moves the mask by
    // half of distanceMax, 100 units, along x at 0 and along y at a quarter turn.
    for (const float angle : {0.0f, static_cast<float>(M_PI / 2)}) {
        health->m_HealthMax = 1000;
        health->m_Health = 1000;
        auto* o = GameObject::Create("Bar");
        o->SetActive(false);
        o->AddComponent<engine::Image>();
        auto* flash = o->AddComponent<F_Animator>();
        F_Animation low("FlashLow");
        low.duration = 10;
        flash->animations.push_back(low);
        auto* bar = o->AddComponent<PlayerHealthBarScript>();
        bar->m_HealthBar = GameObject::Create("Mask")->transform();
        bar->m_MaskMoveDir = Vector3(0, 0, angle);
        bar->distanceMax = 200;
        o->SetActive(true);
        Frames(1);
        health->m_Health = 500;
        Frames(1);
        const Vector3 p = bar->m_HealthBar->localPosition();
        EXPECT_NEAR(p.x, angle == 0 ? 100 : 0, 1e-3);
        EXPECT_NEAR(p.y, angle == 0 ? 0 : 100, 1e-3);
        // Only 6 percent of the maximum is left here, so a threshold taken as a fraction of the
        // maximum could already flash.
        health->m_Health = 60;
        Frames(1);
        EXPECT_FALSE(flash->IsAnimating()) << "above 50 points, whatever the maximum";
        health->m_Health = 50;
        Frames(1);
        EXPECT_TRUE(flash->IsAnimating());
    }
}

}  // namespace
