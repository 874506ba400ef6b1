#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Texture.h"

namespace engine {

enum class TextureFormat {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    PVRTC_RGBA2 = 31,
    ASTC_12x12 = 53
};

/// A picture with readable and writable pixels (rows from the bottom, as the engine stores them).
class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return m_format; }
    bool isReadable() const { return m_isReadable; }
    void SetReadable(bool v) { m_isReadable = v; }

    /// Out-of-range coordinates are clamped (a 0-sized picture reads clear).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    /// Needs width × height colours; other sizes are refused with a logged error.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);
    /// Uploads the pixels (counted; nothing to upload headless).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return m_applyCount; }
    /// Copies the pixels of `source` (pixels from the bottom left) of the active render target, or of the
    /// screen when none is active, into this picture at (destX, destY). The part outside the target reads
    /// nothing (a logged error); the part outside this picture is dropped.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);
    /// Resizes and clears the picture.
    bool Resize(int width, int height);
    /// The picture as PNG bytes (empty for an empty picture).
    std::vector<std::uint8_t> EncodeToPNG() const;
    /// The picture as JPEG bytes at the quality 1-100 (empty for an empty picture).
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
    /// Replaces size and pixels with a decoded PNG or JPEG; false (picture unchanged) for bad data.
    bool LoadImage(const std::vector<std::uint8_t>& data);
    /// Compresses on the device (recorded headless; the pixels stay readable).
    void Compress(bool highQuality);
    bool isCompressed() const { return m_compressed; }

    void SetWidth(int w) override;
    void SetHeight(int h) override;

    // Content: {"type": "Texture2D", "width": w, "height": h, "fillColor": [r, g, b, a]}
    Color m_fillColor = Color::white();
    TextureFormat m_format = TextureFormat::RGBA32;
    bool m_isReadable = true;

private:
    void EnsurePixels() const;
    std::vector<std::uint8_t> TopDownRGBA() const;
    mutable std::vector<Color32> m_pixels;
    mutable bool m_pixelsMade = false;
    int m_applyCount = 0;
    bool m_compressed = false;
};

}  // namespace engine
