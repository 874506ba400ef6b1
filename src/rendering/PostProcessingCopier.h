#pragma once
#include "engine/Engine.h"
#include "rendering/PostProcessingScriptable.h"

/// Gives a second camera the main camera's post-processing: a copy of its component, on an object re-tagged
/// "GameController" so the result screen finds it.
class PostProcessingCopier : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    /// The destination's component of the copied one's exact type (added when missing), with every public
    /// field's value copied over.
    static engine::Component* CopyComponent(const engine::Component* original,
                                            engine::GameObject* destination);
};
