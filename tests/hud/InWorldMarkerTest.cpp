#include <gtest/gtest.h>

#include <string>

#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/InGameButtonMarker.h"
#include "hud/markers/IngameIdentMarker.h"
#include "hud/markers/MeshModifier.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "support/EngineTest.h"
#include "support/OrthographicStage.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using MM = MessageManagerScript;

class InWorldMarkerTest : public testsupport::EngineTest {
protected:
    static GameObject* Child(GameObject* parent, const std::string& name) {
        auto* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform());
        return o;
    }
    /// An enemy unit with an in-world marker child holding a 2-wide health bar and its background.
    IngameIdentMarker* MakeMarker(bool offScreen, GameObject* screenTemplate = nullptr) {
        unit = GameObject::Create("Tank");
        unit->SetLayer(engine::LayerMask::NameToLayer("TeamEnemy"));
        // The unit stays inactive until all the marker's fields are set, so that its start-up sees
        // the finished setup.
        unit->SetActive(false);
        health = unit->AddComponent<HealthScript>();
        auto* o = Child(unit, "Marker");
        auto* bar = Child(o, "Bar");
        bar->transform()->SetLocalScale(Vector3(2, 1, 1));
        auto* bg = Child(o, "Background");
        bg->transform()->SetLocalScale(Vector3(2, 1, 1));
        auto* marker = o->AddComponent<IngameIdentMarker>();
        marker->m_Sprite_HealthBar = bar;
        marker->m_Sprite_HealthBarBG = bg;
        marker->m_Sprite_Enemy = Child(o, "Enemy");
        // Starts hidden, so that a test can see the marker itself turn it on for a unit on the
        // enemy layer.
        marker->m_Sprite_Enemy->SetActive(false);
        marker->m_UseOffScrIdent = offScreen;
        marker->m_IdentMarkerTemplate = screenTemplate;
        marker->m_renderer = Child(o, "Body")->AddComponent<engine::MeshRenderer>();
        unit->SetActive(true);
        return marker;
    }
    // Set anew by each MakeMarker call; the pointers refer to the unit made last.
    GameObject* unit = nullptr;
    HealthScript* health = nullptr;
};

// With a requested size of zero the quad takes its size from the texture, at a tenth of a unit per
// pixel: 256 x 128 becomes 25.6 x 12.8. A centred pivot spreads that to 12.8 on either side in x,
// while RIGHT puts all of it from 0 upwards and LEFT all of it below 0.
TEST_F(InWorldMarkerTest, AQuadTakesTheTextureSizeAndItsPivot) {
    engine::Texture2D texture(256, 128);
    engine::Material material;
    material.SetTexture("_MainTex", &texture);
    struct Case {
        MeshModifier::XPivot x;
        MeshModifier::YPivot y;
        float minX, maxX, minY, maxY;
    };
    for (const Case c :
         {Case{MeshModifier::XPivot::CENTER, MeshModifier::YPivot::MIDDLE, -12.8f, 12.8f, -6.4f, 6.4f},
          Case{MeshModifier::XPivot::RIGHT, MeshModifier::YPivot::TOP, 0, 25.6f, 0, 12.8f},
          Case{MeshModifier::XPivot::LEFT, MeshModifier::YPivot::BOTTOM, -25.6f, 0, -12.8f, 0}}) {
        auto* o = GameObject::Create("Quad");
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
        auto* filter = o->AddComponent<engine::MeshFilter>();
        MeshModifier::SetSize(o, Vector2(0, 0), c.x, c.y);
        const auto& v = filter->mesh()->vertices();
        ASSERT_EQ(v.size(), 4u);
        // The corner order is fixed: vertex 0 has the largest x and y, vertex 1 the smallest x and
        // vertex 3 the smallest y. The triangle list depends on it, as both triangles share the
        // edge between vertices 1 and 2.
        EXPECT_NEAR(v[0].x, c.maxX, 1e-4);
        EXPECT_NEAR(v[1].x, c.minX, 1e-4);
        EXPECT_NEAR(v[0].y, c.maxY, 1e-4);
        EXPECT_NEAR(v[3].y, c.minY, 1e-4);
        EXPECT_EQ(filter->mesh()->triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1}));
        EXPECT_EQ(filter->mesh()->uv()[0], Vector2(0, 1));
    }
}

