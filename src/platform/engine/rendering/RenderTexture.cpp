/*
 * Keeps render targets as pixel arrays in ordinary memory, so that clears and copies can be read
 * back. A target is either one uniform colour with no array or a full array of pixels, and
 * EnsurePixels moves it from the first form to the second when a partial write or a copy needs it.
 * Temporaries live in a process-wide pool that also records the active target, and a world reset
 * empties it. The screen is a separate target that follows the current screen size.
 */
#include "engine/rendering/RenderTexture.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Texture2D.h"

namespace engine {
namespace {

struct Pool {
    // Held by unique_ptr so that the pointers GetTemporary hands out stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<RenderTexture>> all;
    int inUse = 0;
    RenderTexture* active = nullptr;
};

Pool& P() {
    static Pool p;
    static const WorldHook hook(World::Phase::Reset, [] {
        // This destroys temporaries still handed out as well, so no pointer from GetTemporary may
        // be kept across a reset. The active target is dropped too, since it may be one of them.
        P().all.clear();
        P().inUse = 0;
        P().active = nullptr;
    });
    return p;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : m_depth(depth), m_format(format), m_readWrite(readWrite) {
    m_width = width;
    m_height = height;
}

// Const because reading needs it as well: the pixel storage is mutable and this changes its form,
// not the picture. Sizes below zero count as zero.
void RenderTexture::EnsurePixels() const {
    const std::size_t n =
        static_cast<std::size_t>(std::max(m_width, 0)) * static_cast<std::size_t>(std::max(m_height, 0));
    if (m_isUniform) {
        m_pixels.assign(n, m_uniform);
        m_isUniform = false;
    } else if (m_pixels.size() != n) {
        // The size changed since the array was made. Old rows would no longer line up with the new
        // width, so the contents are dropped for clear black.
        m_pixels.assign(n, Color32(0, 0, 0, 0));
    }
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (m_width <= 0 || m_height <= 0) return Color::clear();
    // A uniform target answers without building its array.
    if (m_isUniform) return m_uniform;
    EnsurePixels();
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void RenderTexture::FillRect(int x, int y, int width, int height, const Color& color) {
    const Color32 c(color);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The rectangle is clipped to the target: x -2 with width 5 on a target 10 wide fills columns
    // 0 to 2. A rectangle with nothing inside leaves the target untouched.
    const int x1 = std::min(x + width, m_width), y1 = std::min(y + height, m_height);
    if (x0 >= x1 || y0 >= y1) return;
    // Covering the whole target makes it uniform again and no pixel is written, which keeps full
    // clears cheap at any size.
    if (x0 == 0 && y0 == 0 && x1 == m_width && y1 == m_height) {
        m_uniform = c;
        m_isUniform = true;
        m_pixels.clear();
        return;
    }
    // Must come before the writes: a uniform target has an empty array, and the pixels outside the
    // rectangle have to keep the old colour.
    EnsurePixels();
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) m_pixels[static_cast<std::size_t>(row) * m_width + col] = c;
}

void RenderTexture::CopyFrom(const Texture& source) {
    if (&source == this || m_width <= 0 || m_height <= 0 || source.width() <= 0 || source.height() <= 0)
        return;
    // Most sources are exactly one of the two: their type is told without a cast.
    const Texture2D* picture = nullptr;
    const RenderTexture* target = nullptr;
    if (typeid(source) == typeid(RenderTexture))
        target = static_cast<const RenderTexture*>(&source);
    else if (typeid(source) == typeid(Texture2D))
        picture = static_cast<const Texture2D*>(&source);
    else {
        picture = dynamic_cast<const Texture2D*>(&source);
        target = dynamic_cast<const RenderTexture*>(&source);
    }
    // Other texture types have no pixels to read here, so the target stays as it was.
    if (!picture && !target) return;
    // Copying one colour gives one colour, so this target becomes uniform too and the scaling loop
    // is skipped.
    if (target && target->m_isUniform) {
        FillRect(0, 0, m_width, m_height, target->m_uniform);
        return;
    }
    EnsurePixels();
    for (int row = 0; row < m_height; ++row) {
        // Scales by integer division, rounding down: with 4 rows here and 2 in the source, rows 0
        // to 3 read source rows 0, 0, 1, 1. The product is taken in long long so that large sizes
        // don't overflow an int.
        const int sy = static_cast<int>(static_cast<long long>(row) * source.height() / m_height);
        for (int col = 0; col < m_width; ++col) {
            const int sx = static_cast<int>(static_cast<long long>(col) * source.width() / m_width);
            m_pixels[static_cast<std::size_t>(row) * m_width + col] =
                Color32(picture ? picture->GetPixel(sx, sy) : target->GetPixel(sx, sy));
        }
    }
}

RenderTexture& RenderTexture::screen() {
    static RenderTexture* s = [] {
        auto* t = new RenderTexture();  // outlives the targets torn down at exit
        // 1 << 30 is beyond any real screen size, yet still fits an int when added to 0. The fill
        // is clipped to the full target and so takes the uniform path.
        World::AddHook(World::Phase::Reset,
                       [] { RenderTexture::screen().FillRect(0, 0, 1 << 30, 1 << 30, Color::clear()); });
        return t;
    }();
    // The size is compared on each call, so a resize takes effect at the next use, and the old
    // picture is replaced by clear black.
    if (s->m_width != Screen::width() || s->m_height != Screen::height()) {
        s->m_width = Screen::width();
        s->m_height = Screen::height();
        s->m_pixels.clear();
        s->m_isUniform = true;
        s->m_uniform = Color32(0, 0, 0, 0);
    }
    return *s;
}

bool RenderTexture::Create() {
    if (m_width <= 0 || m_height <= 0) {
        Debug::LogError("RenderTexture.Create failed: size " + std::to_string(m_width) + "x" +
                        std::to_string(m_height));
        return false;
    }
    // Only marks the target as created. The pixel array is still built later, when EnsurePixels
    // first runs.
    m_created = true;
    return true;
}

void RenderTexture::Release() {
    // The pixels stay readable; just the created mark goes.
    m_created = false;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format,
                                           RenderTextureReadWrite readWrite, FilterMode filter) {
    auto& p = P();
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (auto& t : p.all) {
        // Compares the target's present settings, so one whose depth or format was changed by its
        // last user is found under the new values. A reused target also keeps that user's pixels:
        // clear it or draw over all of it before reading.
        if (!t->m_inUse && t->m_width == width && t->m_height == height && t->m_depth == depthBuffer &&
            t->m_format == format && t->m_readWrite == readWrite && t->m_filterMode == filter) {
            t->m_inUse = true;
            ++p.inUse;
            return t.get();
        }
    }
    auto t = std::make_unique<RenderTexture>(width, height, depthBuffer, format, readWrite);
    // The number is the pool size before this target joins, so the first one at 256 by 128 is
    // called "TempBuffer 0 256x128".
    t->SetName("TempBuffer " + std::to_string(p.all.size()) + " " + std::to_string(width) + "x" +
               std::to_string(height));
    t->m_filterMode = filter;
    t->m_temporary = true;
    t->m_inUse = true;
    t->m_created = true;
    p.all.push_back(std::move(t));
    ++p.inUse;
    return p.all.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    auto& p = P();
    auto it = std::find_if(p.all.begin(), p.all.end(), [&](auto& t) { return t.get() == texture; });
    if (it == p.all.end()) {
        Debug::LogError("RenderTexture.ReleaseTemporary: '" + texture->name() +
                        "' is not a temporary target");
        return;
    }
    // Without this check a second release would lower the in-use count twice.
    if (!texture->m_inUse) return;  // released twice: already back in the pool
    texture->m_inUse = false;
    --p.inUse;
    // A target back in the pool may go to another user, so drawing falls back to the screen.
    if (p.active == texture) p.active = nullptr;
}

int RenderTexture::temporariesInUse() {
    return P().inUse;
}
int RenderTexture::temporariesCreated() {
    return static_cast<int>(P().all.size());
}
RenderTexture* RenderTexture::active() {
    return P().active;
}
void RenderTexture::SetActive(RenderTexture* target) {
    P().active = target;
}

ENGINE_COMPONENT(RenderTexture) {
    type.Base<Texture>()
        .Field("depth", &RenderTexture::m_depth)
        .Field("format", &RenderTexture::m_format)
        .Field("readWrite", &RenderTexture::m_readWrite)
        .Field("useMipMap", &RenderTexture::m_useMipMap)
        .Field("antiAliasing", &RenderTexture::m_antiAliasing);
}

}  // namespace engine
