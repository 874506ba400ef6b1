/*
 * Offers the physics world's queries and settings as static calls and keeps no state of its own.
 * The overloads only rearrange arguments, so the Ray forms end in the same world calls as those
 * with an origin and direction. Single ray casts go to RayFirst and RaycastAll goes to RayAll,
 * while both kinds of sphere cast go to SphereAll, the single ones keeping just the front hit
 * through First.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& W() {
    return PhysicsWorld::Get();
}

// Takes the front hit as the answer, so the list must come sorted nearest first. An empty list
// returns false and leaves out untouched; a null out asks only whether there was a hit.
bool First(const std::vector<RaycastHit>& hits, RaycastHit* out) {
    if (hits.empty()) return false;
    if (out) *out = hits.front();
    return true;
}
}  // namespace

Vector3 Physics::gravity() {
    return W().gravity();
}
void Physics::SetGravity(const Vector3& value) {
    W().SetGravity(value);
}
bool Physics::queriesHitTriggers() {
    return W().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    W().queriesHitTriggers = value;
}
// These are layer numbers, unlike the layerMask of the queries, which has one bit per layer.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    W().SetIgnore(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return W().Ignored(layer1, layer2);
}
void Physics::SyncTransforms() {
    W().Sync();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // The null pointer tells the world that no hit details are wanted.
    return W().RayFirst(origin, direction, maxDistance, layerMask, q, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    return W().RayFirst(origin, direction, maxDistance, layerMask, q, &hitInfo);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // The float in third place selects the overload without hitInfo.
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return W().RayAll(origin, direction, maxDistance, layerMask, q, true);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction q) {
    const Vector3 d = end - start;
    // The direction goes in at full length, with that length as the limit: from (0, 0, 0) to (0,
    // 0, 5) it is (0, 0, 5) with distance 5. This relies on the world accepting directions that
    // are not unit length. Equal ends give a zero direction and distance 0.
    return Raycast(start, d, d.magnitude(), layerMask, q);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction q) {
    const Vector3 d = end - start;
    return Raycast(start, d, hitInfo, d.magnitude(), layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // The closing false, where SphereCastAll passes true, sets the two world calls apart. On a
    // miss hitInfo keeps its old contents.
    return First(W().SphereAll(origin, radius, direction, maxDistance, layerMask, q, false), &hitInfo);
}
bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    return First(W().SphereAll(ray.origin, radius, ray.direction, maxDistance, layerMask, q, false), nullptr);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    return SphereCast(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // Leaves the filter argument at the world's default.
    return W().SphereAll(origin, radius, direction, maxDistance, layerMask, q, true);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction q,
                                               const std::function<bool(const Collider&)>& keep) {
    // The filter goes over by address and may be a temporary of the caller, so the pointer is good
    // only until this call returns.
    return W().SphereAll(origin, radius, direction, maxDistance, layerMask, q, true, &keep);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction q) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    // Without a mask from the caller this searches all layers, whereas the casts by default skip
    // layer 2, whose bit is 1 << 2 = 4.
    return W().Overlap(position, radius, layerMask, q);
}

}  // namespace engine
