#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"

/// A unit's thermal-view look: swaps the main texture of its thermal-capable materials to their heat
/// texture while the Hovren's thermal flag is on.
class FlirColorScript : public engine::Behaviour {
public:
    /// The normal and heat textures of one thermal-capable material.
    class DualTextureObject {
    public:
        std::string MaterialName;
        engine::Ref<engine::Texture> MainTexture;
        engine::Ref<engine::Texture> FLIRTexture;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"MaterialName", &DualTextureObject::MaterialName},
                                   std::pair{"MainTexture", &DualTextureObject::MainTexture},
                                   std::pair{"FLIRTexture", &DualTextureObject::FLIRTexture});
        }
    };

    std::vector<engine::Ref<engine::Renderer>> m_RendererList;
    std::vector<DualTextureObject> m_DualTexureObject;

    void Awake() override;
    void OnDestroy() override;

    void OnFlirOn();
    void OnFlirOff();

    /// Whether slot `material` of a renderer whose first material is `first` takes the heat texture.
    static bool IsThermalCapable(const engine::Material* first, const engine::Material* material);

private:
    void ApplyTextures(bool thermal);
};
