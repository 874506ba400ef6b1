/*
 * Checks the mission in which the player holds the aim on VIP vehicles until they count as found.
 * The fixture sets up a camera, vehicles and the search component, then plays the held mouse
 * button in steps of 0.1 s. Results are read from the search's counters and from the amounts it
 * reports as a statistic. The vehicles must exist before the search is made, since it receives the
 * list when it is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/special/VIPVehicleScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/InputDriver.h"
#include "engine/rendering/Camera.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "hud/markers/UIUnitScript.h"
#include "missions/FindVIP.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;
using Unit = TypeInfoScript::UnitType;

/// A main camera looking along +z at VIP vehicles whose markers are flagged as challenge targets, and the
/// aircraft's search with a 2 s hold.
class FindVIPTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::InputDriver::Reset();
        auto* camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        markerTemplate = GameObject::Create("VIPMarker");
        markerTemplate->AddComponent<UIUnitIdentScript>()->isChallengeObjective = true;
        // Sums the reported amounts instead of counting the calls, so both a wrong amount and a
        // repeated report show up.
        MM::IncStatEventList.Subscribe(this, 1, [this](const std::string& stat, float v) {
            if (stat == "FindVIPs") found += v;
        });
    }
    // The event list and the mission flag are static and outlive the fixture. The handler captures
    // this, so it has to be removed before the object goes away, with the same number it was added
    // with.
    void TearDown() override {
        MM::IncStatEventList.Unsubscribe(this, 1);
        engine::InputDriver::Reset();
        FindVIP::m_isFindVIPMission = false;
        testsupport::EngineTest::TearDown();
    }
    // Builds the vehicle while it is inactive and switches it on last, so its scripts wake up with
    // the unit type, collider and marker template already in place.
    GameObject* MakeVIP(const Vector3& position) {
        auto* vip = GameObject::Create("VIP");
        vip->SetActive(false);
        vip->SetTag("Vehicle");
        vip->SetLayer(16);
        vip->transform()->SetPosition(position);
        vip->AddComponent<engine::BoxCollider>()->SetSize(Vector3(4, 4, 4));
        vip->AddComponent<TypeInfoScript>()->m_UnitType = Unit::VIP;
        vip->AddComponent<VIPVehicleScript>();
        vip->AddComponent<UIUnitScript>()->m_IdentMarkerTemplate = markerTemplate;
        vip->SetActive(true);
        return vip;
    }
    // The list is copied from vips, so the vehicles have to be created first. The search too stays
    // inactive until its settings are filled in, because waking up is where they can first be
    // used; one frame then lets it start.
    FindVIP* MakeSearch(int desired, bool randomize = false) {
        auto* aircraft = GameObject::Create("Hovren");
        aircraft->SetActive(false);
        aircraft->SetTag("Hovren");
        search = aircraft->AddComponent<FindVIP>();
        search->m_waitTimeToFindVIP = 2.0f;
        search->m_desiredRandomVIPNo = desired;
        search->m_randomizeVIP = randomize;
        for (auto* vip : vips) search->m_allVIPGO.emplace_back(vip);
        aircraft->SetActive(true);
        Frames(1, 0.1);
        return search;
    }
    // Presses the button and leaves it down, so two calls in a row make one longer hold. Adding
    // 0.5 rounds to the nearest frame: 2.1 s gives 21 frames even if the division lands just below
    // 21.
    void Hold(double seconds) {
        engine::InputDriver::SetMouseButton(0, true);
        Frames(static_cast<int>(seconds / 0.1 + 0.5), 0.1);
    }
    // The frame with the button up is what ends a hold; pressing again without it would go
    // unnoticed.
    void Release() {
        engine::InputDriver::SetMouseButton(0, false);
        Frames(1, 0.1);
    }

    GameObject* markerTemplate = nullptr;
    std::vector<GameObject*> vips;
    FindVIP* search = nullptr;
    float found = 0;
};

TEST_F(FindVIPTest, TheHoldMustBeContinuousAndEachVIPCountsOnce) {
    // The second vehicle stands 40 to the side, out of the aim, until it is moved.
    vips = {MakeVIP(Vector3(0, 0, 60)), MakeVIP(Vector3(40, 0, 60))};
    MakeSearch(2);
    EXPECT_TRUE(FindVIP::m_isFindVIPMission);
    // Two holds of 1.5 s would add up to 3 s and pass the limit of 2 s, so a result of 0 shows
    // that a release starts the time over.
    Hold(1.5);
    Release();
    Hold(1.5);
    EXPECT_EQ(search->m_noOfVIPFound, 0) << "1.5 s, release, 1.5 s";
    Release();
    Hold(2.1);
    EXPECT_EQ(search->m_noOfVIPFound, 1);
    // The button is still down, and 4.2 s is time enough for two more finds.
    Hold(4.2);
    EXPECT_EQ(search->m_noOfVIPFound, 1) << "the same VIP again counts nothing";
    EXPECT_FALSE(search->m_allVIPFounds);
    Release();

    // Both boxes now lie on the line of aim, at 60 and 80. The nearer one is already found and
    // must not keep the one behind it from being counted.
    vips[1]->transform()->SetPosition(Vector3(0, 0, 80));  // behind the first one in the aim
    Hold(2.1);
    EXPECT_EQ(search->m_noOfVIPFound, 2);
    EXPECT_TRUE(search->m_allVIPFounds);
    Hold(4.2);
    EXPECT_FLOAT_EQ(found, 2.0f) << "the second of two adds 2 once";
}

TEST_F(FindVIPTest, ADesiredCountOfZeroMeansEveryChosenVIP) {
    vips = {MakeVIP(Vector3(0, 0, 60))};
    MakeSearch(0);
    // With 0 desired and no random choice, the number required is the length of the list, here 1.
    EXPECT_EQ(search->RequiredVIPs(), 1);
    Hold(2.1);
    EXPECT_TRUE(search->m_allVIPFounds);
    EXPECT_FLOAT_EQ(found, 1.0f);
}

TEST_F(FindVIPTest, RandomModeKeepsTheChosenVIPsAndDisguisesTheRest) {
    // A fixed seed makes runs repeatable. The checks do not rely on which vehicles it picks: they
    // read the chosen numbers, which are positions in the vehicle list.
    engine::Random::InitState(7);
    for (int i = 0; i < 5; ++i) vips.push_back(MakeVIP(Vector3(20.0f * i, 0, 60)));
    MakeSearch(2, true);
    ASSERT_EQ(search->m_uniqueRandomNumbers.size(), 2u);
    EXPECT_NE(search->m_uniqueRandomNumbers[0], search->m_uniqueRandomNumbers[1]);
    // Gives the search a further frame before the disguised vehicles are checked for a missing VIP
    // script.
    Frames(1);
    int kept = 0;
    for (int i = 0; i < 5; ++i) {
        const bool chosen =
            std::find(search->m_uniqueRandomNumbers.begin(), search->m_uniqueRandomNumbers.end(), i) !=
            search->m_uniqueRandomNumbers.end();
        auto* info = vips[i]->GetComponent<TypeInfoScript>();
        EXPECT_EQ(info->m_UnitType, chosen ? Unit::VIP : Unit::Jeep) << i;
        EXPECT_EQ(vips[i]->GetComponent<VIPVehicleScript>() != nullptr, chosen) << i;
        kept += chosen;
    }
    EXPECT_EQ(kept, 2);

    FindVIP other;
    // Seven numbers are asked for out of three. As they must differ, the result stops at three.
    EXPECT_EQ(other.GenerateUniqueRandomNumbers(3, 7).size(), 3u) << "never more than there are";
}

TEST_F(FindVIPTest, AVIPIsMarkedAsAChallengeOnCreationOnlyOutsideFindTheTargetMissions) {
    // This template is not flagged, so a flag found on a marker was set at creation and not copied
    // from the template.
    auto* plainTemplate = GameObject::Create("PlainMarker");
    plainTemplate->AddComponent<UIUnitIdentScript>();
    markerTemplate = plainTemplate;
    FindVIP::m_isFindVIPMission = false;
    EXPECT_TRUE(
        MakeVIP(Vector3(0, 0, 60))->GetComponent<UIUnitScript>()->m_IdentMarker->isChallengeObjective);
    // The flag is set by hand as there is no search here. It has to be set before the vehicle is
    // made, since it is looked at on creation.
    FindVIP::m_isFindVIPMission = true;
    EXPECT_FALSE(
        MakeVIP(Vector3(0, 0, 60))->GetComponent<UIUnitScript>()->m_IdentMarker->isChallengeObjective);
}

}  // namespace
