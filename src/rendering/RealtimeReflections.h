#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"

/// The scene mirrored in the water plane, rendered into a texture for the water shader whenever a camera is
/// about to draw the water; at shader detail 300 and above only.
class RealtimeReflections : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> reflectionCam;
    engine::Color clearColor;
    engine::Ref<engine::Camera> gameCamera;
    float clipPlaneOffset = -0.07f;
    engine::Vector3 m_vOffset;
    engine::Ref<engine::Shader> SimpleReflectionShader;
    float m_fCausticsRadius = 0.3f;
    bool BlurReflection = false;
    engine::Ref<engine::Material> BlurMaterial;
    int m_iBlurIterations = 1;
    float m_fBlurSize = 5.0f;

    void Start() override;
    void OnDestroy() override;
    /// Sent by the renderer on this object as a camera is about to draw it.
    void OnWillRenderObject();
    void RenderReflections();

    int RenderTextureSize = 180;
    engine::RenderTexture* reflectionTarget() const { return m_Target.get(); }

    /// The reflection across the plane (n, w): I - 2 n n^T with the translation -2 w n.
    static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);

private:
    engine::Vector4 CameraSpacePlane(engine::Camera& cam, const engine::Vector3& pos,
                                     const engine::Vector3& normal, float sideSign) const;

    void ReleaseBlurred();

    std::unique_ptr<engine::RenderTexture> m_Target;
    engine::RenderTexture* m_Blurred = nullptr;
    engine::Vector3 m_LastCameraPosition;
    bool m_bRendering = false;
};
