#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PassScratch.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// Never freed at exit: components destroyed during static teardown may still unregister from it.
PhysicsWorld* g_world = nullptr;

constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Points closer than this count as touching (Bullet keeps points slightly apart in its manifolds).
constexpr btScalar kTouching = btScalar(0.01);
constexpr float kMaxQueryDistance = 1.0e6f;

struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world;
    explicit PairFilter(const PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world->ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                 static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
// Equal bases give equal rotations, so the quaternions (a square root each) are only made for bases that
// differ.
bool Same(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() &&
           (a.getBasis() == b.getBasis() || a.getRotation() == b.getRotation());
}

Vector3 AbsScale(const Transform* t) {
    Vector3 s = t->lossyScale();
    return Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

// The pose of a collider's shape in the world.
btTransform ColliderPose(const Collider* c, bool followsRotation) {
    const Transform* t = c->transform();
    const Vector3 p = t->TransformPoint(c->center());
    return ToBt(p, followsRotation ? t->rotation() : Quaternion::identity());
}

float Volume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 d = hi - lo;
    return static_cast<float>(std::max<btScalar>(d.x() * d.y() * d.z(), btScalar(1e-9)));
}

// Bullet's world, but a body without solid colliders keeps the bounds it entered with: it meets nothing, so
// moving its broadphase entry every step (the costliest part of a step full of shots) would buy nothing.
// Nor is a collider's own object given again the bounds a sync gave it since the last pass: Bullet does
// nothing with bounds that have not changed but mark the entry as still moving, which that sync did.
struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    int pass = 0;  // broadphase passes so far; an own object's second user index names the last it moved in
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
            if (o->getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE && o->getBroadphaseHandle())
                continue;
            if (o->getUserIndex() == kColliderObject && o->getUserIndex2() == pass) continue;
            updateSingleAabb(o);
        }
        pass = (pass + 1) & 0x3fffffff;  // the pairs are found next: what moves after is the next pass's
    }
    // Bullet's motion prediction, less what gives nothing here: the engine applies drag itself, so damping
    // of zero (and no extra damping, which the engine never turns on) scales the speeds by exactly one; and
    // the pose predicted for a body without a shape would only serve its bounds, which it keeps, before the
    // step's integration sets it again.
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0) body->applyDamping(timeStep);
            if (body->getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE)
                body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
    // Predictive contacts come only from bodies with a motion threshold for continuous collision; without
    // one, Bullet's pass predicts each body's pose to throw it away, and only resets the hit fractions.
    void createPredictiveContacts(btScalar timeStep) override {
        releasePredictiveContacts();
        const int n = m_nonStaticRigidBodies.size();
        for (int i = 0; i < n; ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getCcdSquareMotionThreshold() != 0) {
                createPredictiveContactsInternal(&m_nonStaticRigidBodies[i], n - i, timeStep);
                return;
            }
            body->setHitFraction(1);
        }
    }
};

// Gives a collider's own object its bounds in the broadphase now.
void MoveOwnObject(btDiscreteDynamicsWorld& world, btCollisionObject& o) {
    world.updateSingleAabb(&o);
    o.setUserIndex2(static_cast<DynamicsWorld&>(world).pass);
}

// Takes a component off its transform's watchers (the transform itself may be gone already).
template <class Map, class W, class T>
void Unwatch(Map& watchers, const Transform* key, std::vector<T*> W::*list, T* item) {
    const auto it = watchers.find(key);
    if (it == watchers.end()) return;
    auto& v = it->second.*list;
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
    if (it->second.colliders.empty() && it->second.bodies.empty()) watchers.erase(it);
}

template <class Fn>
void Guarded(const char* what, Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string(what) + ": unknown exception");
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static const WorldHook hook(World::Phase::PhysicsStep, [] {
        if (g_world) g_world->Step(World::Get().time().fixedDeltaTime);
    });
    static const WorldHook second(World::Phase::Reset, [] {
        delete g_world;
        g_world = nullptr;
    });
    if (!g_world) g_world = new PhysicsWorld();
    return *g_world;
}

PhysicsWorld* PhysicsWorld::IfExists() {
    return g_world;
}

PhysicsWorld::PhysicsWorld() {
    // Bullet's default pools hold 4096 contact manifolds and as many collision algorithms, 4.4 MB that it
    // zeroes as the world is made, where a level keeps a handful of pairs in touch; past its pool Bullet
    // allocates each one, alike in every other way.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    m_config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    // New pairs are found once a step for everything that moved, not by a tree search at every move.
    m_broadphase->m_deferedcollide = true;
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<DynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                              m_config.get());
    m_filter = std::make_unique<PairFilter>(this);
    m_world->getPairCache()->setOverlapFilterCallback(m_filter.get());
    m_world->setForceUpdateAllAabbs(false);
    m_world->setGravity(ToBt(m_gravity));
}

