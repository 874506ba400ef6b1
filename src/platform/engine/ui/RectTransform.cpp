#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
/// Above zero while a placement moves a rect: what that moves is laid out by the walk that moved it.
int g_placing = 0;

struct PlacingScope {
    PlacingScope() { ++g_placing; }
    ~PlacingScope() { --g_placing; }
    PlacingScope(const PlacingScope&) = delete;
    PlacingScope& operator=(const PlacingScope&) = delete;
};

/// The canvas on a rect's own object, if any.
const Canvas* OwnCanvas(const RectTransform& rect) {
    GameObject* go = rect.gameObject();
    return go ? go->GetComponent<Canvas>() : nullptr;
}

/// Whether a rect whose parent is no rect, with that canvas on its object, fills the screen.
bool FillsScreen(const Canvas* c) {
    return c && c->renderMode != Canvas::RenderMode::WorldSpace;
}

/// The parent rect of a rect whose parent is no rect (the screen, in its canvas's scale, for a root).
Rect TopParentRect(const RectTransform& rect, const Canvas* c) {
    if (!rect.parent()) {
        float scale = 1.0f;
        if (c) scale = c->scaleFactor;
        if (scale <= 0.0f) scale = 1.0f;
        return Rect(0, 0, static_cast<float>(Screen::width()) / scale,
                    static_cast<float>(Screen::height()) / scale);
    }
    return Rect(0, 0, 0, 0);
}

Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

bool RectTransform::IsScreenFilling() const {
    if (ComponentAs<RectTransform>(parent())) return false;
    return FillsScreen(OwnCanvas(*this));
}

Rect RectTransform::ParentRect() const {
    if (auto* p = ComponentAs<RectTransform>(parent())) return p->rect();
    return TopParentRect(*this, OwnCanvas(*this));
}

void RectTransform::CopyLayout(const Transform& source) {
    const auto* r = dynamic_cast<const RectTransform*>(&source);
    if (!r) return;
    m_placed = false;
    m_AnchorMin = r->m_AnchorMin;
    m_AnchorMax = r->m_AnchorMax;
    m_AnchoredPosition = r->m_AnchoredPosition;
    m_SizeDelta = r->m_SizeDelta;
    m_Pivot = r->m_Pivot;
    // The pose was copied too: without the applied reading a later move would count the offset twice.
    m_appliedLocal = r->m_appliedLocal;
    MarkForLayout();
}

void RectTransform::MarkForLayout() {
    m_treeDirty = true;
    for (auto* p = ComponentAs<RectTransform>(parent()); p && !p->m_treeDirty;
         p = ComponentAs<RectTransform>(p->parent()))
        p->m_treeDirty = true;
}

Rect RectTransform::rect() const {
    // Each rect is placed in its parent's: walk up the rect ancestors once, then size them from the top
    // down (a deeper chain than the list holds starts from its top rect's own answer).
    std::array<const RectTransform*, 32> chain;
    std::size_t n = 0;
    Rect parentRect;
    bool screenFilling = false;
    for (const RectTransform* r = this;;) {
        chain[n++] = r;
        auto* up = ComponentAs<RectTransform>(r->parent());
        if (!up) {
            const Canvas* c = OwnCanvas(*r);  // looked up once for both
            parentRect = TopParentRect(*r, c);
            screenFilling = FillsScreen(c);
            break;
        }
        if (n == chain.size()) {
            parentRect = up->rect();
            break;
        }
        r = up;
    }
    parentRect = chain[n - 1]->RectIn(parentRect, screenFilling);
    for (std::size_t i = n - 1; i-- > 0;) parentRect = chain[i]->RectIn(parentRect, false);
    return parentRect;
}

