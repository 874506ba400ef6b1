/*
 * Records a clear in the frame's command log and also fills the target itself, and keeps one
 * shared culling switch that a world reset turns off.
 */
#include "engine/rendering/GL.h"

#include "engine/Engine.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {
namespace {

bool& Invert() {
    static bool invert = false;
    static const WorldHook hook(World::Phase::Reset, [] { Invert() = false; });
    return invert;
}

}  // namespace

void GL::Clear(bool /*clearDepth*/, bool clearColor, const Color& backgroundColor, float /*depth*/) {
    RenderCommand c;
    c.kind = RenderCommand::Kind::Clear;
    c.destination = RenderTexture::active();
    if (clearColor) c.color = backgroundColor;
    Graphics::Record(c);
    // With no active target the fill goes to the screen, while the recorded destination stays
    // null. Without clearColor the command is logged but nothing is filled.
    if (clearColor) {
        RenderTexture* active = RenderTexture::active();
        RenderTexture& target = active ? *active : RenderTexture::screen();
        target.FillRect(0, 0, target.width(), target.height(), backgroundColor);
    }
}

bool GL::invertCulling() {
    return Invert();
}
void GL::SetInvertCulling(bool invert) {
    Invert() = invert;
}

}  // namespace engine
