#pragma once
#include "engine/Engine.h"

/// A parameterless event list of the animation components, bound in the scene.
class AnimationClassEvents : public engine::EventEntries {};

namespace engine {
template <>
struct FieldCodec<AnimationClassEvents> {
    static void Read(const nlohmann::json& j, AnimationClassEvents& out, LoadContext& ctx) {
        FieldCodec<EventEntries>::Read(j, out, ctx);
    }
    static void Remap(AnimationClassEvents& v, const RemapTable& t) { FieldCodec<EventEntries>::Remap(v, t); }
    static constexpr bool isRef = true;
};
}  // namespace engine
