#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // A row of unit boxes along +z on three layers.
        Box("Near", {0, 0, 5}, Vector3::one(), 0);
        Box("Mid", {0, 0, 10}, Vector3::one(), 8);
        Box("Far", {0, 0, 15}, Vector3::one(), 16);
    }
    static std::string NameOf(const RaycastHit& h) { return h.collider()->gameObject()->name(); }
};

TEST_F(QueryTest, RayReturnsNearestHitAndSkipsMaskedLayers) {
    struct Case {
        int mask;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {Physics::AllLayers, "Near", 4.5f},
        {~(1 << 0), "Mid", 9.5f},
        {1 << 16, "Far", 14.5f},
        {LayerMask::GetMask({"Ground"}), "Mid", 9.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, c.mask)) << c.expected;
        EXPECT_EQ(NameOf(hit), c.expected);
        EXPECT_NEAR(hit.distance(), c.distance, 1e-3f);
        EXPECT_NEAR(hit.point().z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal().z, -1.0f, 1e-3f);
        EXPECT_EQ(hit.transform(), hit.collider()->transform());
    }
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 100, 1 << 20));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.0f));  // too short
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back(), 100));
}

TEST_F(QueryTest, RaycastAllIsNearestFirstAndLinecastStopsAtItsEnd) {
    auto hits = Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[0]), "Near");
    EXPECT_EQ(NameOf(hits[1]), "Mid");
    EXPECT_EQ(NameOf(hits[2]), "Far");
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 7}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 6}, {0, 0, 9}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 20}, {0, 0, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Far");
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotHitIt) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, Vector3::forward(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Mid");
}

TEST_F(QueryTest, TriggersFollowTheQueryAndTheGlobalSetting) {
    Box("Gate", {0, 0, 2}, Vector3::one())->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Gate");
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit), "Near");
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Near");
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(NameOf(hit), "Gate");
}

TEST_F(QueryTest, DisabledAndInactiveCollidersAreNotHit) {
    GameObject::Find("Near")->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject::Find("Mid")->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Far");
    Object::DestroyImmediate(GameObject::Find("Far"));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 100));
}

// The single-hit ray keeps no list of its own: it must name the same collider, point and distance as the
// nearest of the full list, in a crowded field with triggers, masks and rays that start inside a box.
TEST_F(QueryTest, RaycastAgreesWithTheNearestOfRaycastAllInACrowdedField) {
    for (const unsigned seed : {1u, 7u, 42u}) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> coord(-20.0f, 20.0f), size(0.5f, 4.0f);
        for (int i = 0; i < 60; ++i) {
            // The size is drawn before the place, each in its own statement: a call's arguments have no set
            // order, and each compiler would build another field.
            const Vector3 extent{size(rng), size(rng), size(rng)};
            const Vector3 place{coord(rng), coord(rng) / 4, coord(rng)};
            auto* box = Box("B" + std::to_string(i), place, extent, i % 3 == 0 ? 8 : 0);
            box->SetIsTrigger(i % 5 == 0);
        }
        Steps(1);
        int hits = 0;
        for (int r = 0; r < 200; ++r) {
            const Vector3 from{coord(rng), coord(rng) / 4, coord(rng)};
            const Vector3 dir = Vector3{coord(rng), coord(rng) / 8, coord(rng)}.normalized();
            const int mask = r % 4 == 0 ? ~(1 << 8) : Physics::AllLayers;
            const auto q = r % 3 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
            const auto all = Physics::RaycastAll(Ray(from, dir), 30, mask, q);
            RaycastHit hit;
            const bool found = Physics::Raycast(from, dir, hit, 30, mask, q);
            ASSERT_EQ(found, !all.empty()) << "seed " << seed << " ray " << r;
            if (!found) continue;
            ++hits;
            EXPECT_EQ(hit.collider(), all.front().collider()) << "seed " << seed << " ray " << r;
            EXPECT_FLOAT_EQ(hit.distance(), all.front().distance());
            EXPECT_LT((hit.point() - all.front().point()).magnitude(), 1e-5f);
            EXPECT_EQ(Physics::Raycast(from, dir, 30, mask, q), true);
        }
        EXPECT_GT(hits, 20) << "seed " << seed;  // the field is crowded enough to test anything
        World::Reset();
    }
}