Rect RectTransform::RectIn(const Rect& pr, bool screenFilling) const {
    Vector2 amin = m_AnchorMin, amax = m_AnchorMax, delta = m_SizeDelta, pivot = m_Pivot;
    if (screenFilling) amin = {0, 0}, amax = {1, 1}, delta = {0, 0};
    const Vector2 size{pr.width * (amax.x - amin.x) + delta.x, pr.height * (amax.y - amin.y) + delta.y};
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::Apply() {
    ApplyIn(ParentRect(), IsScreenFilling());
}

RectTransform::Placement RectTransform::CurrentPlacement(const Rect& parentRect) const {
    return {parentRect, m_AnchorMin, m_AnchorMax, m_AnchoredPosition, m_SizeDelta, m_Pivot};
}

void RectTransform::ApplyIn(const Rect& pr, bool screenFilling) {
    Vector2 amin = m_AnchorMin, amax = m_AnchorMax, anchored = m_AnchoredPosition;
    if (screenFilling) amin = {0, 0}, amax = {1, 1}, anchored = {0, 0};
    const Vector2 ref = pr.min() + Lerp2(amin, amax, m_Pivot) * pr.size();
    Vector3 local = localPosition();
    local.x = ref.x + anchored.x;
    local.y = ref.y + anchored.y;
    if (screenFilling && !parent()) {
        // A root canvas is scaled so that its units map to screen pixels.
        float scale = gameObject()->GetComponent<Canvas>()->scaleFactor;
        if (scale > 0.0f && localScale() != Vector3(scale, scale, scale)) {
            m_applying = true;
            {
                const PlacingScope placing;
                SetLocalScale(Vector3(scale, scale, scale));
            }
            m_applying = false;
        }
        local = Vector3(ref.x * scale, ref.y * scale, 0.0f);
    }
    m_appliedLocal = local;
    if (local != localPosition()) {
        m_applying = true;
        {
            const PlacingScope placing;
            SetLocalPosition(local);
        }
        m_applying = false;
    }
    m_placement = CurrentPlacement(pr);
    m_placed = !screenFilling;  // a root's scale and screen are read afresh each time
}

void RectTransform::LayoutTree(const Rect& pr, bool screenFilling) {
    const Vector3 local = localPosition();
    const bool inPlace = m_placed && !screenFilling && local.x == m_appliedLocal.x &&
                         local.y == m_appliedLocal.y && m_placement == CurrentPlacement(pr);
    if (!inPlace)
        ApplyIn(pr, screenFilling);
    else if (!m_treeDirty)
        return;  // in place, and nothing below moved, was added or was re-parented since its last walk
    if (!children().empty()) {
        const Rect mine = RectIn(pr, screenFilling);
        for (Transform* child : children())
            if (auto* rt = ComponentAs<RectTransform>(child)) rt->LayoutTree(mine, false);
    }
    m_treeDirty = false;
}

void RectTransform::OnTransformChanged() {
    if (m_applying) return;
    // Moved, re-parented or under a moved parent, other than by a placement.
    if (g_placing == 0) MarkForLayout();
    const Vector3 local = localPosition();
    if (local == m_appliedLocal) return;
    // Moved as a transform (a tween, SetPosition): keep the anchors, move the anchored position.
    m_AnchoredPosition.x += local.x - m_appliedLocal.x;
    m_AnchoredPosition.y += local.y - m_appliedLocal.y;
    m_appliedLocal = local;
}

void RectTransform::ForceUpdateRectTransforms() {
    LayoutTree(ParentRect(), IsScreenFilling());
}

void RectTransform::PlaceAtAnchoredPosition(const Vector2& v) {
    m_AnchoredPosition = v;
    // Placing this rect moves nothing its parent's rect is made of.
    const Rect parentRect = ParentRect();
    const bool screenFilling = IsScreenFilling();
    ApplyIn(parentRect, screenFilling);
    LayoutTree(parentRect, screenFilling);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    m_AnchorMin = v, ForceUpdateRectTransforms();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    m_AnchorMax = v, ForceUpdateRectTransforms();
}
void RectTransform::SetPivot(const Vector2& v) {
    m_Pivot = v, ForceUpdateRectTransforms();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    m_AnchoredPosition = v, Apply();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    m_SizeDelta = v, ForceUpdateRectTransforms();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {m_AnchoredPosition.x, m_AnchoredPosition.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    m_AnchoredPosition = {v.x, v.y};
    Vector3 local = localPosition();
    local.z = v.z;
    m_appliedLocal.z = v.z;
    m_applying = true;
    SetLocalPosition(local);
    m_applying = false;
    Apply();
}

Vector2 RectTransform::offsetMin() const {
    return m_AnchoredPosition - m_SizeDelta * m_Pivot;
}
Vector2 RectTransform::offsetMax() const {
    return m_AnchoredPosition + m_SizeDelta * (Vector2::one() - m_Pivot);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    m_SizeDelta = m_SizeDelta - offset;
    m_AnchoredPosition = m_AnchoredPosition + offset * (Vector2::one() - m_Pivot);
    ForceUpdateRectTransforms();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    m_SizeDelta = m_SizeDelta + offset;
    m_AnchoredPosition = m_AnchoredPosition + offset * m_Pivot;
    ForceUpdateRectTransforms();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

Rect RectTransform::ScreenRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransform::ContainsScreenPoint(const Vector2& p) const {
    const Rect r = ScreenRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = ParentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    m_SizeDelta[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    ForceUpdateRectTransforms();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    m_AnchorMin[axis] = anchor;
    m_AnchorMax[axis] = anchor;
    m_SizeDelta[axis] = size;
    m_AnchoredPosition[axis] = end ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    ForceUpdateRectTransforms();
}

ENGINE_COMPONENT(RectTransform) {
    type.Base<Transform>()
        .Field("anchorMin", &RectTransform::m_AnchorMin)
        .Field("anchorMax", &RectTransform::m_AnchorMax)
        .Field("anchoredPosition", &RectTransform::m_AnchoredPosition)
        .Field("sizeDelta", &RectTransform::m_SizeDelta)
        .Field("pivot", &RectTransform::m_Pivot);
    // Fields read from content change the rect without its setters: the next walk must look at it.
    for (auto& field : type.info().fields) {
        field.read = [read = std::move(field.read)](Object& target, const nlohmann::json& value,
                                                    LoadContext& ctx) {
            read(target, value, ctx);
            static_cast<RectTransform&>(target).MarkForLayout();
        };
    }
    type.info().isTransform = true;
}

}  // namespace engine