PhysicsWorld::~PhysicsWorld() {
    // Components still registered (only at a reset) lose their Bullet objects with the world.
    for (Collider* c : m_colliders) {
        RemoveOwnObject(c);
        c->m_state->registered = false;
        c->m_state->body = nullptr;
    }
    for (Rigidbody* b : m_bodies) {
        auto& bs = *b->m_state;
        if (bs.inWorld) m_world->removeRigidBody(bs.body.get());
        bs.inWorld = false;
        bs.registered = false;
    }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider* c) {
    auto& st = *c->m_state;
    if (st.registered) return;
    st.registered = true;
    if (c->isWheel()) m_wheels.push_back(static_cast<WheelCollider*>(c));
    m_colliders.push_back(c);
    Transform* t = c->transform();
    t->SetWatched(true);
    st.watched = t;
    st.order = m_nextOrder++;
    m_watchers[t].colliders.push_back(c);
    m_dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    auto& st = *c->m_state;
    if (!st.registered) return;
    DetachFromBody(c);
    RemoveOwnObject(c);
    st.registered = false;
    st.attached = nullptr;
    Unwatch(m_watchers, st.watched, &Watchers::colliders, c);
    st.watched = nullptr;
    m_colliders.erase(std::remove(m_colliders.begin(), m_colliders.end(), c), m_colliders.end());
    m_wheels.erase(std::remove(m_wheels.begin(), m_wheels.end(), c), m_wheels.end());
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->second.a.raw() == c || it->second.b.raw() == c)
            it = m_pairs.erase(it);
        else
            ++it;
    }
    m_dirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    auto& bs = b->state();
    if (bs.registered) return;
    bs.registered = true;
    bs.dirty = true;
    m_bodies.push_back(b);
    Transform* t = b->transform();
    t->SetWatched(true);
    bs.watched = t;
    bs.order = m_nextOrder++;
    m_watchers[t].bodies.push_back(b);
    m_bodyOf.try_emplace(b->gameObject(), b);
    m_dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    auto& bs = b->state();
    if (!bs.registered) return;
    if (bs.inWorld) m_world->removeRigidBody(bs.body.get());
    bs.inWorld = false;
    for (Collider* c : m_colliders) {
        auto& st = *c->m_state;
        if (st.body == b) {
            if (bs.compound && st.shape) bs.compound->removeChildShape(st.shape.get());
            st.body = nullptr;
        }
        if (st.attached == b) st.attached = nullptr;
    }
    bs.children.clear();
    bs.registered = false;
    bs.written = false;
    Unwatch(m_watchers, bs.watched, &Watchers::bodies, b);
    bs.watched = nullptr;
    m_bodies.erase(std::remove(m_bodies.begin(), m_bodies.end(), b), m_bodies.end());
    if (auto it = m_bodyOf.find(b->gameObject()); it != m_bodyOf.end() && it->second == b) {
        m_bodyOf.erase(it);
        // A second registered body on the same object, if any, takes over.
        for (Rigidbody* other : m_bodies)
            if (other->gameObject() == b->gameObject()) {
                m_bodyOf.emplace(other->gameObject(), other);
                break;
            }
    }
    m_dirty = true;
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::SetGravity(const Vector3& g) {
    m_gravity = g;
    m_world->setGravity(ToBt(g));
    for (Rigidbody* b : m_bodies) ApplyGravity(b);
}

void PhysicsWorld::SetIgnore(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Physics.IgnoreLayerCollision: layer numbers must be between 0 and 31");
        return;
    }
    if (ignore) {
        m_ignore[a] |= 1u << b;
        m_ignore[b] |= 1u << a;
    } else {
        m_ignore[a] &= ~(1u << b);
        m_ignore[b] &= ~(1u << a);
    }
    m_dirty = true;
    m_refilter = true;
}

bool PhysicsWorld::Ignored(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (m_ignore[a] >> b) & 1u;
}

// ---------------------------------------------------------------- who is who

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() == kBodyObject) {
        auto* b = static_cast<Rigidbody*>(obj->getUserPointer());
        const auto& kids = b->m_state->children;
        if (childIndex >= 0 && childIndex < static_cast<int>(kids.size())) return kids[childIndex];
        if (kids.size() == 1) return kids[0];
    }
    return nullptr;
}

Collider* PhysicsWorld::SoleColliderOf(const btCollisionObject* obj) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() == kBodyObject) {
        const auto& kids = static_cast<Rigidbody*>(obj->getUserPointer())->m_state->children;
        if (kids.size() == 1) return kids[0];
    }
    return nullptr;
}

namespace {
struct PairInfo {
    bool valid = false;
    const Rigidbody* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool hasBody = false;
    bool dynamic = false;
    bool controller = false;
};
}  // namespace

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    auto info = [](const btCollisionObject* o) {
        PairInfo i;
        if (!o) return i;
        if (o->getUserIndex() == kBodyObject) {
            auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
            i.valid = true;
            i.body = rb;
            i.layer = rb->gameObject()->layer();
            i.hasBody = true;
            i.dynamic = !rb->isKinematic();
        } else if (o->getUserIndex() == kColliderObject) {
            auto* c = static_cast<const Collider*>(o->getUserPointer());
            i.valid = true;
            i.body = c->m_state->attached;
            i.layer = c->gameObject()->layer();
            i.trigger = c->isTrigger();
            i.controller = c->isController();
            i.hasBody = i.body != nullptr || i.controller;
            i.dynamic = i.body && !i.body->isKinematic();
        }
        return i;
    };
    const PairInfo ia = info(a), ib = info(b);
    if (!ia.valid || !ib.valid) return false;
    if (ia.body && ia.body == ib.body) return false;
    if (Ignored(ia.layer, ib.layer)) return false;
    if (ia.trigger || ib.trigger) return ia.hasBody || ib.hasBody;
    if (ia.controller || ib.controller) return false;  // controllers meet solids through their sweeps
    return ia.dynamic || ib.dynamic;
}

