/*
 * Renders the scene mirrored in a horizontal plane at the water and publishes the picture to
 * shaders through global textures. Start creates the target and attaches it to reflectionCam;
 * OnWillRenderObject then leads to RenderReflections, which derives the mirrored view and clipped
 * projection from the current camera, renders, and blurs the result if asked. m_Target lives from
 * Start to OnDestroy, while m_Blurred is a pooled temporary held from one reflection to the next.
 */
#include "rendering/RealtimeReflections.h"

#include "engine/rendering/GL.h"
#include "engine/rendering/Graphics.h"

using engine::Matrix4x4;
using engine::RenderTexture;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;

void RealtimeReflections::Start() {
    // The limit is read just this once, so raising it later does not make this class enable itself
    // again.
    if (Shader::globalMaximumLOD() <= 299) {
        SetEnabled(false);
        return;
    }
    RenderTextureSize = 512;
    if (!reflectionCam) return;
    reflectionCam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    m_Target = std::make_unique<RenderTexture>(RenderTextureSize, RenderTextureSize, 24);
    m_Target->SetFilterMode(engine::FilterMode::Trilinear);
    reflectionCam->SetTargetTexture(m_Target.get());
    if (SimpleReflectionShader) reflectionCam->SetReplacementShader(SimpleReflectionShader.get(), "");
}

// Clearing the pointer lets this run repeatedly without returning the same temporary twice.
void RealtimeReflections::ReleaseBlurred() {
    if (m_Blurred) RenderTexture::ReleaseTemporary(m_Blurred);
    m_Blurred = nullptr;
}

void RealtimeReflections::OnDestroy() {
    ReleaseBlurred();
    // The camera holds a raw pointer to the target, so it is detached before the texture is
    // destroyed, unless it has since been given another target.
    if (reflectionCam && reflectionCam->targetTexture() == m_Target.get())
        reflectionCam->SetTargetTexture(nullptr);
    if (m_Target) m_Target->Release();
    m_Target.reset();
}

void RealtimeReflections::OnWillRenderObject() {
    if (enabled()) RenderReflections();
}

// Builds the mirror matrix for the plane n·x + w = 0, where n must have unit length. For the plane
// (0, 1, 0, -2), the height y = 2, row 1 gives y' = -y + 4, so a point at height 5 lands at -1.
Matrix4x4 RealtimeReflections::CalculateReflectionMatrix(const Vector4& p) {
    Matrix4x4 r = Matrix4x4::identity();
    r(0, 0) = 1.0f - 2.0f * p.x * p.x;
    r(0, 1) = -2.0f * p.x * p.y;
    r(0, 2) = -2.0f * p.x * p.z;
    r(0, 3) = -2.0f * p.w * p.x;
    r(1, 0) = -2.0f * p.y * p.x;
    r(1, 1) = 1.0f - 2.0f * p.y * p.y;
    r(1, 2) = -2.0f * p.y * p.z;
    r(1, 3) = -2.0f * p.w * p.y;
    r(2, 0) = -2.0f * p.z * p.x;
    r(2, 1) = -2.0f * p.z * p.y;
    r(2, 2) = 1.0f - 2.0f * p.z * p.z;
    r(2, 3) = -2.0f * p.w * p.z;
    return r;
}

// Expresses the plane in the camera's own space, as the oblique projection needs it. The point is
// first moved by clipPlaneOffset along the normal, and w is chosen so that the plane passes
// through that moved point. A sideSign of -1 turns the plane to face the other way.
Vector4 RealtimeReflections::CameraSpacePlane(engine::Camera& cam, const Vector3& pos, const Vector3& normal,
                                              float sideSign) const {
    const Vector3 offsetPos = pos + normal * clipPlaneOffset;
    const Matrix4x4 m = cam.worldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(offsetPos);
    const Vector3 cnormal = (m.MultiplyVector(normal) * sideSign).normalized();
    return {cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal)};
}

