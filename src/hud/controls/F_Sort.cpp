/*
 * Lines up child objects along an x or y axis. An update gathers the children, sorts them by name,
 * stores the signed axis, spreads the children along it and, for a centred layout, shifts them by
 * a common amount. Spacing goes by pivots or by renderer extents, and the extents come from one
 * measuring method that finds an object's outermost points. The stored axis must be set before the
 * spreading and centring steps, which both read it.
 */
#include "hud/controls/F_Sort.h"

#include <algorithm>
#include <cmath>

#include "engine/rendering/Renderer.h"
#include "hud/placement/TransformByInverseName.h"
#include "hud/placement/TransformByName.h"

using engine::Transform;
using engine::Vector3;

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void F_Sort::UpdateSorting() {
    if (!isActive && !RepositionNow) return;
    RepositionNow = false;
    auto children = GetTransformsToPlaceInGrid();
    SortTransforms(children);
    axisDirectionModifier = CalcAxisDirectionModifer();
    DistributeObjectsAlongAxis(children);
    if (directionAlongLocalAxis == Direction::Centre) SetCentre(children);
}

std::vector<Transform*> F_Sort::GetTransformsToPlaceInGrid() const {
    return GetTransformsOfChildren(transform());
}

std::vector<Transform*> F_Sort::GetTransformsOfChildren(const Transform* parent) {
    return parent ? parent->children() : std::vector<Transform*>{};
}

// Sorts in place and returns the same vector. The stable sort keeps children that compare equal in
// their given order, so they don't swap places between frames.
std::vector<Transform*>& F_Sort::SortTransforms(std::vector<Transform*>& transforms) const {
    if (invertObjectOrder)
        std::stable_sort(transforms.begin(), transforms.end(), TransformByInverseName());
    else
        std::stable_sort(transforms.begin(), transforms.end(), TransformByName());
    return transforms;
}

// Centre keeps the positive direction here, since SetCentre shifts the finished line afterwards.
Vector3 F_Sort::CalcAxisDirectionModifer() const {
    Vector3 a = localAxisToAlign == LocalAxis::yAxis ? Vector3::up() : Vector3::right();
    if (directionAlongLocalAxis == Direction::Negative) a = -a;
    return a;
}

void F_Sort::DistributeObjectsAlongAxis(const std::vector<Transform*>& transforms) {
    const Vector3 a = axisDirectionModifier;
    const float n = static_cast<float>(transforms.size());
    const bool mesh = spacingCalcPoint == SpacingCalcPointType::mesh;
    // The test on n keeps the divisions below from running with zero children.
    if (spacing == SpacingType::fillToBounds && n > 0) {
        // The share counts a gap after the last object too. Four pivots in a maxBounds of 100 get
        // a step of 25 and sit at 0, 25, 50 and 75; four objects 10 long get gaps of (100 - 40) /
        // 4 = 15. Objects longer in total than maxBounds get a negative gap and overlap.
        const float s = mesh ? (maxBounds - GetTotalLengthOfObjects(transforms)) / n : maxBounds / n;
        Vector3 p = Vector3::zero();
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            if (!mesh) {
                transforms[i]->SetLocalPosition(a * (s * static_cast<float>(i)));
                continue;
            }
            const float length = GetLengthOfObjectAlongAxis(transforms[i]);
            // p moves half a length to the object's middle, then the other half plus the gap.
            // Lengths of 10 with gaps of 15 give positions 5, 30, 55 and 80.
            p = p + a * (length / 2.0f);
            transforms[i]->SetLocalPosition(Vector3(p.x, p.y, 0.0f));
            p = p + a * (length / 2.0f + s);
        }
    } else if (spacing == SpacingType::custom) {
        Vector3 offset = Vector3::zero();
        const Vector3 absA = Abs(a);
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            Transform* t = transforms[i];
            if (!mesh) {
                t->SetLocalPosition(a * (spaceSize * static_cast<float>(i)));
                continue;
            }
            // Must be read before the move, because both points are world coordinates of the
            // object's present place.
            const auto [plus, minus] = GetExtremitiesOfObjectAlongAxis(t);
            // Adding the distance from the rear point to the pivot puts the rear edge, not the
            // pivot, at the start of the slot. Two objects 40 long with middle pivots and a
            // spaceSize of 10 land 20 and 70 from the parent, which leaves 10 between them.
            t->SetPosition(transform()->position() + a * (spaceSize * static_cast<float>(i)) + offset +
                           Vector3::Scale(t->position() - minus, absA));
            // The two points can come from different renderers, so scaling by the axis drops any
            // difference across it.
            offset = offset + Vector3::Scale(plus - minus, absA);
        }
    }
}