bool PhysicsWorld::PassesQuery(const Collider* c, int mask, QueryTriggerInteraction q) const {
    if (!c || !c->m_state->registered) return false;
    if (((mask >> c->gameObject()->layer()) & 1) == 0) return false;
    if (!c->isTrigger()) return true;
    if (q == QueryTriggerInteraction::Ignore) return false;
    if (q == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers;
    return true;
}

Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
    // The registered bodies by object, so that a sync asks no object for its components.
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        const auto it = m_bodyOf.find(t->gameObject());
        if (it != m_bodyOf.end()) return it->second;
    }
    return nullptr;
}

btTransform PhysicsWorld::BodyFrame(const Rigidbody* b, const Vector3& position, const Quaternion& rotation) {
    const auto& bs = *b->m_state;
    return ToBt(position + rotation * bs.com.value_or(bs.autoCom), rotation);
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::Sync() {
    if (!m_dirty && !Transform::AnyMoved()) return;
    // With no component, shape or setting changed, only the colliders and bodies whose transforms moved
    // since the last sync are read again, in the order a full sync visits them: a query after a few units
    // moved costs what moved, not a pass over every collider.
    Transform::TakeMoved(m_moved);
    const bool full = m_dirty || m_refilter;
    m_dirty = false;
    if (m_refilter) {
        // The layer matrix changed: every object re-enters the broadphase so that its pairs are judged again.
        m_refilter = false;
        for (Rigidbody* b : m_bodies) b->m_state->dirty = true;
        for (Collider* c : m_colliders) RemoveOwnObject(c);
    }
    const std::vector<Collider*>* colliders = &m_colliders;
    const std::vector<Rigidbody*>* bodies = &m_bodies;
    auto pick = [](auto* item, auto& list) {
        if (item->m_state->moved) return;
        item->m_state->moved = true;
        list.push_back(item);
    };
    // In the order a full sync visits them: a few picked are sorted, many are picked out of the full list.
    auto inOrder = [](auto& picked, const auto& all) {
        if (picked.size() * 8 < all.size()) {
            std::sort(picked.begin(), picked.end(),
                      [](const auto* a, const auto* b) { return a->m_state->order < b->m_state->order; });
        } else {
            picked.clear();
            for (auto* item : all)
                if (item->m_state->moved) picked.push_back(item);
        }
    };
    if (!full) {
        m_movedColliders.clear();
        m_movedBodies.clear();
        for (const Transform* t : m_moved) {
            const auto it = m_watchers.find(t);
            if (it == m_watchers.end()) continue;
            for (Collider* c : it->second.colliders) pick(c, m_movedColliders);
            for (Rigidbody* b : it->second.bodies) pick(b, m_movedBodies);
        }
        inOrder(m_movedColliders, m_colliders);
        colliders = &m_movedColliders;
        bodies = &m_movedBodies;
    }
    for (Collider* c : *colliders) {
        auto& st = *c->m_state;
        if (!full && st.body) pick(st.body, m_movedBodies);  // its compound child moved
        st.attached = FindBody(c);
        Rigidbody* want = (c->isTrigger() || c->isController() || c->isWheel()) ? nullptr : st.attached;
        if (want != st.body) {
            DetachFromBody(c);
            if (want) {
                RemoveOwnObject(c);
                st.body = want;
                want->m_state->dirty = true;
            }
        }
        SyncColliderShape(c);
        if (!full && st.body) pick(st.body, m_movedBodies);
    }
    if (!full) inOrder(m_movedBodies, m_bodies);
    for (Rigidbody* b : *bodies) SyncBody(b);
    for (Collider* c : *colliders)
        if (!c->m_state->body && !c->isWheel()) SyncOwnObject(c);
    if (!full) {
        for (Collider* c : m_movedColliders) c->m_state->moved = false;
        for (Rigidbody* b : m_movedBodies) b->m_state->moved = false;
    }
}

void PhysicsWorld::SyncColliderShape(Collider* c) {
    auto& st = *c->m_state;
    // One scratch key for every collider: a sync that changes nothing allocates nothing.
    std::vector<float>& key = m_keyScratch;
    key.clear();
    c->ShapeKey(key);
    const Vector3 s = AbsScale(c->transform());
    key.insert(key.end(), {s.x, s.y, s.z, c->isTrigger() ? 1.0f : 0.0f});
    if (st.shape && key == st.key) return;
    if (Rigidbody* b = st.body) {
        DetachFromBody(c);
        st.body = b;  // rejoins when the body rebuilds
    }
    RemoveOwnObject(c);
    st.shape = c->BuildShape(s);
    if (st.shape) st.shape->setUserPointer(c);
    st.key = key;
    if (st.object) st.object->setCollisionShape(st.shape.get());
}

void PhysicsWorld::SyncOwnObject(Collider* c) {
    auto& st = *c->m_state;
    if (!st.shape) return;
    if (!st.object) {
        st.object = std::make_unique<btCollisionObject>();
        st.object->setUserIndex(kColliderObject);
        st.object->setUserPointer(c);
        st.object->setCollisionShape(st.shape.get());
    }
    btCollisionObject& obj = *st.object;
    const bool moving = c->isController() || st.attached != nullptr;
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj.setCollisionFlags(flags);
    // Static shapes sleep so that Bullet skips their bounds every step; moving ones never do.
    obj.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const btTransform pose = ColliderPose(c, c->followsRotation());
    const bool moved = !Same(pose, st.worldPose) || !st.objectInWorld;
    st.worldPose = pose;
    obj.setWorldTransform(pose);
    obj.setInterpolationWorldTransform(pose);
    if (!st.objectInWorld) {
        m_world->addCollisionObject(&obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        obj.setUserIndex2(-1);  // a new entry's bounds leave out the contact margin until the next pass
        st.objectInWorld = true;
    } else if (moved) {
        MoveOwnObject(*m_world, obj);
    }
}

void PhysicsWorld::UpdateControllerPose(Collider* c) {
    auto& st = *c->m_state;
    if (!st.objectInWorld || !st.object) return;
    st.worldPose = ColliderPose(c, c->followsRotation());
    st.object->setWorldTransform(st.worldPose);
    st.object->setInterpolationWorldTransform(st.worldPose);
    MoveOwnObject(*m_world, *st.object);
}

void PhysicsWorld::RemoveOwnObject(Collider* c) {
    auto& st = *c->m_state;
    if (st.objectInWorld) m_world->removeCollisionObject(st.object.get());
    st.objectInWorld = false;
}

void PhysicsWorld::DetachFromBody(Collider* c) {
    auto& st = *c->m_state;
    Rigidbody* b = st.body;
    if (!b) return;
    auto& bs = *b->m_state;
    if (bs.inWorld) m_world->removeRigidBody(bs.body.get());
    bs.inWorld = false;
    if (bs.compound && st.shape) bs.compound->removeChildShape(st.shape.get());
    bs.children.erase(std::remove(bs.children.begin(), bs.children.end(), c), bs.children.end());
    bs.dirty = true;
    st.body = nullptr;
    m_dirty = true;
}

void PhysicsWorld::SyncBody(Rigidbody* b) {
    auto& bs = *b->m_state;
    if (bs.dirty || !bs.inWorld) {
        RebuildBody(b);
        return;
    }
    btRigidBody& rb = *bs.body;
    const Transform* t = b->transform();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    const bool jumped = !Same(p, bs.writtenPosition) || !Same(q, bs.writtenRotation);
    // A body just written back with no collider of its own to place (a shot) has nothing to take.
    if (!jumped && bs.children.empty()) return;
    const btTransform frame = BodyFrame(b, p, q);
    const btTransform inv = frame.inverse();
    bool childMoved = false;
    for (size_t i = 0; i < bs.children.size(); ++i) {
        Collider* c = bs.children[i];
        auto& st = *c->m_state;
        st.worldPose = ColliderPose(c, true);
        const btTransform local = inv * st.worldPose;
        if (!Same(local, bs.compound->getChildTransform(static_cast<int>(i)))) {
            bs.compound->updateChildTransform(static_cast<int>(i), local, false);
            childMoved = true;
        }
    }
    if (childMoved) bs.compound->recalculateLocalAabb();
    if (jumped) {
        // Moved in code: the body goes there (a kinematic body's velocity follows from the jump).
        rb.setWorldTransform(frame);
        if (!b->isKinematic()) {
            rb.setInterpolationWorldTransform(frame);
            rb.activate(true);
        }
        bs.writtenPosition = p;
        bs.writtenRotation = q;
        childMoved = true;
    }
    if (childMoved) m_world->updateSingleAabb(&rb);
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
    auto& bs = b->state();
    btRigidBody& rb = *bs.body;
    if (bs.inWorld) m_world->removeRigidBody(&rb);
    bs.inWorld = false;
    bs.children.clear();
    for (Collider* c : m_colliders)
        if (c->m_state->body == b && c->m_state->shape) bs.children.push_back(c);

    const Transform* t = b->transform();
    const Quaternion invRot = Quaternion::Inverse(t->rotation());
    const Vector3 origin = t->position();
    Vector3 sum;
    float volume = 0;
    for (Collider* c : bs.children) {
        const float v = Volume(*c->m_state->shape);
        sum += (invRot * (FromBt(ColliderPose(c, true).getOrigin()) - origin)) * v;
        volume += v;
    }
    bs.autoCom = volume > 0 ? sum / volume : Vector3::zero();

    bs.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(bs.children.size()));
    const btTransform frame = BodyFrame(b, origin, t->rotation());
    const btTransform inv = frame.inverse();
    for (Collider* c : bs.children) {
        auto& st = *c->m_state;
        st.worldPose = ColliderPose(c, true);
        bs.compound->addChildShape(inv * st.worldPose, st.shape.get());
    }
    if (bs.children.empty())
        rb.setCollisionShape(&bs.empty);
    else
        rb.setCollisionShape(bs.compound.get());
    rb.setUserIndex(kBodyObject);
    rb.setUserPointer(b);
    ApplyMass(b);
    rb.setWorldTransform(frame);
    rb.setInterpolationWorldTransform(frame);
    m_world->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ApplyGravity(b);
    ApplyConstraints(b);
    bs.inWorld = true;
    bs.dirty = false;
    bs.writtenPosition = t->position();
    bs.writtenRotation = t->rotation();
    bs.written = true;
}

void PhysicsWorld::ApplyMass(Rigidbody* b) {
    auto& bs = b->state();
    btRigidBody& rb = *bs.body;
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b->isKinematic()) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const btScalar mass = std::max<btScalar>(b->mass(), btScalar(1e-7));
        btVector3 inertia(0, 0, 0);
        if (!bs.children.empty())
            bs.compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (btScalar(0.4) * mass);  // a unit sphere's
        for (int i = 0; i < 3; ++i) inertia[i] = std::max<btScalar>(inertia[i], btScalar(1e-6) * mass);
        rb.setMassProps(mass, inertia);
        if (rb.getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) {
            // The speed a kinematic body was moved at is not a velocity it keeps once simulated.
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        }
        rb.setCollisionFlags(flags);
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    }
    rb.updateInertiaTensor();
    rb.setDamping(0, 0);  // drag is applied by the engine's own rule before each step
    rb.setSleepingThresholds(btScalar(0.05), btScalar(0.05));
}

