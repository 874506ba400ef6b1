#pragma once
// Engine-internal: the Bullet world behind Physics, Collider and Rigidbody. Game code uses those instead.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class GameObject;
class Collider;
class Rigidbody;
class Transform;
class WheelCollider;

/// Bullet state of one collider.
struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> key;                     // parameters the shape was built from
    std::unique_ptr<btCollisionObject> object;  // own object when not part of a body's shape
    btTransform worldPose = btTransform::getIdentity();
    Rigidbody* body = nullptr;  // the body whose compound shape holds this collider
    Rigidbody* attached =
        nullptr;  // the nearest body on the object or above (triggers keep their own object)
    const Transform* watched = nullptr;  // the transform it was registered on (a key, never read through)
    std::uint64_t order = 0;             // registration order: a partial sync visits in the full one's order
    bool moved = false;                  // picked by the sync under way
    bool registered = false;
    bool objectInWorld = false;
};

/// Bullet state of one body.
struct BodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<Collider*> children;
    std::optional<Vector3> com;  // set in code; otherwise from the colliders
    Vector3 autoCom;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    btVector3 preStepVelocity{0, 0, 0};
    const Transform* watched = nullptr;
    std::uint64_t order = 0;
    bool moved = false;
    bool written = false;
    bool registered = false;
    bool inWorld = false;
    bool dirty = true;
};

class PhysicsWorld {
public:
    /// The world, created (with its frame hooks) on first use.
    static PhysicsWorld& Get();
    /// The world if one exists (components leaving after a reset find none).
    static PhysicsWorld* IfExists();
    PhysicsWorld();
    ~PhysicsWorld();

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    /// Something that transforms do not show changed (a shape parameter, a body setting).
    void MarkDirty() { m_dirty = true; }
    /// Brings Bullet up to date with the transforms and components.
    void Sync();
    /// One fixed step: simulation, pose write-back, wheels, contact callbacks.
    void Step(float dt);

    Vector3 gravity() const { return m_gravity; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    void SetIgnore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;

    // Queries (results nearest first).
    std::vector<RaycastHit> RayAll(const Vector3& origin, const Vector3& dir, float maxDistance, int mask,
                                   QueryTriggerInteraction q, bool skipInside);
    /// The nearest hit of RayAll without building the list (the game's every line-of-sight test).
    bool RayFirst(const Vector3& origin, const Vector3& dir, float maxDistance, int mask,
                  QueryTriggerInteraction q, RaycastHit* out);
    std::vector<RaycastHit> SphereAll(const Vector3& origin, float radius, const Vector3& dir,
                                      float maxDistance, int mask, QueryTriggerInteraction q,
                                      bool withInitialOverlaps,
                                      const std::function<bool(const Collider&)>* keep = nullptr);
    std::vector<Collider*> Overlap(const Vector3& position, float radius, int mask,
                                   QueryTriggerInteraction q);
    /// Nearest solid collider hit by a capsule swept from `from` by `motion`, other than `self`.
    struct SweepHit {
        float fraction = 1;
        btVector3 normal{0, 1, 0};
        bool hit = false;
    };
    SweepHit SweepController(Collider* self, const btConvexShape& shape, const btVector3& from,
                             const btVector3& to);
    void UpdateControllerPose(Collider* c);

    // Used by Bullet callbacks.
    Collider* ColliderOf(const btCollisionObject* obj, int childIndex) const;
    /// The collider every hit on `obj` belongs to, or nullptr when that depends on the part hit.
    Collider* SoleColliderOf(const btCollisionObject* obj) const;
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool PassesQuery(const Collider* c, int mask, QueryTriggerInteraction q) const;

    btDiscreteDynamicsWorld& dynamics() { return *m_world; }

private:
    struct PairKey {
        int a, b;
        auto operator<=>(const PairKey&) const = default;
    };
    struct ContactPointRaw {
        Vector3 point;
        Vector3 normal;  // towards collider a
        float separation = 0;
    };
    struct PairData {
        Ref<Collider> a, b;
        bool trigger = false;
        std::vector<ContactPointRaw> points;
        Vector3 relativeVelocity;  // of b relative to a
    };
    void SyncColliderShape(Collider* c);
    void SyncOwnObject(Collider* c);
    void SyncBody(Rigidbody* b);
    void RebuildBody(Rigidbody* b);
    void DetachFromBody(Collider* c);
    void RemoveOwnObject(Collider* c);
    /// The body's frame in Bullet (its centre of mass) for its transform's world pose.
    static btTransform BodyFrame(const Rigidbody* b, const Vector3& position, const Quaternion& rotation);
    Rigidbody* FindBody(const Collider* c) const;
    void ApplyMass(Rigidbody* b);
    void ApplyGravity(Rigidbody* b);
    void ApplyConstraints(Rigidbody* b);
    void WriteBack();
    void UpdateWheels();
    void GatherContacts(std::map<PairKey, PairData>& out);
    void DeliverContacts(std::map<PairKey, PairData>& now);
    void RefilterPairs();

    friend class Rigidbody;
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<btOverlapFilterCallback> m_filter;
    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    std::unordered_map<const GameObject*, Rigidbody*> m_bodyOf;  // the first registered body of an object
    // What each watched transform carries, so that a sync after a few moves visits only what moved.
    struct Watchers {
        std::vector<Collider*> colliders;
        std::vector<Rigidbody*> bodies;
    };
    std::unordered_map<const Transform*, Watchers> m_watchers;
    std::vector<Transform*> m_moved;
    std::vector<Collider*> m_movedColliders;
    std::vector<Rigidbody*> m_movedBodies;
    std::uint64_t m_nextOrder = 0;
    std::vector<float> m_keyScratch;
    std::vector<WheelCollider*> m_wheels;
    std::map<PairKey, PairData> m_pairs;
    std::array<std::uint32_t, 32> m_ignore{};
    Vector3 m_gravity{0, -9.81f, 0};
    bool m_dirty = true;
    bool m_refilter = false;
};

}  // namespace engine