// Rays past bodies of one or two colliders and a trigger on a body: each collider is taken or passed by its
// own layer and trigger rule, whatever its neighbours on the same body.
TEST_F(QueryTest, RaysTakeOrPassEachColliderOfABodyByItsOwnLayerAndTriggerRule) {
    auto body = [](const char* name, float z) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return go->transform();
    };
    Transform* truck = body("Truck", 30);
    Box("Cab", {0, 0, 30}, Vector3::one(), 8)->transform()->SetParent(truck, true);
    Box("Bed", {0, 0, 33}, Vector3::one(), 0)->transform()->SetParent(truck, true);
    Box("Wheel", {0, 0, 40}, Vector3::one(), 8)->transform()->SetParent(body("Cart", 40), true);
    Box("Gate", {0, 0, 25}, Vector3::one(), 0)->SetIsTrigger(true);
    GameObject::Find("Gate")->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Steps(1);
    struct Case {
        int mask;
        QueryTriggerInteraction q;
        std::vector<std::string> all;  // nearest first
        float nearest;
    };
    const auto ignore = QueryTriggerInteraction::Ignore, collide = QueryTriggerInteraction::Collide;
    const Case cases[] = {
        {Physics::AllLayers, collide, {"Gate", "Cab", "Bed", "Wheel"}, 4.5f},
        {Physics::AllLayers, ignore, {"Cab", "Bed", "Wheel"}, 9.5f},
        {~(1 << 8), ignore, {"Bed"}, 12.5f},
        {~(1 << 8), collide, {"Gate", "Bed"}, 4.5f},
        {1 << 8, collide, {"Cab", "Wheel"}, 9.5f},
        {1 << 3, collide, {}, 0},
    };
    const Vector3 from{0, 0, 20};
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const auto& h : Physics::RaycastAll(Ray(from, Vector3::forward()), 30, c.mask, c.q))
            names.push_back(NameOf(h));
        EXPECT_EQ(names, c.all) << "mask " << c.mask;
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(from, Vector3::forward(), hit, 30, c.mask, c.q), !c.all.empty());
        if (c.all.empty()) continue;
        EXPECT_EQ(NameOf(hit), c.all.front()) << "mask " << c.mask;
        EXPECT_NEAR(hit.distance(), c.nearest, 1e-3f) << "mask " << c.mask;
    }
}

TEST_F(QueryTest, SphereCastFindsWhatTheRayMisses) {
    RaycastHit hit;
    // The boxes' edge is 0.5 off the line x = 1; a sphere of radius 0.75 reaches it, a ray does not.
    EXPECT_FALSE(Physics::Raycast({1, 0, 0}, Vector3::forward(), 100));
    ASSERT_TRUE(Physics::SphereCast({1, 0, 0}, 0.75f, Vector3::forward(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Near");
    EXPECT_LT(hit.distance(), 4.5f);
    EXPECT_GT(hit.distance(), 3.5f);
    EXPECT_NEAR(hit.point().x, 0.5f, 0.05f);
    EXPECT_FALSE(Physics::SphereCast(Ray({1, 0, 0}, Vector3::forward()), 0.4f, 100));
    auto all = Physics::SphereCastAll({1, 0, 0}, 0.75f, Vector3::forward(), 100, ~(1 << 8));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(NameOf(all[0]), "Near");
    EXPECT_EQ(NameOf(all[1]), "Far");
}

TEST_F(QueryTest, SphereCastAllReportsStartingOverlapsAtDistanceZero) {
    auto all = Physics::SphereCastAll({0, 0, 5}, 1.0f, Vector3::forward(), 20);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(NameOf(all[0]), "Near");
    EXPECT_EQ(all[0].distance(), 0.0f);
    EXPECT_EQ(all[0].point(), Vector3::zero());
    EXPECT_EQ(all[0].normal(), Vector3::back());
    EXPECT_EQ(NameOf(all[1]), "Mid");
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 5}, 1.0f, Vector3::forward(), hit, 20));
    EXPECT_EQ(NameOf(hit), "Mid");
}