void PhysicsWorld::ApplyGravity(Rigidbody* b) {
    btRigidBody& rb = *b->state().body;
    if (b->useGravity()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(m_gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::ApplyConstraints(Rigidbody* b) {
    btRigidBody& rb = *b->state().body;
    const RigidbodyConstraints c = b->constraints();
    auto free = [&](RigidbodyConstraints f) { return HasFlag(c, f) ? btScalar(0) : btScalar(1); };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsWorld::RefilterPairs() {
    // Drops pairs that a layer change has ruled out since they were made.
    struct Remover : btOverlapCallback {
        const PhysicsWorld* world;
        explicit Remover(const PhysicsWorld* w) : world(w) {}
        bool processOverlap(btBroadphasePair& pair) override {
            return !world->ShouldPair(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                      static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        }
    } remover(this);
    m_world->getPairCache()->processAllOverlappingPairs(&remover, m_dispatcher.get());
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    Sync();
    RefilterPairs();
    for (Rigidbody* b : m_bodies) {
        auto& bs = *b->m_state;
        if (!bs.inWorld) continue;
        btRigidBody& rb = *bs.body;
        bs.preStepVelocity = rb.getLinearVelocity();
        if (b->isKinematic()) {
            if (bs.movePosition || bs.moveRotation) {
                const Transform* t = b->transform();
                const Quaternion q = bs.moveRotation.value_or(t->rotation());
                const Vector3 p = bs.movePosition.value_or(t->position());
                rb.setWorldTransform(ToBt(p + q * bs.com.value_or(bs.autoCom), q));
                bs.preStepVelocity = ToBt((p - t->position()) / dt);
            }
            continue;
        }
        const btScalar lin = std::max<btScalar>(0, 1 - b->drag() * dt);
        const btScalar ang = std::max<btScalar>(0, 1 - b->angularDrag() * dt);
        if (lin != 1) rb.setLinearVelocity(rb.getLinearVelocity() * lin);
        if (ang != 1) rb.setAngularVelocity(rb.getAngularVelocity() * ang);
        // A body that neither turns nor has a torque to take this step keeps turning by exactly nothing, so
        // the solver's gyroscopic solve (most shots of a battle) is left out for it without changing a
        // result.
        const bool still = rb.getAngularVelocity().isZero() && rb.getTotalTorque().isZero();
        rb.setFlags(still ? rb.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                          : rb.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }
    m_world->stepSimulation(dt, 0, dt);
    WriteBack();
    Sync();  // triggers and child shapes follow the bodies that moved
    UpdateWheels();
    std::map<PairKey, PairData> now;
    GatherContacts(now);
    DeliverContacts(now);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : m_bodies) {
        auto& bs = *b->m_state;
        if (!bs.inWorld) continue;
        Transform* t = b->transform();
        if (b->isKinematic()) {
            if (bs.movePosition || bs.moveRotation) {
                t->SetPositionAndRotation(bs.movePosition.value_or(t->position()),
                                          bs.moveRotation.value_or(t->rotation()));
                bs.movePosition.reset();
                bs.moveRotation.reset();
                bs.writtenPosition = t->position();
                bs.writtenRotation = t->rotation();
            }
            continue;
        }
        const btRigidBody& rb = *bs.body;
        if (rb.getActivationState() == ISLAND_SLEEPING) continue;
        const btTransform& frame = rb.getWorldTransform();
        const Quaternion q = FromBt(frame.getRotation());
        const Vector3 p = FromBt(frame.getOrigin()) - q * bs.com.value_or(bs.autoCom);
        t->SetPositionAndRotation(p, q);
        bs.writtenPosition = t->position();
        bs.writtenRotation = t->rotation();
    }
}

void PhysicsWorld::UpdateWheels() {
    for (WheelCollider* w : m_wheels) {
        const Transform* t = w->transform();
        const Vector3 origin = t->TransformPoint(w->center());
        const float reach = w->suspensionDistance() + w->radius() * AbsScale(t).y;
        const Rigidbody* own = w->m_state->attached;
        const int layer = w->gameObject()->layer();
        bool grounded = false;
        for (const RaycastHit& hit :
             RayAll(origin, -t->up(), reach, ~0, QueryTriggerInteraction::Ignore, true)) {
            Collider* c = hit.collider();
            if (c == w || (own && c->m_state->attached == own) || Ignored(layer, c->gameObject()->layer()))
                continue;
            grounded = true;
            break;
        }
        w->m_grounded = grounded;
    }
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::GatherContacts(std::map<PairKey, PairData>& out) {
    auto velocityOf = [](const Collider* c) {
        const Rigidbody* b = c->m_state->attached;
        return b && b->m_state->inWorld ? FromBt(b->m_state->preStepVelocity) : Vector3::zero();
    };
    const int n = m_dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        if (!ShouldPair(oa, ob)) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kTouching) continue;
            Collider* ca = ColliderOf(oa, pt.m_index0);
            Collider* cb = ColliderOf(ob, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const bool swap = cb->GetInstanceID() < ca->GetInstanceID();
            Collider* a = swap ? cb : ca;
            Collider* b = swap ? ca : cb;
            auto [it, fresh] = out.try_emplace(PairKey{a->GetInstanceID(), b->GetInstanceID()});
            PairData& pd = it->second;
            if (fresh) {
                pd.a = a;
                pd.b = b;
                pd.trigger = a->isTrigger() || b->isTrigger();
                pd.relativeVelocity = velocityOf(b) - velocityOf(a);
            }
            // Bullet's normal points from its second object to its first.
            const Vector3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            const Vector3 point =
                FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            pd.points.push_back({point, normal, static_cast<float>(pt.getDistance())});
        }
    }
}

void PhysicsWorld::DeliverContacts(std::map<PairKey, PairData>& now) {
    enum Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        PairData data;
    };
    // The kept pairs only answer which pairs touched: the points go with the events.
    std::vector<Event> events;
    events.reserve(now.size());
    for (auto& [key, pd] : now) {
        events.push_back(
            {m_pairs.count(key) ? Stay : Enter, {pd.a, pd.b, pd.trigger, {}, pd.relativeVelocity}});
        events.back().data.points.swap(pd.points);
    }
    for (auto& [key, pd] : m_pairs)
        if (!now.count(key) && pd.a && pd.b) events.push_back({Exit, pd});
    m_pairs = std::move(now);

    // Callbacks may destroy or deactivate either object: everything is re-checked through Refs before each
    // call.
    auto send = [](const Ref<Collider>& self, const Ref<Collider>& other, auto&& call) {
        if (!self || !other) return;
        GameObject* go = self->gameObject();
        if (!go->activeInHierarchy()) return;
        const Ref<GameObject> owner = go;
        // A callback may step the world again: each depth of calls keeps its own list between steps.
        static auto* kept = new PassScratch<std::vector<Ref<Behaviour>>>;
        PassScratch<std::vector<Ref<Behaviour>>>::Run run(*kept);
        std::vector<Ref<Behaviour>>& targets = run.get();
        struct Clear {
            std::vector<Ref<Behaviour>>& list;
            ~Clear() { list.clear(); }  // the references are not held past the call
        } clear{targets};
        for (auto& comp : go->components())
            if (auto* m = ComponentAs<Behaviour>(comp.get())) targets.emplace_back(m);
        for (auto& target : targets) {
            if (!self || !other || !owner || !owner->activeInHierarchy()) return;
            if (Behaviour* m = target.get()) call(m, other.get());
        }
    };
    // Most touching pairs stay in touch frame after frame on objects none of whose behaviours take the
    // staying call: those calls would reach only the empty defaults.
    auto takesStay = [](const Collider* self, Hook stay) {
        for (auto& comp : self->gameObject()->components())
            if (comp->typeInfo().Has(stay)) return true;
        return false;
    };
    for (const Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider>& self = side == 0 ? e.data.a : e.data.b;
            const Ref<Collider>& other = side == 0 ? e.data.b : e.data.a;
            if (!self || !other) break;
            if (e.kind == Stay &&
                !takesStay(self.get(), e.data.trigger ? HookTriggerStay : HookCollisionStay))
                continue;
            if (e.data.trigger) {
                send(self, other, [&](Behaviour* m, Collider* o) {
                    Guarded("OnTrigger", [&] {
                        if (e.kind == Enter)
                            m->OnTriggerEnter(o);
                        else if (e.kind == Stay)
                            m->OnTriggerStay(o);
                        else
                            m->OnTriggerExit(o);
                    });
                });
                continue;
            }
            std::vector<ContactPoint> points;
            if (e.kind != Exit) {
                points.reserve(e.data.points.size());
                for (const auto& p : e.data.points)
                    points.emplace_back(p.point, side == 0 ? p.normal : -p.normal, p.separation, self.get(),
                                        other.get());
            }
            const Collision collision(other.get(), std::move(points),
                                      side == 0 ? e.data.relativeVelocity : -e.data.relativeVelocity);
            send(self, other, [&](Behaviour* m, Collider*) {
                Guarded("OnCollision", [&] {
                    if (e.kind == Enter)
                        m->OnCollisionEnter(collision);
                    else if (e.kind == Stay)
                        m->OnCollisionStay(collision);
                    else
                        m->OnCollisionExit(collision);
                });
            });
        }
    }
}

// ---------------------------------------------------------------- queries

namespace {

bool StartsInside(const ColliderState& st, const btVector3& point) {
    auto* convex = dynamic_cast<const btConvexShape*>(st.shape.get());
    if (!convex) return false;
    btGjkEpaSolver2::sResults results;
    return btGjkEpaSolver2::SignedDistance(point, 0, convex, st.worldPose, results) < 0;
}

// Whether the point lies strictly inside an object that is a single box or ball.
bool HoldsPoint(const btCollisionObject& o, const btVector3& point) {
    const btCollisionShape* shape = o.getCollisionShape();
    if (!shape) return false;
    const btVector3 local = o.getWorldTransform().invXform(point);
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        return std::fabs(local.x()) < half.x() && std::fabs(local.y()) < half.y() &&
               std::fabs(local.z()) < half.z();
    }
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
        return local.length2() < r * r;
    }
    return false;
}

/// A query's path: from the origin along the unit direction for the clamped distance.
struct Segment {
    btVector3 from, unit, to;
    float length = 0;

    /// False for a zero direction or a distance that is not positive (such a query finds nothing).
    bool Set(const Vector3& origin, const Vector3& dir, float maxDistance) {
        const float m = dir.magnitude();
        if (!(m > 1e-12f) || !(maxDistance > 0)) return false;
        unit = ToBt(dir / m);
        length = std::min(maxDistance, kMaxQueryDistance);
        from = ToBt(origin);
        to = from + unit * length;
        return true;
    }
};

/// The hits both ray queries take: a collider that passes the query's mask and trigger rule, with its normal
/// in world space.
struct RayCallback : btCollisionWorld::RayResultCallback {
    PhysicsWorld* world = nullptr;
    int mask = 0;
    QueryTriggerInteraction q{};

    RayCallback(PhysicsWorld* w, int m, QueryTriggerInteraction trig) : world(w), mask(m), q(trig) {}
    // An object whose every hit belongs to one collider that the query refuses is not shape-tested: none of
    // its hits would be taken (a line of sight past the caller's own team costs its bounds test only).
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            world->SoleColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return !c || world->PassesQuery(c, mask, q);
    }
    Collider* Accepted(const btCollisionWorld::LocalRayResult& r) const {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world->ColliderOf(r.m_collisionObject, child);
        return world->PassesQuery(c, mask, q) ? c : nullptr;
    }
    static btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
        return normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    }
};

