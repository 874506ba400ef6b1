/*
 * Holds the size and sampling settings that pictures and render targets share, as plain values
 * without pixel storage.
 */
#pragma once
#include "engine/content/DataAsset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

/// Base of pictures and render targets: a size and sampling settings.
class Texture : public DataAsset {
public:
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Virtual because a subclass with pixels must notice a new size: Texture2D marks its pixels
    // stale here. Assigning m_width directly skips that step.
    virtual void SetWidth(int w) { m_width = w; }
    virtual void SetHeight(int h) { m_height = h; }
    FilterMode filterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode) { m_filterMode = mode; }
    TextureWrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }
    int anisoLevel() const { return m_anisoLevel; }
    void SetAnisoLevel(int level) { m_anisoLevel = level; }

    int m_width = 0;
    int m_height = 0;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    int m_anisoLevel = 1;
};

}  // namespace engine