// A keep rule drops colliders before their shapes are tested: what is left must be exactly the hits of the
// plain cast that the rule accepts, in the same order, also for bodies made of several colliders.
TEST_F(QueryTest, SphereCastAllWithAKeepRuleGivesThePlainCastsHitsItAccepts) {
    const auto notNamed = [](const char* name) {
        return [name](const Collider& c) { return c.gameObject()->name() != name; };
    };
    const auto q = QueryTriggerInteraction::UseGlobal;
    auto kept = Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward(), 100, Physics::AllLayers, q,
                                       notNamed("Mid"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(NameOf(kept[0]), "Near");
    EXPECT_NEAR(kept[0].distance(), 4.0f, 1e-3f);
    EXPECT_EQ(NameOf(kept[1]), "Far");
    EXPECT_NEAR(kept[1].distance(), 14.0f, 1e-3f);
    // A refused starting overlap is gone as well; a kept one stays at distance 0.
    kept = Physics::SphereCastAll({0, 0, 5}, 1.0f, Vector3::forward(), 20, Physics::AllLayers, q,
                                  notNamed("Near"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(NameOf(kept[0]), "Mid");
    EXPECT_NEAR(kept[0].distance(), 3.5f, 1e-3f);
    kept = Physics::SphereCastAll({0, 0, 5}, 1.0f, Vector3::forward(), 20, Physics::AllLayers, q,
                                  notNamed("Mid"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(NameOf(kept[0]), "Near");
    EXPECT_EQ(kept[0].distance(), 0.0f);
    EXPECT_EQ(NameOf(kept[1]), "Far");

    // A body of two colliders on its children: each is kept or refused on its own.
    auto* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition({0, 0, 30});
    truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Box("Cab", {0, 0, 30})->transform()->SetParent(truck->transform(), true);
    Box("Bed", {0, 0, 33})->transform()->SetParent(truck->transform(), true);
    auto* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 0, 40});
    cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Box("Wheel", {0, 0, 40})->transform()->SetParent(cart->transform(), true);
    Steps(1);
    const auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(NameOf(h));
        return out;
    };
    const Vector3 from{0, 0, 20};
    EXPECT_EQ(names(Physics::SphereCastAll(from, 0.5f, Vector3::forward(), 30, Physics::AllLayers, q,
                                           notNamed("Cab"))),
              (std::vector<std::string>{"Bed", "Wheel"}));
    EXPECT_EQ(names(Physics::SphereCastAll(from, 0.5f, Vector3::forward(), 30, Physics::AllLayers, q,
                                           notNamed("Wheel"))),
              (std::vector<std::string>{"Cab", "Bed"}));
    kept = Physics::SphereCastAll(from, 0.5f, Vector3::forward(), 30, Physics::AllLayers, q, notNamed("Cab"));
    ASSERT_FALSE(kept.empty());
    EXPECT_NEAR(kept[0].distance(), 12.0f, 1e-3f);  // the bed's near face at z 32.5, less the radius

    // A crowded field: loose boxes, triggers, layers and bodies of one or two colliders; keep rules by
    // name and by tag, against the plain cast's list filtered afterwards.
    for (const unsigned seed : {3u, 11u}) {
        World::Reset();
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> coord(-15.0f, 15.0f), size(0.5f, 3.0f);
        for (int i = 0; i < 60; ++i) {
            const Vector3 at{coord(rng), coord(rng) / 4, coord(rng)};
            auto* box =
                Box("B" + std::to_string(i), at, {size(rng), size(rng), size(rng)}, i % 4 == 0 ? 8 : 0);
            box->SetIsTrigger(i % 7 == 0);
            if (i % 3 == 0) box->gameObject()->SetTag("Vehicle");
            if (i % 5 == 1) {
                auto* holder = GameObject::Create("H" + std::to_string(i));
                holder->transform()->SetPosition(at);
                holder->AddComponent<Rigidbody>()->SetIsKinematic(true);
                box->transform()->SetParent(holder->transform(), true);
                if (i % 10 == 1)
                    Box("S" + std::to_string(i), at + Vector3{0, 0, 2})
                        ->transform()
                        ->SetParent(holder->transform(), true);
            }
        }
        Steps(1);
        const std::function<bool(const Collider&)> rules[] = {
            [](const Collider& c) { return c.gameObject()->name().size() % 2 == 0; },
            [](const Collider& c) { return c.gameObject()->CompareTag("Vehicle"); },
        };
        int compared = 0;
        for (int r = 0; r < 120; ++r) {
            const Vector3 origin{coord(rng), coord(rng) / 4, coord(rng)};
            const Vector3 dir = Vector3{coord(rng), coord(rng) / 8, coord(rng)}.normalized();
            const int mask = r % 4 == 0 ? ~(1 << 8) : Physics::AllLayers;
            const auto trig =
                r % 3 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
            const auto plain = Physics::SphereCastAll(origin, 0.6f, dir, 30, mask, trig);
            for (const auto& rule : rules) {
                std::vector<RaycastHit> expected;
                for (const auto& h : plain)
                    if (rule(*h.collider())) expected.push_back(h);
                const auto got = Physics::SphereCastAll(origin, 0.6f, dir, 30, mask, trig, rule);
                ASSERT_EQ(got.size(), expected.size()) << "seed " << seed << " cast " << r;
                for (std::size_t i = 0; i < got.size(); ++i) {
                    EXPECT_EQ(got[i].collider(), expected[i].collider()) << "seed " << seed << " cast " << r;
                    EXPECT_EQ(got[i].distance(), expected[i].distance());
                    EXPECT_EQ(got[i].point(), expected[i].point());
                }
                compared += static_cast<int>(got.size());
            }
        }
        EXPECT_GT(compared, 50) << "seed " << seed;  // enough hits to compare
    }
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersOnTheMask) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f)), std::vector<std::string>{});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.1f)), (std::vector<std::string>{"Mid", "Near"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.1f, 1 << 8)), std::vector<std::string>{"Mid"});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 15}, 0.1f)), std::vector<std::string>{"Far"});
}