struct Found {
    Collider* collider;
    btScalar fraction;
    btVector3 normal;
    btVector3 point;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RayAll(const Vector3& origin, const Vector3& dir, float maxDistance,
                                             int mask, QueryTriggerInteraction q, bool skipInside) {
    Sync();
    Segment seg;
    if (!seg.Set(origin, dir, maxDistance)) return {};

    struct Callback : RayCallback {
        using RayCallback::RayCallback;
        std::vector<Found> found;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            if (Collider* c = Accepted(r))
                found.push_back({c, r.m_hitFraction, WorldNormal(r, normalInWorldSpace), btVector3()});
            return m_closestHitFraction;
        }
    } cb(this, mask, q);
    m_world->rayTest(seg.from, seg.to, cb);

    std::vector<RaycastHit> hits;
    for (const Found& f : cb.found) {
        if (skipInside && StartsInside(*f.collider->m_state, seg.from)) continue;
        const float d = static_cast<float>(f.fraction) * seg.length;
        hits.emplace_back(f.collider, FromBt(seg.from + seg.unit * d), FromBt(f.normal.normalized()), d);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance() < b.distance(); });
    return hits;
}

bool PhysicsWorld::RayFirst(const Vector3& origin, const Vector3& dir, float maxDistance, int mask,
                            QueryTriggerInteraction q, RaycastHit* out) {
    Sync();
    Segment seg;
    if (!seg.Set(origin, dir, maxDistance)) return false;

    // The same hits as RayAll's, kept only while nearer than the best so far (the first of equals wins, as
    // RayAll's stable order gives it).
    struct Callback : RayCallback {
        using RayCallback::RayCallback;
        const Segment* seg = nullptr;
        Collider* best = nullptr;
        float bestDistance = 0;
        btVector3 bestNormal;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = Accepted(r);
            if (!c || StartsInside(*c->m_state, seg->from)) return m_closestHitFraction;
            const float d = static_cast<float>(r.m_hitFraction) * seg->length;
            if (best && !(d < bestDistance)) return m_closestHitFraction;
            best = c;
            bestDistance = d;
            bestNormal = WorldNormal(r, normalInWorldSpace);
            return m_closestHitFraction;
        }
    } cb(this, mask, q);
    cb.seg = &seg;
    m_world->rayTest(seg.from, seg.to, cb);
    if (!cb.best) return false;
    if (out)
        *out = RaycastHit(cb.best, FromBt(seg.from + seg.unit * cb.bestDistance),
                          FromBt(cb.bestNormal.normalized()), cb.bestDistance);
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(const Vector3& position, float radius, int mask,
                                             QueryTriggerInteraction q) {
    Sync();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));

    struct Callback : btCollisionWorld::ContactResultCallback {
        PhysicsWorld* world;
        const btCollisionObject* probe;
        btVector3 center;
        int mask;
        QueryTriggerInteraction q;
        mutable std::vector<Collider*> found;
        // A box or ball that holds the sphere's centre overlaps it for certain: it is taken without the
        // penetration solver (what a unit probing from inside its own collider would otherwise pay for).
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!o || o->getUserIndex() != kColliderObject || !HoldsPoint(*o, center)) return true;
            auto* c = static_cast<Collider*>(o->getUserPointer());
            if (world->PassesQuery(c, mask, q) && std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
            return false;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() > btScalar(1e-4)) return 0;
            const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
            auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
            if (world->PassesQuery(c, mask, q) && std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
            return 0;
        }
    } cb;
    cb.world = this;
    cb.probe = &probe;
    cb.center = ToBt(position);
    cb.mask = mask;
    cb.q = q;
    m_world->contactTest(&probe, cb);
    return cb.found;
}

