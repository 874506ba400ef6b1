/*
 * Blurs a reduced copy of the camera image, then gives both the sharp source and the blurred copy
 * to the material's pass 0 for the final picture. Awake builds the material; without a shader
 * there is none, and each frame is passed through unchanged.
 */
#include "rendering/BokehDOF.h"

#include <algorithm>

#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"

using engine::Graphics;
using engine::RenderTexture;

void BokehDOF::Awake() {
    if (shader) m_Material = std::make_unique<engine::Material>(shader.get());
}

void BokehDOF::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    if (!m_Material) {
        Graphics::Blit(source, destination);
        return;
    }
    engine::Material* m = m_Material.get();
    // The cutoff is the focus point's camera-space z plus 10, so a z of -30 gives -20. Without a
    // camera the previous value stays in use.
    if (auto* cam = GetComponent<engine::Camera>())
        depthCutOff = cam->worldToCameraMatrix().MultiplyPoint(focusPosition).z + 10.0f;
    // Clamping to 1 avoids a division by zero. At the default 16, a 1920x1080 source is blurred at
    // 120x67.
    const int div = std::max(1, downSample);
    const int w = source->width() / div;
    const int h = source->height() / div;
    RenderTexture* a = RenderTexture::GetTemporary(w, h);
    RenderTexture* b = RenderTexture::GetTemporary(w, h);
    RenderTexture* c = nullptr;
    Graphics::Blit(source, a);
    if (bokehType == Disc) {
        m->EnableKeyword("DISC");
        m->DisableKeyword("HEXAGONAL");
        for (int i = 0; i < blurIterations; ++i) {
            Graphics::Blit(a, b, m, 4);
            // Copying back keeps the newest result in a, where both the next iteration and the
            // final blit read it.
            Graphics::Blit(b, a);
        }
    } else {
        m->EnableKeyword("HEXAGONAL");
        m->DisableKeyword("DISC");
        c = RenderTexture::GetTemporary(w, h);
        // The passes run a to b to c and back to a, so each iteration continues from the last
        // one's result.
        for (int i = 0; i < blurIterations; ++i) {
            Graphics::Blit(a, b, m, 1);
            Graphics::Blit(b, c, m, 2);
            Graphics::Blit(c, a, m, 3);
        }
    }
    m->SetTexture("BlurredTex", a);
    m->SetFloat("DepthCutOff", depthCutOff);
    Graphics::Blit(source, destination, m, 0);
    // Released only after the final blit, which still samples a.
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    if (c) RenderTexture::ReleaseTemporary(c);
}

ENGINE_COMPONENT(BokehDOF) {
    type.Field("focusPosition", &BokehDOF::focusPosition)
        .Field("downSample", &BokehDOF::downSample)
        .Field("blurIterations", &BokehDOF::blurIterations)
        .Field("shader", &BokehDOF::shader)
        .Field("bokehType", &BokehDOF::bokehType);
}
