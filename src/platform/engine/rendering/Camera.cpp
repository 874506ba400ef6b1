/*
 * Renders cameras and converts points between world, viewport and screen space. Cameras enter a
 * registry when attached; the World's Render phase calls RenderFrame, which sorts the running ones
 * by depth and hands each to RenderNow. That runs the pre-render steps, records the scene draw and
 * chains the image passes through temporary textures. Conversions to and from world space build on
 * projectionMatrix and worldToCameraMatrix, so a custom matrix affects them too. The registry and
 * the matrix caches are shared or mutable state without a lock.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/core/PassScratch.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/LiveScene.h"
#include "engine/rendering/Renderer.h"

namespace engine {
namespace {

// Holds plain pointers and owns no camera, so a camera must take itself out when it is removed or
// destroyed.
struct Registry {
    std::vector<Camera*> cameras;  // in order of attachment
    Camera* current = nullptr;
};

Registry& R() {
    static auto* r = new Registry;  // outlives components torn down at exit
    return *r;
}

/// Matrix4x4::Perspective for the inputs of the last few calls: the culling pass and every marker ask a
/// camera's projection many times a frame, and the same inputs give the same matrix. Engine thread only.
Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar) {
    struct Entry {
        std::array<float, 4> inputs;
        Matrix4x4 matrix;
    };
    static std::array<Entry, 4> entries;
    // `used` counts the filled entries and `next` is the slot to overwrite, so a miss on a full
    // cache replaces the oldest entry.
    static std::size_t used = 0, next = 0;
    const std::array<float, 4> inputs{fov, aspect, zNear, zFar};
    // Comparing bytes rather than floats lets a NaN input match itself, while 0 and -0 count as
    // different inputs.
    for (std::size_t i = 0; i < used; ++i)
        if (std::memcmp(entries[i].inputs.data(), inputs.data(), sizeof(inputs)) == 0)
            return entries[i].matrix;
    Entry& e = entries[next];
    next = (next + 1) % entries.size();
    // After the first miss `next` and `used` are both 1. The fourth miss wraps `next` to 0 and
    // sets `used` to 4, where the max keeps it from then on.
    used = std::max(used, next == 0 ? entries.size() : next);
    e = {inputs, Matrix4x4::Perspective(fov, aspect, zNear, zFar)};
    return e.matrix;
}

// Zero stays zero, so in CalculateObliqueMatrix a plane with no x or y part picks the middle of
// that axis instead of an edge.
float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

Vector4 Mul(const Matrix4x4& m, const Vector4& v) {
    return m * v;
}

}  // namespace

// Each setting is listed by hand, so a new member has to be added here to survive a copy. The
// cached pose view is left out on purpose: it belongs to the other camera's transform, and the
// copy builds its own on first use. Copying does not register the camera; OnAttached does.
Camera::Camera(const Camera& other)
    : SwitchableComponent(other),
      m_fieldOfView(other.m_fieldOfView),
      m_nearClipPlane(other.m_nearClipPlane),
      m_farClipPlane(other.m_farClipPlane),
      m_orthographic(other.m_orthographic),
      m_orthographicSize(other.m_orthographicSize),
      m_depth(other.m_depth),
      m_cullingMask(other.m_cullingMask),
      m_allowHDR(other.m_allowHDR),
      m_depthTextureMode(other.m_depthTextureMode),
      m_clearFlags(other.m_clearFlags),
      m_backgroundColor(other.m_backgroundColor),
      m_targetTexture(other.m_targetTexture),
      m_rect(other.m_rect),
      m_aspect(other.m_aspect),
      m_customProjection(other.m_customProjection),
      m_projection(other.m_projection),
      m_customView(other.m_customView),
      m_view(other.m_view),
      m_replacement(other.m_replacement) {}

// Repeats the removal done in OnRemoved, which does no harm when the camera is already gone from
// the list. Clearing `current` keeps Camera::current() from returning a destroyed camera.
Camera::~Camera() {
    auto& c = R().cameras;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    if (R().current == this) R().current = nullptr;
}

void Camera::OnAttached() {
    // Function statics, so both hooks are made once, when the first camera is attached, and not
    // once per camera.
    static const WorldHook hook(World::Phase::Render, [] { RenderFrame(); });
    static const WorldHook second(World::Phase::Reset, [] { R().current = nullptr; });
    R().cameras.push_back(this);
}

void Camera::OnRemoved() {
    auto& c = R().cameras;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// The viewport rectangle scaled by the target texture's size, or the screen's without one. A rect
// of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
Rect Camera::pixelRect() const {
    float w =
        m_targetTexture ? static_cast<float>(m_targetTexture->width()) : static_cast<float>(Screen::width());
    float h = m_targetTexture ? static_cast<float>(m_targetTexture->height())
                              : static_cast<float>(Screen::height());
    return Rect(m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h);
}

float Camera::aspect() const {
    // Zero or less means no aspect was set; ResetAspect relies on this by storing 0.
    if (m_aspect > 0.0f) return m_aspect;
    Rect r = pixelRect();
    // A viewport without height falls back to 1 rather than dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_customProjection) return m_projection;
    if (m_orthographic) {
        // The orthographic size is half the visible height: size 5 at an aspect of 2 spans -10 to
        // 10 across and -5 to 5 up.
        float h = m_orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, m_nearClipPlane, m_farClipPlane);
    }
    return Perspective(m_fieldOfView, aspect(), m_nearClipPlane, m_farClipPlane);
}

// Until ResetProjectionMatrix, changes to field of view, clip planes or aspect no longer reach the
// projection.
void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    m_projection = m;
    m_customProjection = true;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (m_customView) return m_view;
    const Transform* t = transform();
    // Both the transform and its stamp must match, since a stamp is only compared with one taken
    // from the same transform.
    if (t && t == m_poseViewOf && t->poseStamp() == m_poseViewStamp) return m_poseView;
    // Unit scale is used in place of the object's own, so scaling the object does not distort the
    // view.
    Matrix4x4 pose = t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    // The flip turns the transform's forward +z into the camera's -z: a point 10 units ahead ends
    // up at z = -10.
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1, 1, -1)) * pose.inverse();
    if (t) {
        m_poseViewOf = t;
        m_poseViewStamp = t->poseStamp();
        m_poseView = view;
    }
    return view;
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
    m_view = m;
    m_customView = true;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(position);
    Vector4 clip = Mul(projectionMatrix(), Vector4(v, 1.0f));
    // A perspective projection gives w = 0 for points in the camera's own plane, where the
    // division below is impossible, so the viewport's middle is returned.
    if (clip.w == 0.0f) return Vector3(0.5f, 0.5f, -v.z);
    // Maps -1..1 to 0..1 and turns camera z into distance, so a point behind the camera gets a
    // negative z.
    return Vector3((clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -v.z);
}

// For a pixel rectangle starting at x = 960 and 960 wide, viewport x 0.5 becomes 1440. The
// distance in z passes through unchanged.
Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    Rect r = pixelRect();
    return Vector3(p.x * r.width + r.x, p.y * r.height + r.y, p.z);
}

// Reverses ViewportToScreenPoint; an axis on which the rectangle has no extent yields 0.
Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    Rect r = pixelRect();
    return Vector3(r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f,
                   p.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// The camera-space point on the line through normalised device (x, y) at camera distance `depth`
// (negative: on the near plane). Works for any projection, oblique ones included.
Vector3 Camera::CameraSpaceOnLine(float ndcX, float ndcY, float depth) const {
    // Unprojects the near end (z = -1) and the far end (z = 1) of the line, then walks between
    // them to the wanted depth.
    Matrix4x4 inv = projectionMatrix().inverse();
    Vector4 a4 = Mul(inv, Vector4(ndcX, ndcY, -1.0f, 1.0f));
    Vector4 b4 = Mul(inv, Vector4(ndcX, ndcY, 1.0f, 1.0f));
    Vector3 a = a4.w != 0 ? a4.xyz() / a4.w : a4.xyz();
    Vector3 b = b4.w != 0 ? b4.xyz() / b4.w : b4.xyz();
    if (depth < 0.0f) return a;
    float dz = b.z - a.z;
    // Solves a.z + t * dz = -depth, as the camera looks down -z. With planes at 0.3 and 1000 and
    // depth 10, t = (-10 + 0.3) / -999.7, about 0.0097.
    float t = dz != 0.0f ? (-depth - a.z) / dz : 0.0f;
    return a + (b - a) * t;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    // The clamp matters because CameraSpaceOnLine reads a negative depth as a request for the near
    // plane.
    Vector3 c = CameraSpaceOnLine(p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f, std::max(p.z, 0.0f));
    return cameraToWorldMatrix().MultiplyPoint3x4(c);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

Ray Camera::ViewportPointToRay(const Vector3& p) const {
    float x = p.x * 2.0f - 1.0f, y = p.y * 2.0f - 1.0f;
    Matrix4x4 toWorld = cameraToWorldMatrix();
    // The depth of -1 selects the point on the near plane, which becomes the ray's origin. The z
    // of `p` plays no part.
    Vector3 nearPoint = toWorld.MultiplyPoint3x4(CameraSpaceOnLine(x, y, -1.0f));
    Vector3 farPoint = toWorld.MultiplyPoint3x4(CameraSpaceOnLine(x, y, m_farClipPlane));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

// Rewrites only the third row of the projection, so x, y and w of a projected point stay the same
// and just its depth changes.
Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& c) const {
    Matrix4x4 p = projectionMatrix();
    // The camera-space point that projects to the far corner on the side the plane's normal faces.
    Vector4 q = Mul(p.inverse(), Vector4(Sign(c.x), Sign(c.y), 1.0f, 1.0f));
    float dot = c.x * q.x + c.y * q.y + c.z * q.z + c.w * q.w;
    // No scale can carry the far plane through that corner here, so the projection is returned
    // unchanged.
    if (dot == 0.0f) return p;
    float s = 2.0f / dot;
    const float cs[4] = {c.x * s, c.y * s, c.z * s, c.w * s};
    // A point on the plane has cs · v = 0, which leaves z = -w, the near plane. At q the scale
    // makes cs · q = 2 while w is 1, so z = 2 - 1 = 1, the far plane.
    for (int col = 0; col < 4; ++col) p(2, col) = cs[col] - p(3, col);
    return p;
}

// Stays in force for Render and the frame's own render until reset, whereas RenderWithShader
// passes its shader for one call and leaves this one alone.
void Camera::SetReplacementShader(Shader* shader, const std::string&) {
    m_replacement = shader;
}
void Camera::ResetReplacementShader() {
    m_replacement = nullptr;
}

void Camera::Render() {
    RenderNow(m_replacement.get());
}
void Camera::RenderWithShader(Shader* shader, const std::string&) {
    RenderNow(shader);
}

void Camera::RenderNow(Shader* replacement) {
    // Kept and put back at the end, so after a nested render current() names the outer camera
    // again.
    Camera* previous = R().current;
    R().current = this;
    GameObject* go = gameObject();
    // The camera's behaviours with that step, in component order: only behaviour types have steps, so the
    // others need no type test.
    // A render inside a render (an image step rendering another camera) takes the next depth's lists, so
    // a frame's renders make none.
    struct StepLists {
        std::vector<Behaviour*> pre, passes;
    };
    static auto* kept = new PassScratch<StepLists>;
    PassScratch<StepLists>::Run run(*kept);
    StepLists& lists = run.get();
    // Collects the behaviours before any of them runs, so a step that adds or removes components
    // does not disturb the walk over the component list. The clear is needed because the lists are
    // reused between renders.
    const auto withStep = [go](Hook hook, std::vector<Behaviour*>& out) {
        out.clear();
        if (!go) return;
        for (auto& c : go->components())
            if (c->typeInfo().Has(hook))
                if (auto* mb = ComponentAs<Behaviour>(c.get())) out.push_back(mb);
    };
    withStep(HookPreRender, lists.pre);
    for (auto* mb : lists.pre)
        if (mb->isActiveAndEnabled()) mb->OnPreRender();
    // A pre-render step may add or remove components: the image steps are gathered after them.
    std::vector<Behaviour*>& passes = lists.passes;
    withStep(HookRenderImage, passes);
    passes.erase(
        std::remove_if(passes.begin(), passes.end(), [](auto* p) { return !p->isActiveAndEnabled(); }),
        passes.end());

    // Read after the pre-render steps, so a target texture set by one of them already applies to
    // this render.
    RenderTexture* target = m_targetTexture.get();
    auto format = m_allowHDR ? RenderTextureFormat::DefaultHDR : RenderTextureFormat::Default;
    // A viewport narrower than a pixel truncates to 0; the max keeps the temporary textures at
    // least 1 by 1.
    int w = std::max(pixelWidth(), 1), h = std::max(pixelHeight(), 1);
    // Without image passes the scene goes straight to the target, where null stands for the
    // screen. With them it goes to a temporary texture that the first pass reads.
    RenderTexture* frame = passes.empty() ? target : RenderTexture::GetTemporary(w, h, 24, format);

    RenderCommand draw;
    draw.kind = RenderCommand::Kind::CameraRender;
    draw.destination = frame;
    draw.replacementShader = replacement;
    Graphics::Record(draw);
    // The other clear flags leave whatever the destination already holds.
    if (m_clearFlags == CameraClearFlags::SolidColor || m_clearFlags == CameraClearFlags::Skybox) {
        // Headless the scene draws nothing, so a clearing camera leaves its background in its viewport.
        RenderTexture& into = frame ? *frame : RenderTexture::screen();
        const Rect vp = frame ? Rect(m_rect.x * frame->width(), m_rect.y * frame->height(),
                                     m_rect.width * frame->width(), m_rect.height * frame->height())
                              : pixelRect();
        into.FillRect(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
                      static_cast<int>(vp.height), m_backgroundColor);
    }
    Renderer::CameraRendered(*this);

    RenderTexture* source = frame;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        Behaviour* pass = passes[i];
        // Presence is tested before the pointer is used, since an earlier pass may have destroyed
        // this component.
        if (!IsPresent(pass) || !pass->isActiveAndEnabled()) continue;  // switched off by an earlier pass
        // Worked out anew for each pass, because earlier ones can switch later ones off. With A, B
        // and C all enabled, A and B write to temporary textures and C writes to the target.
        bool last = true;
        for (std::size_t k = i + 1; k < passes.size(); ++k)
            if (IsPresent(passes[k]) && passes[k]->isActiveAndEnabled()) last = false;
        RenderTexture* destination = last ? target : RenderTexture::GetTemporary(w, h, 0, format);
        RenderCommand step;
        step.kind = RenderCommand::Kind::ImagePass;
        step.component = pass;
        step.source = source;
        step.destination = destination;
        Graphics::Record(step);
        RenderTexture::SetActive(destination);
        pass->OnRenderImage(source, destination);
        // The pass has consumed its input, so a temporary one goes back at once. The target is
        // spared even if it is itself a temporary texture, as it was handed in from outside.
        if (source && source != target && source->isTemporary()) RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    // Does nothing after a normal chain, which ends with `source` equal to the target. It releases
    // the scene's texture when every gathered pass was skipped.
    if (source && source->isTemporary() && source != target) RenderTexture::ReleaseTemporary(source);
    RenderTexture::SetActive(nullptr);
    R().current = previous;
}

namespace {
/// The cameras of loaded scenes by depth, those of one depth in the order they came.
void CamerasByDepth(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : R().cameras)
        if (RunsInLoadedScene(c)) out.push_back(c);
    // A few cameras, mostly in order already: an insertion sort keeps equal depths in turn without the
    // buffer a stable sort takes.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t k = i; k > 0 && out[k]->depth() < out[k - 1]->depth(); --k)
            std::swap(out[k], out[k - 1]);
}
}  // namespace

// Works on a sorted copy of the registry, so a camera attached during the loop cannot upset it and
// first renders in the next frame.
void Camera::RenderFrame() {
    static auto* kept = new PassScratch<std::vector<Camera*>>;
    PassScratch<std::vector<Camera*>>::Run run(*kept);
    std::vector<Camera*>& cameras = run.get();
    CamerasByDepth(cameras);
    for (Camera* cam : cameras) {
        // Checked again because the steps of a camera rendered earlier may have switched this one
        // off.
        if (RunsInLoadedScene(cam)) cam->RenderNow(cam->m_replacement.get());
    }
}

// Candidates come in the order the tag search returns them, not by depth. An object whose cameras
// are all disabled is passed over for the next one.
Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* cam : go->GetComponents<Camera>())
            if (RunsInLoadedScene(cam)) return cam;
    }
    return nullptr;
}

Camera* Camera::current() {
    return R().current;
}

// Filters and sorts into a new vector on every call, and allCamerasCount() does the same work just
// to count.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    CamerasByDepth(out);
    return out;
}

// The aspect override, custom matrices and replacement shader have no entry here, although the
// copy constructor carries them over.
ENGINE_COMPONENT(Camera) {
    type.Base<SwitchableComponent>()
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("nearClipPlane", &Camera::m_nearClipPlane)
        .Field("farClipPlane", &Camera::m_farClipPlane)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("depth", &Camera::m_depth)
        .Field("cullingMask", &Camera::m_cullingMask)
        .Field("allowHDR", &Camera::m_allowHDR)
        .Field("depthTextureMode", &Camera::m_depthTextureMode)
        .Field("clearFlags", &Camera::m_clearFlags)
        .Field("backgroundColor", &Camera::m_backgroundColor)
        .Field("targetTexture", &Camera::m_targetTexture)
        .Field("rect", &Camera::m_rect);
}

}  // namespace engine