void RealtimeReflections::RenderReflections() {
    // The reflection camera's own render may reach this water again; one mirror per draw is enough.
    if (m_bRendering) return;
    ReleaseBlurred();
    gameCamera = engine::Camera::current();
    if (!gameCamera || !reflectionCam) return;
    engine::Camera& game = *gameCamera;
    engine::Camera& refl = *reflectionCam;

    const Vector3 waterPos = transform()->position();
    Shader::SetGlobalFloat("_WaterPlaneHeight", waterPos.y);
    Shader::SetGlobalFloat("_Caustics_Radius", m_fCausticsRadius);

    const Vector3 euler = game.transform()->eulerAngles();
    const Vector3 camPos = game.transform()->position();
    refl.transform()->SetEulerAngles(Vector3(-euler.x, euler.y, euler.z));
    refl.transform()->SetPosition(camPos);

    const Vector3 normal = Vector3::up();
    const Vector3 pos = waterPos + m_vOffset;
    // With the water at height 3 and no offset this is (0, 1, 0, -3). m_vOffset moves the mirror
    // plane but not the _WaterPlaneHeight set above.
    const Vector4 plane(normal.x, normal.y, normal.z, -Vector3::Dot(normal, pos));
    const Matrix4x4 reflection = CalculateReflectionMatrix(plane);
    m_LastCameraPosition = camPos;
    // The product mirrors a world point first and then applies the game camera's view. It has to
    // be set before CameraSpacePlane, which reads this matrix back from the reflection camera.
    refl.SetWorldToCameraMatrix(game.worldToCameraMatrix() * reflection);
    const Vector4 clip = CameraSpacePlane(refl, pos, normal, 1.0f);
    // Starts from the game camera's projection and uses the water plane as the near plane, which
    // keeps geometry below the water out of the mirror image.
    refl.SetProjectionMatrix(game.CalculateObliqueMatrix(clip));

    // Puts the transform at the mirrored place too: for a plane at height 3, a camera at height 5
    // goes to 1, and its pitch changes sign.
    refl.transform()->SetPosition(reflection.MultiplyPoint(camPos));
    refl.transform()->SetEulerAngles(Vector3(-euler.x, euler.y, euler.z));

    // The detail limit, the culling order and m_bRendering are shared state, changed just around
    // Render and put back afterwards. Mirroring reverses triangle winding, so without inverted
    // culling the wrong faces would be dropped.
    const int lod = Shader::globalMaximumLOD();
    m_bRendering = true;
    engine::GL::SetInvertCulling(true);
    Shader::SetGlobalMaximumLOD(100);
    refl.Render();
    Shader::SetGlobalMaximumLOD(lod);
    engine::GL::SetInvertCulling(false);
    m_bRendering = false;

    if (BlurMaterial && BlurReflection) {
        engine::Material* m = BlurMaterial.get();
        RenderTexture* a = RenderTexture::GetTemporary(512, 512, 0, engine::RenderTextureFormat::Default,
                                                       engine::RenderTextureReadWrite::Default,
                                                       engine::FilterMode::Bilinear);
        RenderTexture* b = RenderTexture::GetTemporary(512, 512, 0, engine::RenderTextureFormat::Default,
                                                       engine::RenderTextureReadWrite::Default,
                                                       engine::FilterMode::Bilinear);
        m->SetVector("_BloomParams", Vector4(1.0f / 512.0f, 1.0f / 256.0f, 1.0f, 0.0f));
        // Each round blurs twice, into a and back into b, so the result always ends in b. The
        // first round reads the sharp target and later ones read b, so 3 iterations make 6 blits.
        for (int i = 0; i < m_iBlurIterations; ++i) {
            m->SetVector("_Offsets", Vector4(0.0f, m_fBlurSize, 0.0f, 0.0f));
            engine::Graphics::Blit(i == 0 ? static_cast<engine::Texture*>(m_Target.get()) : b, a, m, 3);
            engine::Graphics::Blit(a, b, m, 3);
        }
        Shader::SetGlobalTexture("_ReflectionTexture", b);
        Shader::SetGlobalTexture("_SharpReflectionTexture", m_Target.get());
        RenderTexture::ReleaseTemporary(a);
        // The water of this frame still reads B: it goes back with the next reflection (or on destroy).
        m_Blurred = b;
    } else {
        Shader::SetGlobalTexture("_ReflectionTexture", m_Target.get());
    }
    // Leaves no render texture active for whatever is drawn next.
    RenderTexture::SetActive(nullptr);
}

// m_Target and m_Blurred are not bound because they are created while running; RenderTextureSize
// is set by Start.
ENGINE_COMPONENT(RealtimeReflections) {
    type.Field("reflectionCam", &RealtimeReflections::reflectionCam)
        .Field("clearColor", &RealtimeReflections::clearColor)
        .Field("gameCamera", &RealtimeReflections::gameCamera)
        .Field("clipPlaneOffset", &RealtimeReflections::clipPlaneOffset)
        .Field("m_vOffset", &RealtimeReflections::m_vOffset)
        .Field("SimpleReflectionShader", &RealtimeReflections::SimpleReflectionShader)
        .Field("m_fCausticsRadius", &RealtimeReflections::m_fCausticsRadius)
        .Field("BlurReflection", &RealtimeReflections::BlurReflection)
        .Field("BlurMaterial", &RealtimeReflections::BlurMaterial)
        .Field("m_iBlurIterations", &RealtimeReflections::m_iBlurIterations)
        .Field("m_fBlurSize", &RealtimeReflections::m_fBlurSize)
        .Method("OnWillRenderObject", &RealtimeReflections::OnWillRenderObject);
}
