#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Component;
class Material;
class Mesh;
class RenderTexture;
class Shader;
class Texture;

/// One recorded piece of drawing work: what a device would have drawn, in the order asked.
struct RenderCommand {
    enum class Kind {
        CameraRender,  ///< a camera drew the scene into `destination` (nullptr: the screen)
        ImagePass,     ///< an image pass of `camera` ran from `source` to `destination`
        Blit,          ///< `source` drawn into `destination` through `material`'s `pass` (-1: all passes)
        DrawMesh,      ///< `mesh` drawn with `matrix` through `material`
        Clear,         ///< the active target cleared to `color`
    };
    Kind kind = Kind::Blit;
    Camera* camera = nullptr;        ///< the camera rendering when the command was issued
    Component* component = nullptr;  ///< the image pass (ImagePass)
    const Texture* source = nullptr;
    RenderTexture* destination = nullptr;
    Material* material = nullptr;
    int pass = -1;
    const Mesh* mesh = nullptr;
    Matrix4x4 matrix = Matrix4x4::identity();
    Shader* replacementShader = nullptr;  ///< CameraRender with a replacement shader
    Color color;
    int lod = 0;  ///< the global shader level-of-detail limit in force
};

}  // namespace engine
