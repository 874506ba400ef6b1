/*
 * Keeps a picture's pixels in memory, made only when something first needs them, and moves them to
 * and from render targets, PNG and JPEG. Pixel access goes through EnsurePixels, which fills a new
 * or wrongly sized buffer with the fill colour. Size changes therefore only mark the buffer stale,
 * and the old contents are lost at the next access. Rows are stored bottom-up, so encoding and
 * decoding both flip them.
 */
#include "engine/rendering/Texture2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/rendering/RenderTexture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// Negative sizes become 0. No pixels are allocated yet; the first access fills them with
// m_fillColor, white by default.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool) : m_format(format) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
}

void Texture2D::EnsurePixels() const {
    const std::size_t n =
        static_cast<std::size_t>(std::max(m_width, 0)) * static_cast<std::size_t>(std::max(m_height, 0));
    // The count check catches sizes written straight to the members, as content does. It can't
    // tell 2x8 from 4x4, both 16 pixels, which is why the size setters also clear the flag.
    if (!m_pixelsMade || m_pixels.size() != n) {
        m_pixels.assign(n, Color32(m_fillColor));
        m_pixelsMade = true;
    }
}

void Texture2D::SetWidth(int w) {
    Texture::SetWidth(w);
    m_pixelsMade = false;
}

void Texture2D::SetHeight(int h) {
    Texture::SetHeight(h);
    m_pixelsMade = false;
}

Color Texture2D::GetPixel(int x, int y) const {
    // This must come before the clamps: with a width of 0 the upper bound would be -1, below the
    // lower one, which std::clamp doesn't allow.
    if (m_width <= 0 || m_height <= 0) return Color::clear();
    EnsurePixels();
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    const RenderTexture* active = RenderTexture::active();
    const RenderTexture& from = active ? *active : RenderTexture::screen();
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // The error doesn't stop the copy: the part of the rectangle that overlaps the target is still
    // read.
    if (sx < 0 || sy < 0 || sx + w > from.width() || sy + h > from.height())
        Debug::LogError("ReadPixels: the rectangle " + source.ToString() + " reaches outside the " +
                        std::to_string(from.width()) + "x" + std::to_string(from.height()) +
                        " render target");
    EnsurePixels();
    // Rows outside the target are skipped without shifting the rest: with sy = -2, h = 5 and destY
    // = 0, target rows 0 to 2 land on picture rows 2 to 4. Columns work the same way.
    for (int row = std::max(sy, 0); row < std::min(sy + h, from.height()); ++row) {
        const int ty = destY + row - sy;
        if (ty < 0 || ty >= m_height) continue;
        for (int col = std::max(sx, 0); col < std::min(sx + w, from.width()); ++col) {
            const int tx = destX + col - sx;
            if (tx < 0 || tx >= m_width) continue;
            m_pixels[static_cast<std::size_t>(ty) * m_width + tx] = Color32(from.GetPixel(col, row));
        }
    }
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Writes outside the picture are dropped, whereas GetPixel clamps to the nearest edge.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    EnsurePixels();
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    EnsurePixels();
    return {m_pixels.begin(), m_pixels.end()};
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    EnsurePixels();
    if (colors.size() != m_pixels.size()) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                        std::to_string(m_width) + "x" + std::to_string(m_height) + " picture");
        return;
    }
    std::transform(colors.begin(), colors.end(), m_pixels.begin(), [](const Color& c) { return Color32(c); });
}

std::vector<Color32> Texture2D::GetPixels32() const {
    EnsurePixels();
    return m_pixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    EnsurePixels();
    if (colors.size() != m_pixels.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for a " +
                        std::to_string(m_width) + "x" + std::to_string(m_height) + " picture");
        return;
    }
    m_pixels = colors;
}

void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++m_applyCount;
    if (makeNoLongerReadable) m_isReadable = false;
}

bool Texture2D::Resize(int width, int height) {
    if (width < 0 || height < 0) return false;
    m_width = width;
    m_height = height;
    // The pixels are made later from the fill colour, so clearing the picture means changing that
    // colour. It stays clear for later refills too.
    m_fillColor = Color::clear();
    m_pixelsMade = false;
    return true;
}

std::vector<std::uint8_t> Texture2D::TopDownRGBA() const {
    EnsurePixels();
    // The engine's rows run bottom-up; encoded pictures run top-down.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Color32& c = m_pixels[static_cast<std::size_t>(y) * m_width + x];
            // Row y goes to row m_height - 1 - y, four bytes a pixel: in a 2x3 picture, pixel (1,
            // 0) starts at byte (2 * 2 + 1) * 4 = 20.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(m_height - 1 - y) * m_width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return rgba;
}

namespace {
// The stb writers may hand over their output in several pieces, so each one is appended to the
// vector passed as ctx.
void AppendBytes(void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
    auto* b = static_cast<std::uint8_t*>(data);
    v->insert(v->end(), b, b + size);
}
}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (m_width <= 0 || m_height <= 0) return out;
    const auto rgba = TopDownRGBA();
    // The last argument is the length of a row in bytes; the rows are packed without padding.
    stbi_write_png_to_func(AppendBytes, &out, m_width, m_height, 4, rgba.data(), m_width * 4);
    return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::vector<std::uint8_t> out;
    if (m_width <= 0 || m_height <= 0) return out;
    const auto rgba = TopDownRGBA();
    stbi_write_jpg_to_func(AppendBytes, &out, m_width, m_height, 4, rgba.data(), std::clamp(quality, 1, 100));
    return out;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& data) {
    // The decoder takes the length as an int, so larger data is refused before the cast.
    if (data.empty() || data.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count
    // and isn't used. The members change only after this succeeds, so a failed decode leaves the
    // picture as it was.
    unsigned char* px = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, 4);
    if (!px) {
        Debug::LogWarning("Texture2D.LoadImage: not a readable picture");
        return false;
    }
    m_width = w;
    m_height = h;
    // Decoded pixels are plain colours: a block-compressed format gives way to RGBA32.
    if (m_format == TextureFormat::PVRTC_RGBA2 || m_format == TextureFormat::ASTC_12x12)
        m_format = TextureFormat::RGBA32;
    m_compressed = false;
    m_pixels.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = px + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
            m_pixels[static_cast<std::size_t>(y) * w + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    // Without this, the next access would replace the decoded pixels with the fill colour.
    m_pixelsMade = true;
    // The decoder allocated this buffer, so its own function must release it, after the last pixel
    // is copied.
    stbi_image_free(px);
    return true;
}

void Texture2D::Compress(bool) {
    m_compressed = true;
}

ENGINE_COMPONENT(Texture2D) {
    type.Base<Texture>()
        .Field("fillColor", &Texture2D::m_fillColor)
        .Field("format", &Texture2D::m_format)
        .Field("isReadable", &Texture2D::m_isReadable);
}

}  // namespace engine