std::vector<RaycastHit> PhysicsWorld::SphereAll(const Vector3& origin, float radius, const Vector3& dir,
                                                float maxDistance, int mask, QueryTriggerInteraction q,
                                                bool withInitialOverlaps,
                                                const std::function<bool(const Collider&)>* keep) {
    Sync();
    Segment seg;
    if (!seg.Set(origin, dir, maxDistance)) return {};
    std::vector<Collider*> initial = Overlap(origin, radius, mask, q);
    if (keep) std::erase_if(initial, [keep](const Collider* c) { return !(*keep)(*c); });
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform start(btQuaternion::getIdentity(), seg.from);
    const btTransform end(btQuaternion::getIdentity(), seg.to);

    struct Callback : btCollisionWorld::ConvexResultCallback {
        PhysicsWorld* world;
        int mask;
        QueryTriggerInteraction q;
        const std::vector<Collider*>* initial;
        const std::function<bool(const Collider&)>* keep;
        std::vector<Found> found;
        bool Kept(const Collider* c) const {
            return world->PassesQuery(c, mask, q) && (!keep || (*keep)(*c));
        }
        // What the sphere already overlaps is reported as such, never as swept: sweeping it (from inside, the
        // costliest case) would be thrown away. So is one that is not kept, when every hit on the object
        // belongs to one collider.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Collider* c = world->SoleColliderOf(o);
            if (!c) return true;
            return Kept(c) && std::find(initial->begin(), initial->end(), c) == initial->end();
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = world->ColliderOf(r.m_hitCollisionObject, child);
            if (!Kept(c)) return m_closestHitFraction;
            const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                         r.m_hitNormalLocal;
            found.push_back({c, r.m_hitFraction, n, r.m_hitPointLocal});
            return m_closestHitFraction;
        }
    } cb;
    cb.world = this;
    cb.mask = mask;
    cb.q = q;
    cb.initial = &initial;
    cb.keep = keep;
    m_world->convexSweepTest(&sphere, start, end, cb);

    std::vector<RaycastHit> hits;
    if (withInitialOverlaps)
        for (Collider* c : initial) hits.emplace_back(c, Vector3::zero(), FromBt(-seg.unit), 0.0f);
    std::vector<RaycastHit> swept;
    for (const Found& f : cb.found) {
        if (std::find(initial.begin(), initial.end(), f.collider) != initial.end()) continue;
        swept.emplace_back(f.collider, FromBt(f.point), FromBt(f.normal.normalized()),
                           static_cast<float>(f.fraction) * seg.length);
    }
    std::stable_sort(swept.begin(), swept.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance() < b.distance(); });
    hits.insert(hits.end(), swept.begin(), swept.end());
    return hits;
}

PhysicsWorld::SweepHit PhysicsWorld::SweepController(Collider* self, const btConvexShape& shape,
                                                     const btVector3& from, const btVector3& to) {
    Sync();
    struct Callback : btCollisionWorld::ConvexResultCallback {
        PhysicsWorld* world;
        Collider* self;
        btVector3 motion;
        SweepHit best;
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = world->ColliderOf(r.m_hitCollisionObject, child);
            if (!c || c == self || c->isTrigger() || !c->m_state->registered) return m_closestHitFraction;
            if (world->Ignored(self->gameObject()->layer(), c->gameObject()->layer()))
                return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            n.normalize();
            if (n.dot(motion) >= 0) return m_closestHitFraction;  // touching but moving away
            if (!best.hit || r.m_hitFraction < best.fraction) {
                best.hit = true;
                best.fraction = static_cast<float>(r.m_hitFraction);
                best.normal = n;
            }
            return m_closestHitFraction;
        }
    } cb;
    cb.world = this;
    cb.self = self;
    cb.motion = to - from;
    m_world->convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), cb);
    return cb.best;
}

}  // namespace engine