// A sphere whose centre lies inside a box or ball overlaps it at once; one whose centre lies outside a turned
// box or a scaled ball overlaps only what its radius reaches.
TEST_F(QueryTest, OverlapSphereAgainstTurnedBoxAndScaledBall) {
    auto* bar = Box("Bar", {30, 0, 0}, {4, 1, 1});
    bar->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-30, 0, 0});
    ball->transform()->SetLocalScale({2, 2, 2});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);  // radius 1 in the world
    const Vector3 barCentre(30, 0, 0);
    const Vector3 alongBar = bar->transform()->right() * 1.5f;
    struct Case {
        Vector3 centre;
        float radius;
        bool found;
        const char* name;
    };
    // 1.5 along world x is 1.06 off the turned bar's long axis: 0.56 beyond its 0.5 half width.
    const Case cases[] = {
        {barCentre + alongBar, 0.01f, true, "Bar"},
        {barCentre + Vector3(1.5f, 0, 0), 0.01f, false, "Bar"},
        {barCentre + Vector3(1.5f, 0, 0), 0.5f, false, "Bar"},
        {barCentre + Vector3(1.5f, 0, 0), 0.6f, true, "Bar"},
        {Vector3(-29.1f, 0, 0), 0.01f, true, "Ball"},
        {Vector3(-28.8f, 0, 0), 0.1f, false, "Ball"},
        {Vector3(-28.8f, 0, 0), 0.3f, true, "Ball"},
    };
    for (const Case& c : cases) {
        const auto found = Physics::OverlapSphere(c.centre, c.radius);
        ASSERT_LE(found.size(), 1u);
        EXPECT_EQ(found.size() == 1, c.found)
            << c.name << " at " << c.centre.x << "," << c.centre.z << " r " << c.radius;
        if (!found.empty()) {
            EXPECT_EQ(found[0]->gameObject()->name(), c.name);
        }
    }
}

