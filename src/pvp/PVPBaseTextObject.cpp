/*
 * Shows one string on a text and its shadow, and moves or tests the transform that setText takes
 * from the text. Until a transform is set, a move does nothing and the position test is false.
 */
#include "pvp/PVPBaseTextObject.h"

#include "engine/tween/TweenShortcuts.h"

void PVPBaseTextObject::setText(const std::string& text) {
    if (shadowtxt) shadowtxt->SetText(text);
    if (txt) {
        txt->SetText(text);
        textTransform = txt->transform();
    }
}

void PVPBaseTextObject::MoveText(const engine::Vector3& position, float duration,
                                 std::function<void()> callback) {
    // Returning here also means the callback never runs.
    if (!textTransform) return;
    auto tween = engine::TweenMove(textTransform.get(), position, duration);
    tween->SetEase(engine::Ease::OutBounce);
    if (callback) tween->OnComplete(std::move(callback));
}

bool PVPBaseTextObject::IsMovedToPosition(const engine::Vector3& position) const {
    return textTransform && engine::Vector3::Distance(textTransform->position(), position) <= 0.01f;
}

bool PVPBaseTextObject::IsMovedToPosition(const engine::Vector3& position, bool) const {
    return IsMovedToPosition(position);
}
