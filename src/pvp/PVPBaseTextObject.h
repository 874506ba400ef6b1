#pragma once
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// A text of the player-base screens with a shadow copy behind it; the pair moves as one.
class PVPBaseTextObject {
public:
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Text> shadowtxt;
    engine::Ref<engine::Transform> textTransform;

    /// Puts the text on the shadow and on the text, and remembers the text's transform.
    void setText(const std::string& text);
    /// Moves the remembered transform to the position with an out-bounce ease; the callback, when given,
    /// runs on completion.
    void MoveText(const engine::Vector3& position, float duration, std::function<void()> callback = {});
    /// True when the transform is within 0.01 of the position.
    bool IsMovedToPosition(const engine::Vector3& position) const;
    bool IsMovedToPosition(const engine::Vector3& position, bool shakeAnimation) const;
};