void F_Sort::SetCentre(const std::vector<Transform*>& transforms) {
    if (transforms.empty()) return;
    const Vector3 absA = Abs(axisDirectionModifier);
    Vector3 shift;
    // Half the distance from first to last pivot is taken off: 0, 100 and 200 become -100, 0 and
    // 100.
    if (spacingCalcPoint == SpacingCalcPointType::pivot) {
        shift =
            Vector3::Scale(transforms.back()->localPosition() - transforms.front()->localPosition(), absA) *
            -0.5f;
    } else {
        shift = axisDirectionModifier * (-GetTotalLengthOfObjects(transforms) / 2.0f);
    }
    for (Transform* t : transforms) t->SetLocalPosition(t->localPosition() + shift);
}

std::pair<Vector3, Vector3> F_Sort::GetExtremitiesOfObjectAlongAxis(const Transform* t) const {
    const Vector3 a = CalcAxisDirectionModifer();
    const Vector3 absA = Abs(a);
    const Vector3 origin = t->position();
    Vector3 plus = origin;
    Vector3 minus = origin;
    auto ends = [&](const engine::Renderer* r) {
        const engine::Bounds b = r->bounds();
        const Vector3 h = Vector3::Scale(b.size(), a) * 0.5f;
        return std::pair{b.center + h, b.center - h};
    };
    // Without a renderer of its own, the object starts with both points at its pivot, a length of
    // 0 that children may still extend.
    if (auto* r = t->GetComponent<engine::Renderer>()) std::tie(plus, minus) = ends(r);
    auto rel = [&](const Vector3& q) { return Vector3::Scale(q, absA) - Vector3::Scale(origin, absA); };
    for (const Transform* child : t->children()) {
        auto* r = child->GetComponent<engine::Renderer>();
        if (!r) continue;
        const auto [front, rear] = ends(r);
        // A child's point replaces the held one when it lies on the matching side of the pivot and
        // farther out. With an own renderer from -10 to 10 and a child from 5 to 30, the result is
        // 30 and -10.
        if (Vector3::Dot(rel(front), a) > 0.0f && rel(front).magnitude() > rel(plus).magnitude())
            plus = front;
        if (Vector3::Dot(rel(rear), a) < 0.0f && rel(rear).magnitude() > rel(minus).magnitude()) minus = rear;
    }
    return {plus, minus};
}

float F_Sort::GetLengthOfObjectAlongAxis(const Transform* t) const {
    const auto [plus, minus] = GetExtremitiesOfObjectAlongAxis(t);
    return (plus - minus).magnitude();
}

float F_Sort::GetTotalLengthOfObjects(const std::vector<Transform*>& transforms) const {
    float total = 0.0f;
    for (const Transform* t : transforms) total += GetLengthOfObjectAlongAxis(t);
    return total;
}

// Only the size is used, so an offset between pivot and renderer centre doesn't show in the
// result. A null object or one without a renderer gives 0 and 0.
std::pair<float, float> F_Sort::GetLocalBoundsOfObjectAlongAxis(const Transform* t, LocalAxis axis) {
    auto* r = t ? t->GetComponent<engine::Renderer>() : nullptr;
    if (!r) return {0.0f, 0.0f};
    const Vector3 size = r->bounds().size();
    const float half = (axis == LocalAxis::xAxis ? size.x : size.y) / 2.0f;
    return {-half, half};
}

std::pair<float, float> F_Sort::GetLocalBoundsOfObjectsWithChildrenAlongAxis(const Transform* t,
                                                                             LocalAxis axis) {
    if (!t) return {0.0f, 0.0f};
    const auto along = [axis](const Vector3& v) { return axis == LocalAxis::xAxis ? v.x : v.y; };
    const float origin = along(t->position());
    bool any = false;
    float low = 0.0f, high = 0.0f;
    for (auto* r : t->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        const float lo = along(r->bounds().min()) - origin;
        const float hi = along(r->bounds().max()) - origin;
        // The first renderer sets the range instead of widening 0 to 0: a single one from 20 to 50
        // gives (20, 50), not (0, 50).
        low = any ? std::min(low, lo) : lo;
        high = any ? std::max(high, hi) : hi;
        any = true;
    }
    return {low, high};
}

ENGINE_COMPONENT(F_Sort) {
    type.Field("localAxisToAlign", &F_Sort::localAxisToAlign)
        .Field("directionAlongLocalAxis", &F_Sort::directionAlongLocalAxis)
        .Field("spacing", &F_Sort::spacing)
        .Field("maxBounds", &F_Sort::maxBounds)
        .Field("spaceSize", &F_Sort::spaceSize)
        .Field("spacingCalcPoint", &F_Sort::spacingCalcPoint)
        .Field("invertObjectOrder", &F_Sort::invertObjectOrder)
        .Field("isActive", &F_Sort::isActive)
        .Field("RepositionNow", &F_Sort::RepositionNow);
}
