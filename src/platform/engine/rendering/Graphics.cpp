/*
 * Appends blits and mesh draws to one shared command log; a blit also copies its source into the
 * destination at once. Both end in Record, which stamps the camera and the shader LOD limit. The
 * log is emptied at world reset and at frame start, so a reference from commands() always shows
 * the current contents.
 */
#include "engine/rendering/Graphics.h"

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"

namespace engine {
namespace {

std::vector<RenderCommand>& Log() {
    static std::vector<RenderCommand> log;
    static const WorldHook hook(World::Phase::Reset, [] { Log().clear(); });
    static const WorldHook second(
        World::Phase::FrameStart, [] { Log().clear(); }, -1000);
    return log;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination) {
    Blit(source, destination, nullptr, -1);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    static const std::string mainTexture = "_MainTex";  // made once: image passes blit several times a frame
    // This changes the material itself, so the source stays bound to it after the blit.
    if (material) material->SetTexture(mainTexture, source);
    RenderCommand c;
    c.kind = RenderCommand::Kind::Blit;
    c.source = source;
    c.destination = destination;
    c.material = material;
    c.pass = pass;
    Record(c);
    // The copy takes the source as it is; material and pass appear only in the log. A null source
    // copies nothing but is still logged.
    if (source) (destination ? *destination : RenderTexture::screen()).CopyFrom(*source);
    // The destination becomes the active target, so a later Blit without one draws into it.
    RenderTexture::SetActive(destination);
}

void Graphics::Blit(Texture* source, Material* material, int pass) {
    Blit(source, RenderTexture::active(), material, pass);
}

void Graphics::DrawMesh(const Mesh* mesh, const Matrix4x4& matrix, Material* material, int /*layer*/,
                        Camera* camera) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::DrawMesh;
    c.mesh = mesh;
    c.matrix = matrix;
    c.material = material;
    Record(c);
    // Must directly follow Record, since it overrides the camera on the entry just pushed.
    if (camera) Log().back().camera = camera;
}

void Graphics::DrawMeshNow(const Mesh* mesh, const Matrix4x4& matrix) {
    DrawMesh(mesh, matrix, nullptr, 0);
}

void Graphics::SetRenderTarget(RenderTexture* target) {
    RenderTexture::SetActive(target);
}

const std::vector<RenderCommand>& Graphics::commands() {
    return Log();
}

void Graphics::Record(RenderCommand command) {
    if (!command.camera) command.camera = Camera::current();
    command.lod = Shader::globalMaximumLOD();
    Log().push_back(command);
}

void Graphics::ClearLog() {
    Log().clear();
}

}  // namespace engine
