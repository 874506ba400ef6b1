/*
 * Checks the life of the hint arrow: the first jamming event makes it from the template under the
 * tagged canvas, firing a special weapon hides it, and later jamming places it again without
 * showing it. The events are raised straight through the message hub and checked without running a
 * frame, so the arrow must react inside each call.
 */
#include <gtest/gtest.h>

#include "core/events/MessageManagerScript.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/ArrowIndicator.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;

class JammerArrowTest : public testsupport::EngineTest {};

TEST_F(JammerArrowTest, TheArrowShowsAtTheFirstJammingAndAStrikeHidesItForGood) {
    auto* canvas = GameObject::Create("Canvas", engine::TypeInfo::Of<engine::RectTransform>());
    canvas->SetTag("Canvas");
    auto* arrowTemplate = GameObject::Create("Arrow", engine::TypeInfo::Of<engine::RectTransform>());
    auto* o = GameObject::Create("JammerHint");
    o->SetActive(false);
    auto* hint = o->AddComponent<ArrowIndicator>();
    hint->m_IndicatorRef = arrowTemplate;
    hint->m_Position = Vector3(120, -40, 0);
    hint->m_Rotation = Vector3(0, 0, 90);
    o->SetActive(true);

    // Neither a shot nor the end of a jamming may create the arrow. The shot must not count in
    // advance either, or the arrow would not show below.
    MM::PlayerFireSpecialWeaponEvent("AirStrike");  // before any jamming: nothing
    MM::JammerHUDVisibilityEvent(false, {});
    EXPECT_FALSE(hint->m_Indicator);
    MM::JammerHUDVisibilityEvent(true, {});
    ASSERT_TRUE(hint->m_Indicator);
    auto* arrow = static_cast<engine::RectTransform*>(hint->m_Indicator->transform());
    EXPECT_EQ(arrow->parent(), canvas->transform());
    EXPECT_EQ(arrow->anchoredPosition3D(), Vector3(120, -40, 0));
    EXPECT_NEAR(arrow->eulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(hint->m_Indicator->activeSelf());

    MM::PlayerFireSpecialWeaponEvent("SOLCannon");
    EXPECT_FALSE(hint->m_Indicator->activeSelf());
    // Moves the arrow off its place, so that the next two events reveal which of them positions
    // it: the stop leaves it at zero and the start puts it back.
    arrow->SetAnchoredPosition3D(Vector3(0, 0, 0));
    MM::JammerHUDVisibilityEvent(false, {});
    EXPECT_EQ(arrow->anchoredPosition3D(), Vector3(0, 0, 0)) << "a jamming stop never touches the arrow";
    MM::JammerHUDVisibilityEvent(true, {});
    EXPECT_EQ(arrow->anchoredPosition3D(), Vector3(120, -40, 0));
    EXPECT_FALSE(hint->m_Indicator->activeSelf()) << "a hidden arrow stays hidden";
}

}  // namespace
