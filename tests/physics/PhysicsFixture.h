/*
 * Gives the physics tests a shared base class with scene builders and a stepping helper, and a
 * behaviour that logs contact callbacks. A test builds objects, attaches a recorder where it wants
 * one, advances the world with Steps and then queries the log. The log grows in the order the
 * calls arrive and is not cleared here.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physicstest {

/// Records every contact callback its object receives.
class ContactRecorder : public engine::Behaviour {
public:
    // The name of the other object is copied as a string, so it can still be read after that
    // object is destroyed. Trigger entries carry no contact points.
    struct Entry {
        std::string what;
        std::string other;
        std::vector<engine::ContactPoint> contacts;
        engine::Vector3 relativeVelocity;
    };
    std::vector<Entry> log;

    // Matches the whole callback name exactly, so a misspelt name gives 0 and no error.
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : log) n += e.what == what;
        return n;
    }
    void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider* c) override {
        log.push_back({"TriggerEnter", c->gameObject()->name(), {}, {}});
    }
    void OnTriggerStay(engine::Collider* c) override {
        log.push_back({"TriggerStay", c->gameObject()->name(), {}, {}});
    }
    void OnTriggerExit(engine::Collider* c) override {
        log.push_back({"TriggerExit", c->gameObject()->name(), {}, {}});
    }

private:
    void Add(const char* what, const engine::Collision& c) {
        log.push_back({what, c.gameObject()->name(), c.contacts(), c.relativeVelocity()});
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    // Expected values in the tests rest on this length: 100 steps are 2 s, and a speed of 10
    // covers 0.2 units per step.
    static constexpr double kStep = 0.02;

    /// One physics step per frame.
    void Steps(int n) { Frames(n, kStep); }

    // Adds no Rigidbody, so the box is static until a test gives it one.
    engine::BoxCollider* Box(const std::string& name, const engine::Vector3& pos,
                             const engine::Vector3& size = engine::Vector3::one(), int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    engine::Rigidbody* Ball(const std::string& name, const engine::Vector3& pos, float radius = 0.5f,
                            bool gravity = true, int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(gravity);
        return rb;
    }
};

}  // namespace physicstest
