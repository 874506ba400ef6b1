#include "engine/rendering/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

struct Pool {
    std::vector<std::unique_ptr<RenderTexture>> all;
    int inUse = 0;
    RenderTexture* active = nullptr;
};

Pool& P() {
    static Pool p;
    static bool hooked = [] {
        World::AddHook(World::Phase::Reset, [] {
            P().all.clear();
            P().inUse = 0;
            P().active = nullptr;
        });
        return true;
    }();
    (void)hooked;
    return p;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : m_depth(depth), m_format(format), m_readWrite(readWrite) {
    m_width = width;
    m_height = height;
}

bool RenderTexture::Create() {
    if (m_width <= 0 || m_height <= 0) {
        Debug::LogError("RenderTexture.Create failed: size " + std::to_string(m_width) + "x" +
                        std::to_string(m_height));
        return false;
    }
    m_created = true;
    return true;
}

void RenderTexture::Release() {
    m_created = false;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format,
                                           RenderTextureReadWrite readWrite, FilterMode filter) {
    auto& p = P();
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (auto& t : p.all) {
        if (!t->m_inUse && t->m_width == width && t->m_height == height && t->m_depth == depthBuffer &&
            t->m_format == format && t->m_readWrite == readWrite && t->m_filterMode == filter) {
            t->m_inUse = true;
            ++p.inUse;
            return t.get();
        }
    }
    auto t = std::make_unique<RenderTexture>(width, height, depthBuffer, format, readWrite);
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
    if (!texture->m_inUse) return;  // released twice: already back in the pool
    texture->m_inUse = false;
    --p.inUse;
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