TEST_F(QueryTest, CollidersFollowParentsScaleAndCentre) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* box = Box("Child", {0, 0, 0});
    box->transform()->SetParent(parent->transform(), false);
    box->SetCenter({0, 1, 0});  // world offset 2 after scaling
    parent->transform()->SetPosition({20, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, Vector3::down(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Child");
    EXPECT_NEAR(hit.point().y, 3.0f, 1e-3f);  // centre 2, half size 1
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 20, 1e-3f);
    EXPECT_NEAR(b.center.y, 2, 1e-3f);
    EXPECT_NEAR(b.size().x, 2, 1e-3f);
    parent->transform()->SetRotation(Quaternion::Euler(0, 0, 90));  // centre swings to -x
    EXPECT_FALSE(Physics::Raycast({20, 10, 0}, Vector3::down(), 100));
    ASSERT_TRUE(Physics::Raycast({18, 10, 0}, Vector3::down(), hit, 100));
    EXPECT_NEAR(hit.point().y, 1.0f, 1e-3f);
}

// Between two queries only what moved is read again: each query must still see every move, whether of a
// lone collider, of a body with a child collider, or of a shape setting.
TEST_F(QueryTest, QueriesBetweenMovesSeeEveryChange) {
    auto firstOnAxis = [] {
        RaycastHit hit;
        if (!Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100)) return std::string("none");
        return NameOf(hit) + "@" + std::to_string(static_cast<int>(std::lround(hit.distance() * 10)));
    };
    EXPECT_EQ(firstOnAxis(), "Near@45");
    GameObject::Find("Near")->transform()->SetPosition({10, 0, 5});
    EXPECT_EQ(firstOnAxis(), "Mid@95");
    GameObject::Find("Far")->transform()->SetPosition({0, 0, 7});
    EXPECT_EQ(firstOnAxis(), "Far@65");

    auto* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition({0, 0, -20});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* part = Box("Part", {0, 0, -20});
    part->transform()->SetParent(carrier->transform(), true);
    EXPECT_EQ(firstOnAxis(), "Far@65");
    carrier->transform()->SetPosition({0, 0, 3});  // the body moves, its child collider with it
    EXPECT_EQ(firstOnAxis(), "Part@25");
    part->transform()->SetLocalPosition({0, 0, 1});  // only the child moves
    EXPECT_EQ(firstOnAxis(), "Part@35");
    part->SetSize({1, 1, 3});  // a shape change with no move
    EXPECT_EQ(firstOnAxis(), "Part@25");
    part->transform()->SetParent(nullptr, true);  // leaves the body, stays in place
    carrier->transform()->SetPosition({0, 0, -20});
    EXPECT_EQ(firstOnAxis(), "Part@25");
}

