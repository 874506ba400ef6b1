#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Color = 2, Depth = 3, Nothing = 4 };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

/// A view of the scene. Each frame (the World's Render phase) every enabled camera renders in depth order:
/// its OnPreRender callbacks, the scene, then its image passes (components on its object overriding
/// OnRenderImage, in component order), each from the previous pass's output to the next, the last into the
/// camera's target texture or the screen. Everything is recorded in Graphics::commands().
class Camera : public SwitchableComponent {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    float fieldOfView() const { return m_fieldOfView; }  ///< vertical, degrees
    void SetFieldOfView(float fov) { m_fieldOfView = fov; }
    float nearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float d) { m_nearClipPlane = d; }
    float farClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float d) { m_farClipPlane = d; }
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool v) { m_orthographic = v; }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float v) { m_orthographicSize = v; }
    /// Width over height; follows the target (or screen) size unless set.
    float aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }
    float depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    bool allowHDR() const { return m_allowHDR; }
    void SetAllowHDR(bool v) { m_allowHDR = v; }
    DepthTextureMode depthTextureMode() const { return m_depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { m_depthTextureMode = mode; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& c) { m_backgroundColor = c; }
    RenderTexture* targetTexture() const { return m_targetTexture.get(); }
    void SetTargetTexture(RenderTexture* t) { m_targetTexture = t; }
    /// Normalised viewport rectangle.
    Rect rect() const { return m_rect; }
    void SetRect(const Rect& r) { m_rect = r; }
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    /// Perspective (or orthographic) from the settings, unless one was set.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix() { m_customProjection = false; }
    /// World to camera space (camera looks down -z there), from the transform unless one was set.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix() { m_customView = false; }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    /// Screen: pixels from the bottom left, z = distance along the view direction in world units.
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    /// Viewport: 0..1 across the camera's rectangle.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// From the near plane through the point.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;
    /// The projection with its near plane replaced by `clipPlane` (camera space, (normal, distance)).
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    /// Renders now (OnPreRender, scene, image passes), outside the frame's own render.
    void Render();
    /// Renders now with every shader replaced by `shader`.
    void RenderWithShader(Shader* shader, const std::string& replacementTag);
    void SetReplacementShader(Shader* shader, const std::string& replacementTag);
    void ResetReplacementShader();
    Shader* replacementShader() const { return m_replacement.get(); }

    /// The first enabled camera on an object tagged "MainCamera".
    static Camera* main();
    /// The camera rendering now (nullptr outside a render).
    static Camera* current();
    /// Enabled cameras in the loaded scenes, in depth order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    bool m_allowHDR = true;
    DepthTextureMode m_depthTextureMode = DepthTextureMode::None;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Ref<RenderTexture> m_targetTexture;
    Rect m_rect{0, 0, 1, 1};

protected:
    void OnAttached() override;
    void OnRemoved() override;

private:
    void RenderNow(Shader* replacement);
    Vector3 CameraSpaceOnLine(float ndcX, float ndcY, float depth) const;
    static void RenderFrame();

    float m_aspect = 0.0f;
    bool m_customProjection = false;
    Matrix4x4 m_projection;
    bool m_customView = false;
    Matrix4x4 m_view;
    // The last view made from the transform's pose, kept until the pose changes (its stamp with it).
    mutable const Transform* m_poseViewOf = nullptr;
    mutable std::uint64_t m_poseViewStamp = 0;
    mutable Matrix4x4 m_poseView;
    Ref<Shader> m_replacement;
};

}  // namespace engine
