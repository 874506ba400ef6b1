#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

/// Position, rotation and scale of a scene object, and its place in the hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // Local pose.
    const Vector3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
    void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& v, Space space = Space::Self);
    void Translate(const Vector3& v, const Transform* relativeTo);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    /// Re-parents; keeps the world pose unless worldPositionStays is false (then keeps the local one).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    /// A descendant by name or "A/B/C" path relative to this transform.
    Transform* Find(std::string_view path) const;
    Transform* FindChild(std::string_view name) const { return Find(name); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();
    /// "Root/Child/Me" from the scene root.
    std::string HierarchyPath() const;

    bool hasChanged = false;

    /// A watched transform (one that physics reads) goes on the moved list at its first pose or parent
    /// change after the list was last taken, so a reader visits what moved instead of every transform.
    void SetWatched(bool watched) { m_watched = watched; }
    bool watched() const { return m_watched; }
    /// Hands over the watched transforms that moved since the last call, in the order they first moved,
    /// and empties the list (`out` is cleared first).
    static void TakeMoved(std::vector<Transform*>& out);
    /// Whether a watched transform moved since the list was last taken.
    static bool AnyMoved();
    /// Differs from every earlier value of any transform once this one's world pose may have changed (its
    /// own pose, an ancestor's or its parent did): a reader caches what it derives from the pose by it.
    std::uint64_t poseStamp() const { return m_poseStamp; }

    /// Takes the layout of a transform of the same type beyond the pose (a copy made by Instantiate).
    virtual void CopyLayout(const Transform& source) { (void)source; }

    /// Layout components (size fitters and groups) on this object and below: the layout pass skips a
    /// subtree with none. They count themselves in when attached and out when removed.
    int layoutComponentsBelow() const { return m_layoutBelow; }
    void CountLayoutComponent(int delta);

protected:
    /// Called after the local pose changed (bodies and UI layouts listen).
    virtual void OnTransformChanged() {}

private:
    friend class World;
    friend class GameObject;
    void MarkChanged();
    void MarkOwnChange();
    void MarkChangedBelow();
    Vector3 m_localPosition = Vector3::zero();
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    int m_layoutBelow = 0;
    bool m_watched = false;
    bool m_onMovedList = false;
    std::uint64_t m_poseStamp = NextPoseStamp();
    static std::uint64_t NextPoseStamp();
    /// The world rotation as last read, under the pose stamp it was read at (0: none).
    mutable std::uint64_t m_worldRotationStamp = 0;
    mutable Quaternion m_worldRotation;
};

/// A layout component's place in its transform's layout count: it counts itself in when attached and out
/// when removed.
class LayoutCountEntry {
public:
    void Attach(Transform* t) {
        // Counted on every attach: a copy made by instantiation carries the original's flag.
        m_counted = true;
        t->CountLayoutComponent(1);
    }
    void Remove(Transform* t) {
        if (m_counted) t->CountLayoutComponent(-1);
        m_counted = false;
    }

private:
    bool m_counted = false;
};

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = m_transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace engine
