/*
 * Keeps a tree of local poses and works out world values on demand by climbing the parents; only
 * the world rotation is cached. World setters convert to the parent's space and go through the
 * local setters, which end in MarkChanged. That stamps the whole subtree, lists its watched
 * members and runs their hooks. SetParent also keeps child lists, scene roots, layout counts and
 * scene membership in step. The moved list and the stamp counter are shared by all transforms
 * without a lock.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/core/ObjectTags.h"
#include "engine/core/World.h"

namespace engine {

// Copies the pose alone. Parent, children, layout count and watched flag start at their defaults,
// and the copy draws its own pose stamp.
Transform::Transform(const Transform& other)
    : Component(other),
      m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale) {}

namespace {
// Watched transforms that moved since the list was last taken. Never freed: transforms destroyed during
// static teardown may still leave it.
std::vector<Transform*>& g_moved = *new std::vector<Transform*>();
}  // namespace

Transform::~Transform() {
    // The flag spares unlisted transforms the linear search and means that find succeeds. Pointers
    // already handed out by TakeMoved are not withdrawn.
    if (m_onMovedList) g_moved.erase(std::find(g_moved.begin(), g_moved.end(), this));
}

bool Transform::AnyMoved() {
    return !g_moved.empty();
}

void Transform::TakeMoved(std::vector<Transform*>& out) {
    out.clear();
    // The swap passes the caller's old buffer to the list, so two buffers keep being reused.
    out.swap(g_moved);
    for (Transform* t : out) t->m_onMovedList = false;
}

namespace {
/// The last pose stamp given out.
std::uint64_t g_lastPoseStamp = 0;
}  // namespace

// Counts up before returning: the first stamp is 1, and a rotation cache stamped 0 can match no
// transform.
std::uint64_t Transform::NextPoseStamp() {
    return ++g_lastPoseStamp;
}

inline void Transform::MarkOwnChange() {
    // A fresh stamp without a call: this runs for every transform under a move.
    m_poseStamp = ++g_lastPoseStamp;
    if (m_watched && !m_onMovedList) {
        m_onMovedList = true;
        g_moved.push_back(this);
    }
    hasChanged = true;
    // Runs while MarkChangedBelow may be looping over the parent's `m_children`: an override must
    // not add, remove or reorder siblings.
    OnTransformChanged();
}

void Transform::MarkChangedBelow() {
    // Depth first, each before its children; a leaf (most of them) costs no call of its own.
    for (auto* c : m_children) {
        // The parent has its fresh stamp by now, so a child's hook that reads its world rotation
        // does not get the old one from a cache above.
        c->MarkOwnChange();
        if (!c->m_children.empty()) c->MarkChangedBelow();
    }
}

void Transform::MarkChanged() {
    MarkOwnChange();
    if (!m_children.empty()) MarkChangedBelow();
}

// The old value is not compared: writing the same position again still stamps the subtree and runs
// the hooks.
void Transform::SetLocalPosition(const Vector3& p) {
    m_localPosition = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Repeated products drift away from unit length; normalizing at each write stops the error
    // from building up.
    m_localRotation = Quaternion::Normalize(q);
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    m_localScale = s;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::position() const {
    // A transform's own rotation and scale do not move its origin, so the climb starts at the
    // parent.
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated root parent at (10,0,0) with scale 2, the world point (14,0,0) becomes
    // (4,0,0) / 2 = (2,0,0) locally.
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!m_parent) return m_localRotation;
    // Any move of this transform or above gives it a fresh stamp: the rotation read under the stamp holds.
    if (m_worldRotationStamp != m_poseStamp) {
        // The parent fills its own cache on the way, so siblings read later find the climb already
        // done.
        m_worldRotation = m_parent->rotation() * m_localRotation;
        m_worldRotationStamp = m_poseStamp;
    }
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World is parent * local, hence local is inverse(parent) * world.
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Two separate changes: hooks run twice, the first time with the new position and the old
    // rotation.
    SetPosition(p);
    SetRotation(q);
}

// Multiplies axis by axis and ignores rotation: parent (2,1,1) and child (3,1,1) give (6,1,1) even
// if the child is turned, so it is inexact under turned, unevenly scaled parents.
Vector3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    Vector3 ps = m_parent->lossyScale();
    return Vector3(ps.x * m_localScale.x, ps.y * m_localScale.y, ps.z * m_localScale.z);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move. InverseTransformPoint undoes these in reverse, outermost
    // parent first; the two must stay mirrored.
    Vector3 scaled(p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z);
    Vector3 local = m_localRotation * scaled + m_localPosition;
    return m_parent ? m_parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Vector3 unrotated = Quaternion::Inverse(m_localRotation) * (local - m_localPosition);
    // An axis scaled to zero cannot be undone; it gives 0 rather than infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(div(unrotated.x, m_localScale.x), div(unrotated.y, m_localScale.y),
                   div(unrotated.z, m_localScale.z));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

// The distance is in world units in both spaces: Self turns `v` by the rotation but applies no
// scale, so (1,0,0) moves one unit under a parent of scale 2 as well.
void Transform::Translate(const Vector3& v, Space space) {
    if (space == Space::World)
        SetPosition(position() + v);
    else
        SetPosition(position() + TransformDirection(v));
}

void Transform::Translate(const Vector3& v, const Transform* relativeTo) {
    if (relativeTo)
        SetPosition(position() + relativeTo->TransformDirection(v));
    else
        Translate(v, Space::World);
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(m_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self)
        SetLocalRotation(m_localRotation * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point, then turns the object by the same amount. SetPosition
    // leaves the rotation alone, so the next line still reads the old one.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than 1e-6 units there is no usable direction; the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::CountLayoutComponent(int delta) {
    // The count of a transform includes its own components, so each ancestor up to the root takes
    // the same delta.
    for (Transform* t = this; t; t = t->m_parent) t->m_layoutBelow += delta;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // Starts at the new parent itself, so parenting to oneself is refused too. A cycle would make
    // every climb to the root endless.
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this) {
            Debug::LogError("Can't make '" + gameObject()->name() + "' a child of its own descendant");
            return;
        }
    World& w = World::Get();
    // Read before `m_parent` changes, since all three are derived through the old chain.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    GameObject* go = gameObject();
    if (m_parent) {
        // The old ancestors give up the subtree's whole count, and the new ones take it on below;
        // this transform's own count stays.
        if (m_layoutBelow) m_parent->CountLayoutComponent(-m_layoutBelow);
        auto& sib = m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        w.RemoveRoot(go);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        if (m_layoutBelow) parent->CountLayoutComponent(m_layoutBelow);
        // Descendants must share the scene of their new parent, so the whole subtree is rewritten,
        // with an explicit stack instead of recursion.
        if (parent->gameObject()->scene() != go->scene()) {
            std::vector<GameObject*> stack{go};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                g->m_scene = parent->gameObject()->scene();
                for (auto* c : g->transform()->m_children) stack.push_back(c->gameObject());
            }
        }
    } else {
        w.AddRoot(go);
    }
    if (go->m_activeInHierarchy) detail::ObjectTags::OrderChanged();  // active before the move
    if (worldPositionStays) {
        // These convert through the new parent, already in place. The scale is divided per axis: a
        // world scale of 6 under a parent of 2 is stored as 3.
        SetPosition(wp);
        SetRotation(wr);
        if (parent) {
            Vector3 ps = parent->lossyScale();
            auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
            m_localScale = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
        } else {
            m_localScale = ws;
        }
    }
    // Covers the scale written directly above, and the case where the local pose is kept but the
    // new parent changes the world pose.
    MarkChanged();
    if (!go->m_staged) w.UpdateActive(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return m_children[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A" and "A//B" work like "A" and "A/B", and an empty path
        // returns this transform.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!cur->m_parent) return nullptr;
            cur = cur->m_parent;
            continue;
        }
        const Transform* next = nullptr;
        // The first child of that name wins with no backtracking: with two children "A", "A/B"
        // looks for "B" only in the first.
        for (auto* c : cur->m_children)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* sib = nullptr;
    if (m_parent) {
        sib = &m_parent->m_children;
        auto it = std::find(sib->begin(), sib->end(), this);
        return static_cast<int>(it - sib->begin());
    }
    auto* scene = gameObject()->scene();
    if (!scene) return 0;
    World::Get().CompactRoots(scene);
    auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
    return static_cast<int>(it - scene->roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
        // Clamped after the removal, when the list is one shorter: of three items, index 2 puts
        // the moved one last.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (m_parent)
        move(m_parent->m_children, this);
    else if (auto* scene = gameObject()->scene())
        World::Get().CompactRoots(scene), move(scene->roots, gameObject());
    if (gameObject()->activeInHierarchy()) detail::ObjectTags::OrderChanged();
}

void Transform::SetAsLastSibling() {
    // Larger than any real list; the clamp brings it down to the end.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* parent) const {
    // Starts at this transform, so it counts as a child of itself; a null parent gives false.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    // A copy, because SetParent erases from `m_children` during the loop.
    auto kids = m_children;
    for (auto* c : kids) c->SetParent(nullptr, true);
}

std::string Transform::HierarchyPath() const {
    std::string path = gameObject()->name();
    for (const Transform* t = m_parent; t; t = t->m_parent) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine
