/*
 * Checks how units follow lanes: the spread of offsets across a lane, the choice of the nearest
 * node, and the point a unit steers for. The fixture builds tagged nodes, which the tests link by
 * hand through the successor and parent path fields. The manager's search yields a previous and a
 * next node, and the follower takes its own nodes from the same kind of search when it is
 * initialised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/units/AIPathFollowScript.h"
#include "combat/units/PathNodeManagerScript.h"
#include "combat/units/PathNodeScript.h"
#include "combat/units/PathScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class AIPathFollowScriptTest : public testsupport::EngineTest {
protected:
    GameObject* Node(const char* name, Vector3 at, int pathId = -1) {
        auto* go = GameObject::Create(name);
        go->SetTag("PathNode");
        go->transform()->SetPosition(at);
        go->AddComponent<PathNodeScript>()->m_PathId = pathId;
        return go;
    }
};

TEST(PathScriptTest, ControlledSpreadBouncesBetweenTheLaneEdges) {
    PathScript path;
    path.m_OffsetType = PathScript::EPathOffsetType::NormalizedControlledSpread;
    path.spreadChangeNormalizedAmount = 0.5f;
    std::vector<float> got;
    for (int i = 0; i < 9; ++i) got.push_back(path.GetNewOffsetNormal());
    // The value is handed out before the step is added: 0, 0.5, 1, then the direction flips at the
    // edge and runs down to -1 and back. Multiples of 0.5 are exact in binary, so comparing floats
    // for equality holds.
    EXPECT_EQ(got, (std::vector<float>{0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -0.5f, 0}));
}

TEST_F(AIPathFollowScriptTest, NearestNodeSkipsTheGivenPathAndFollowsSuccessors) {
    GameObject* a = Node("A", Vector3(0, 0, 10), 2);
    GameObject* b = Node("B", Vector3(0, 0, 20));
    GameObject* c = Node("C", Vector3(0, 0, 30));
    b->GetComponent<PathNodeScript>()->m_NextPathNode = c;
    GameObject::Create("Nodes")->AddComponent<PathNodeManagerScript>();
    auto* unit = GameObject::Create("Tank");
    GameObject* prev = nullptr;
    GameObject* next = nullptr;
    // A is nearest at 10 but carries the excluded path id 2, so B at 20 wins, and the next node is
    // B's successor.
    PathNodeManagerScript::GetClosestPath(unit, prev, next, 2);
    EXPECT_EQ(prev, b);
    EXPECT_EQ(next, c);
    // With -1, A is a candidate again and wins by distance.
    PathNodeManagerScript::GetClosestPath(unit, prev, next, -1);
    EXPECT_EQ(prev, a);

    auto* follower = unit->AddComponent<AIPathFollowScript>();
    follower->m_PathId = 2;
    follower->OnInitForPathing();
    EXPECT_EQ(follower->m_NextPathNode.get(), c);
    // Reaching C makes it the previous node, and as C has no successor, the next one becomes
    // empty.
    follower->OnReachedNextPathNode();
    EXPECT_EQ(follower->m_PrevPathNode.get(), c);
    EXPECT_FALSE(follower->m_NextPathNode);
    EXPECT_FLOAT_EQ(follower->m_OffsetNormal, 0);

    auto* parked = GameObject::Create("Parked");
    parked->transform()->SetPosition(Vector3(-999, -999, -999));
    auto* idle = parked->AddComponent<AIPathFollowScript>();
    idle->OnInitForPathing();
    EXPECT_FALSE(idle->m_NextPathNode) << "a unit in the pool's parking spot looks for no node";
}

TEST_F(AIPathFollowScriptTest, NegativeOffsetSteersIntoTheLeftRoom) {
    auto* pathObject = GameObject::Create("Path");
    auto* path = pathObject->AddComponent<PathScript>();
    path->m_OffsetType = PathScript::EPathOffsetType::None;
    GameObject* n = Node("N", Vector3(0, 0, 0));
    auto* ns = n->GetComponent<PathNodeScript>();
    ns->m_ParentPath = path;
    ns->m_LeftPathOffset = 4;
    auto* unit = GameObject::Create("Tank");
    auto* follower = unit->AddComponent<AIPathFollowScript>();
    follower->m_NextPathNode = n;
    follower->OnInitForPathing();
    // Set after the initialisation, so that an offset chosen there cannot replace it.
    follower->m_OffsetNormal = -0.5f;
    const Vector3 p = follower->GetSteeringPoint(n->transform());
    // Half of the left room of 4 gives x = -0.5 * 4 = -2, while the point lies 1 unit ahead of the
    // node along z.
    EXPECT_NEAR(p.x, -2, 1e-5);
    EXPECT_NEAR(p.z, 1, 1e-5);
    EXPECT_TRUE(follower->HasPathChoices());
    EXPECT_NEAR(follower->GetOutsidePathSteeringPointLeft(n->transform()).x, -4, 1e-5);
}

}  // namespace
