#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The reserve flares left to the Hovren's countermeasure weapon, shown as a count ("3x").
class HUD_ReserveFlares : public engine::Behaviour {
public:
    engine::Ref<engine::Image> reserveFlareTemplate;
    engine::Ref<engine::Text> flaresAmount;
    int reserveFlaresAmount = 3;
    float reserveFlaresSpacing = 20.0f;
    float flareSpriteScaling = 1.0f;
    float flaresBoundsWidth = 200.0f;
    engine::Vector2 defaultDimentions;
    std::vector<engine::Ref<engine::Image>> reserveFlaresSprites;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemoveFlare();
    void UpdateAmmoutOfReserveFlares();
};
