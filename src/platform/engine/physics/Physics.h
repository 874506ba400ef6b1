#pragma once
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Scene queries and world settings of the physics simulation. Casts report only colliders they enter:
/// one that holds the cast's origin is not hit (the *All sphere casts report those at distance 0).
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    /// Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// Layer collision matrix: colliders on layers a and b neither touch nor report contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Ray casts; the single-hit forms return the nearest hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    /// The ray from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // Sphere sweeps.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    /// Every collider the sphere touches on its way, nearest first; those it overlaps at the start come first
    /// with distance 0, point zero and the normal against the direction.
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    /// The hits of SphereCastAll whose collider `keep` accepts, in the same order; a collider it refuses
    /// costs no shape test.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q,
                                                 const std::function<bool(const Collider&)>& keep);

    /// Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    /// Brings the simulation up to date with transforms moved in code (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
