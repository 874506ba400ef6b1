#pragma once
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// Lays out the direct children of its object in a line along a local axis, by their pivots or by the
/// extent of their renderers, sorted by name; every frame or once on request.
class F_Sort : public engine::Behaviour {
public:
    enum class LocalAxis : int { xAxis = 0, yAxis = 1 };
    enum class Direction : int { Positive = 1, Negative = -1, Centre = 0 };
    enum class SpacingType : int { fillToBounds = 0, custom = 1, customToBounds = 2 };
    enum class SpacingCalcPointType : int { pivot = 1, mesh = 2 };

    LocalAxis localAxisToAlign = LocalAxis::xAxis;
    Direction directionAlongLocalAxis = Direction::Positive;
    SpacingType spacing = SpacingType::custom;
    float maxBounds = 100.0f;
    float spaceSize = 100.0f;
    SpacingCalcPointType spacingCalcPoint = SpacingCalcPointType::pivot;
    bool invertObjectOrder = false;
    bool isActive = false;
    bool RepositionNow = false;
    bool debug = false;
    int MaxObjects = 0;
    engine::Vector3 axisDirectionModifier;

    void Update() override { UpdateSorting(); }

    void UpdateSorting();
    std::vector<engine::Transform*> GetTransformsToPlaceInGrid() const;
    static std::vector<engine::Transform*> GetTransformsOfChildren(const engine::Transform* parent);
    std::vector<engine::Transform*>& SortTransforms(std::vector<engine::Transform*>& transforms) const;
    engine::Vector3 CalcAxisDirectionModifer() const;
    void DistributeObjectsAlongAxis(const std::vector<engine::Transform*>& transforms);
    void SetCentre(const std::vector<engine::Transform*>& transforms);
    /// (positive, negative) extreme points along the layout direction, in world coordinates.
    std::pair<engine::Vector3, engine::Vector3> GetExtremitiesOfObjectAlongAxis(
        const engine::Transform* t) const;
    float GetLengthOfObjectAlongAxis(const engine::Transform* t) const;
    float GetTotalLengthOfObjects(const std::vector<engine::Transform*>& transforms) const;
    /// (negative, positive) half-extents of the renderer along the axis.
    static std::pair<float, float> GetLocalBoundsOfObjectAlongAxis(const engine::Transform* t,
                                                                   LocalAxis axis);
    /// (negative, positive) extents along the axis of the renderers of the object and all its children,
    /// measured from the object's position; 0 and 0 when none has a renderer.
    static std::pair<float, float> GetLocalBoundsOfObjectsWithChildrenAlongAxis(const engine::Transform* t,
                                                                                LocalAxis axis);
};