TEST_F(InWorldMarkerTest, AHitShrinksTheBarAtOnceAndTheBackgroundAfterThreeTenths) {
    auto* marker = MakeMarker(false);
    Frames(1);
    EXPECT_TRUE(marker->m_Sprite_Enemy->activeSelf());
    // The event carries the fraction of health left: 0.7 of the 2-wide bar is 1.4. No frame runs
    // before the next check, so the bar must change inside Raise.
    health->DamageTakenEventList.Raise(0.7f);
    EXPECT_FLOAT_EQ(marker->m_Sprite_HealthBar->transform()->localScale().x, 1.4f);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(marker->m_Sprite_HealthBarBG->transform()->localScale().x, 2.0f) << "kept for 0.3 s";
    // These two frames bring the total to 0.4 s, past the delay. The width is then read rather
    // than predicted, and the last step is worked out from it.
    Frames(2, 0.1);
    const float x = marker->m_Sprite_HealthBarBG->transform()->localScale().x;
    EXPECT_LT(x, 2.0f);
    Frames(1, 0.1);
    // Five times 0.1 s gives 0.5, so one frame closes half of the gap that is left: from 1.8 the
    // background would go to 1.6.
    EXPECT_NEAR(marker->m_Sprite_HealthBarBG->transform()->localScale().x, x + (1.4f - x) * 0.5f, 1e-4)
        << "factor 5 x frame time";
}

TEST_F(InWorldMarkerTest, WithoutTheFallbackNoScreenMarkerExists) {
    auto* screen = GameObject::Create("ScreenMarker");
    screen->AddComponent<UIUnitIdentScript>();
    // A template is supplied all the same, which shows that the off-screen flag alone decides.
    // Without it, going out of view does not even clear m_IsVisible.
    auto* marker = MakeMarker(false, screen);
    Frames(2);
    marker->OnBecameInvisible();
    EXPECT_FALSE(marker->m_IdentMarker);
    EXPECT_TRUE(marker->m_IsVisible);
}

TEST_F(InWorldMarkerTest, AUnitOutOfViewIsHeldAtTheScreenEdgeUntilItComesBack) {
    testsupport::MakeOrthographicStage();
    auto* screen = GameObject::Create("ScreenMarker", engine::TypeInfo::Of<engine::RectTransform>());
    screen->AddComponent<UIUnitIdentScript>();
    auto* marker = MakeMarker(true, screen);
    marker->transform()->SetPosition(Vector3(-40, 0, 20));
    Frames(1);
    ASSERT_TRUE(marker->m_IdentMarker);
    Frames(1);  // the renderer is not seen: the fallback shows
    EXPECT_FALSE(marker->m_IsVisible);
    EXPECT_TRUE(marker->m_IdentMarkerRef->activeSelf());
    EXPECT_FLOAT_EQ(marker->m_IdentMarker->m_DesiredLOSAlpha, 1.0f);
    EXPECT_FLOAT_EQ(
        static_cast<engine::RectTransform*>(marker->m_IdentMarkerRef->transform())->anchoredPosition().x,
        -0.975f * 512);
    marker->OnBecameVisible();
    EXPECT_FALSE(marker->m_IdentMarkerRef->activeSelf());
    EXPECT_FLOAT_EQ(marker->m_IdentMarker->m_DesiredLOSAlpha, 0.0f);

    marker->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(marker->m_IdentMarkerRef) << "destroyed with the marker's disabling";
    marker->OnBecameInvisible();
}

TEST_F(InWorldMarkerTest, AButtonPointerShowsForItsNumberAndNumberZeroIgnoresPresses) {
    auto* button = GameObject::Create("FireButton");
    button->transform()->SetPosition(Vector3(10, 20, 0));
    // Both markers sit on the same button, so a single OnPress message reaches both. The indexes
    // used below rely on GetComponents returning them in the order they were added: number 0
    // first, then number 3.
    for (int number : {0, 3}) {
        auto* marker = button->AddComponent<InGameButtonMarker>();
        marker->myNumber = number;
        marker->ButtonIndicator = GameObject::Create("Pointer" + std::to_string(number));
        marker->ButtonIndicator->SetActive(false);
        marker->OffSet = Vector3(0, 5, 0);
    }
    auto markers = button->GetComponents<InGameButtonMarker>();
    MM::ActivateTutorialMarker(0);
    EXPECT_TRUE(markers[0]->ButtonIndicator->activeSelf());
    // The pointer is placed at the button's position plus OffSet: 20 + 5 = 25 in y.
    EXPECT_EQ(markers[0]->ButtonIndicator->transform()->position(), Vector3(10, 25, 0));
    MM::ActivateTutorialMarker(3);
    EXPECT_TRUE(markers[1]->ButtonIndicator->activeSelf());
    EXPECT_FALSE(markers[0]->amActive);
    MM::ActivateTutorialMarker(0);
    button->SendMessage("OnPress");
    EXPECT_TRUE(markers[0]->ButtonIndicator->activeSelf()) << "number 0 is not hidden by a press";
    MM::ActivateTutorialMarker(3);
    button->SendMessage("OnPress");
    EXPECT_FALSE(markers[1]->ButtonIndicator->activeSelf());
    // Neither marker has the number -1, so this leaves no pointer showing for number 0, the one
    // that a press cannot hide.
    MM::ActivateTutorialMarker(-1);
    EXPECT_FALSE(markers[0]->ButtonIndicator->activeSelf());
}

}  // namespace