// A query after a move reads again only what moved: every query kind, each the first to run after the
// move, finds the moved collider at its new place and no longer at its old one, in a field of others,
// whether the collider moved itself, with a parent that has no collider, or with the body carrying it.
TEST_F(QueryTest, EachQueryKindFindsAMovedColliderAtItsNewPlaceOnly) {
    for (int i = 0; i < 40; ++i) Box("Field", {static_cast<float>(i % 8) * 4 + 30, 0, (i / 8) * 4.0f + 30});
    const Vector3 oldPlace(-40, 0, -40), newPlace(-40, 0, 40);
    auto* controllerObject = GameObject::Create("Walker");
    auto* controller = controllerObject->AddComponent<CharacterController>();
    controller->SetRadius(0.3f);
    controller->SetHeight(1.0f);
    const Vector3 above(0, 8, 0);
    auto named = [](const std::vector<RaycastHit>& hits, const char* name) {
        return std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return NameOf(h) == name; });
    };
    struct Kind {
        const char* name;
        std::function<bool(const Vector3& at, const char* who)> finds;
    };
    const Kind kinds[] = {
        {"Raycast",
         [&](const Vector3& at, const char* who) {
             RaycastHit hit;
             return Physics::Raycast(at + above, Vector3::down(), hit, 20) && NameOf(hit) == who;
         }},
        {"RaycastAll",
         [&](const Vector3& at, const char* who) {
             return named(Physics::RaycastAll(at + above, Vector3::down(), 20), who);
         }},
        {"SphereCast",
         [&](const Vector3& at, const char* who) {
             RaycastHit hit;
             return Physics::SphereCast(at + above, 0.2f, Vector3::down(), hit, 20) && NameOf(hit) == who;
         }},
        {"SphereCastAll",
         [&](const Vector3& at, const char* who) {
             return named(Physics::SphereCastAll(at + above, 0.2f, Vector3::down(), 20), who);
         }},
        {"OverlapSphere",
         [&](const Vector3& at, const char* who) {
             const auto found = Physics::OverlapSphere(at, 0.2f);
             return std::any_of(found.begin(), found.end(),
                                [&](const Collider* c) { return c->gameObject()->name() == who; });
         }},
        {"CharacterController",
         [&](const Vector3& at, const char* /*who*/) {
             // Dropped from above: it lands on the box's top (y 0.5) or falls past where none is.
             controllerObject->transform()->SetPosition(at + above);
             controller->Move({0, -16, 0});
             const bool landed = controllerObject->transform()->position().y > 0;
             controllerObject->transform()->SetPosition({-80, 50, -80});  // out of the other probes' way
             return landed;
         }},
    };

    Box("Lone", oldPlace);
    auto* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(oldPlace);
    Box("Held", oldPlace)->transform()->SetParent(holder->transform(), true);
    auto* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition(oldPlace);
    truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Box("Cargo", oldPlace)->transform()->SetParent(truck->transform(), true);
    struct Mover {
        const char* who;
        Transform* moved;
    };
    const Mover movers[] = {{"Lone", GameObject::Find("Lone")->transform()},
                            {"Held", holder->transform()},
                            {"Cargo", truck->transform()}};
    for (const Mover& m : movers) {
        // The others wait out of the way.
        for (const Mover& other : movers) other.moved->SetPosition({-80, 0, 0});
        for (const Kind& k : kinds) {
            m.moved->SetPosition(oldPlace);
            EXPECT_TRUE(k.finds(oldPlace, m.who)) << k.name << " " << m.who << " at its old place";
            EXPECT_FALSE(k.finds(newPlace, m.who)) << k.name << " " << m.who << " before it came";
            m.moved->SetPosition(newPlace);
            EXPECT_TRUE(k.finds(newPlace, m.who)) << k.name << " " << m.who << " at its new place";
            EXPECT_FALSE(k.finds(oldPlace, m.who)) << k.name << " " << m.who << " where it left";
        }
    }
}

TEST_F(QueryTest, CapsuleAndMeshStandInShapesAreHit) {
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    capsule->transform()->SetPosition({-10, 0, 0});
    capsule->SetDirection(0);  // along x: 4 long
    capsule->SetHeight(4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-20, 0, 0}, Vector3::right(), hit, 100));
    EXPECT_NEAR(hit.point().x, -12.0f, 1e-3f);
    auto* mesh = GameObject::Create("Hull")->AddComponent<MeshCollider>();
    mesh->transform()->SetPosition({0, 0, -10});
    mesh->SetPoints({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 2, 0}});  // a tetrahedron
    ASSERT_TRUE(Physics::Raycast({0.1f, 10, -10}, Vector3::down(), hit, 100));
    EXPECT_EQ(NameOf(hit), "Hull");
    EXPECT_NEAR(hit.point().y, 1.8f, 0.2f);
}

}  // namespace
