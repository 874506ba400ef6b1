#pragma once
#include "engine/Engine.h"
#include "engine/rendering/Texture2D.h"

/// Makes a heat texture from a normal one: the picture turned to grey, set as "_IRTex" on the own material
/// of every renderer below it.
class IRDualTexture : public engine::Behaviour {
public:
    engine::Ref<engine::Texture2D> MainTexture;

    void Start() override;
};
