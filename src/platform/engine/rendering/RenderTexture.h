#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/rendering/Texture.h"

namespace engine {

enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
};

enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

/// A render target: persistent ones are made and owned by their holder; temporaries come from a pool
/// keyed by size, depth, format and filter, and go back to it with ReleaseTemporary.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    RenderTexture(const RenderTexture& other) = default;

    int depth() const { return m_depth; }
    void SetDepth(int bits) { m_depth = bits; }
    RenderTextureFormat format() const { return m_format; }
    void SetFormat(RenderTextureFormat f) { m_format = f; }
    RenderTextureReadWrite readWrite() const { return m_readWrite; }
    bool useMipMap() const { return m_useMipMap; }
    void SetUseMipMap(bool v) { m_useMipMap = v; }
    int antiAliasing() const { return m_antiAliasing; }
    void SetAntiAliasing(int v) { m_antiAliasing = v; }

    /// Allocates the target (persistent ones are created on first use otherwise).
    bool Create();
    void Release();
    bool IsCreated() const { return m_created; }
    /// Forgets the contents (a hint on devices; recorded here as a discard count).
    void DiscardContents() { ++m_discards; }
    int discardCount() const { return m_discards; }
    bool isTemporary() const { return m_temporary; }

    /// A pooled target: a released one of the same size, depth, format, read-write mode and filter is handed
    /// out again before a new one is made. Temporaries start bilinear.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                       RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                       FilterMode filter = FilterMode::Bilinear);
    /// Returns a temporary to the pool; anything else is refused with a logged error.
    static void ReleaseTemporary(RenderTexture* texture);
    /// Temporaries handed out and not yet released.
    static int temporariesInUse();
    /// Temporaries ever made (a reused one is not counted again).
    static int temporariesCreated();

    /// What was drawn into the target, rows from the bottom: cleared by cameras and GL::Clear, copied into by
    /// Blit (shaders don't run headless); clear black at first. Out-of-range coordinates are clamped.
    Color GetPixel(int x, int y) const;
    /// Fills the part of the rectangle inside the target.
    void FillRect(int x, int y, int width, int height, const Color& color);
    /// Draws a picture (a Texture2D or another target) over the whole target, nearest pixel when sizes
    /// differ.
    void CopyFrom(const Texture& source);
    /// The screen's pixels, as a target of the screen's current size.
    static RenderTexture& screen();

    /// The target that drawing goes to; nullptr is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    int m_depth = 0;
    RenderTextureFormat m_format = RenderTextureFormat::Default;
    RenderTextureReadWrite m_readWrite = RenderTextureReadWrite::Default;
    bool m_useMipMap = false;
    int m_antiAliasing = 1;

private:
    bool m_created = false;
    bool m_temporary = false;
    bool m_inUse = false;
    int m_discards = 0;
    void EnsurePixels() const;
    // A target filled with one colour (the usual case: a camera's clear) keeps just that colour.
    mutable Color32 m_uniform{0, 0, 0, 0};
    mutable bool m_isUniform = true;
    mutable std::vector<Color32> m_pixels;
};

}  // namespace engine
