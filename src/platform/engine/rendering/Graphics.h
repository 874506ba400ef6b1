#pragma once
#include <vector>

#include "engine/rendering/RenderCommand.h"

namespace engine {

/// Drawing calls, recorded rather than drawn. The log holds the current frame's commands (it starts empty
/// at each frame's start), so a test reads a whole frame after running it.
class Graphics {
public:
    /// Draws `source` into `destination` (nullptr: the screen), through `material`'s `pass` (-1: every
    /// pass); the material's "_MainTex" becomes the source.
    static void Blit(Texture* source, RenderTexture* destination);
    static void Blit(Texture* source, RenderTexture* destination, Material* material, int pass = -1);
    /// Into the active target.
    static void Blit(Texture* source, Material* material, int pass = -1);
    static void DrawMesh(const Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer,
                         Camera* camera = nullptr);
    /// Draws at once with the material pass that is current.
    static void DrawMeshNow(const Mesh* mesh, const Matrix4x4& matrix);
    static void SetRenderTarget(RenderTexture* target);

    static const std::vector<RenderCommand>& commands();
    static void Record(RenderCommand command);
    static void ClearLog();
};

}  // namespace engine
