/*
 * Holds shader inputs in one map per kind of value, with a neutral result for names that are
 * unset. Vectors and colours act as one kind: setting either erases the other under that name, and
 * both getters convert what they find. The main texture's scale and offset share the "_MainTex_ST"
 * vector, so writing one half means reading the other first.
 */
#include "engine/rendering/Material.h"

#include "engine/Engine.h"

namespace engine {

Material::Material(Shader* shader) : m_shader(shader) {
    if (shader) SetName(shader->shaderName());
}

// Members are listed by hand, so a new one must be added here too, or copies silently get its
// default.
Material::Material(const Material& other)
    : DataAsset(other),
      m_shader(other.m_shader),
      m_shaderName(other.m_shaderName),
      m_floats(other.m_floats),
      m_vectors(other.m_vectors),
      m_colors(other.m_colors),
      m_keywords(other.m_keywords),
      m_textures(other.m_textures),
      m_matrices(other.m_matrices),
      m_hideFlags(other.m_hideFlags),
      m_renderQueue(other.m_renderQueue) {
    SetTypeInfo(other.typeInfo());
}

Shader* Material::shader() const {
    // The direct reference wins over the name. The name is looked up on each call and the result
    // is not stored.
    if (Shader* s = m_shader.get()) return s;
    return m_shaderName.empty() ? nullptr : Shader::Find(m_shaderName);
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    // Without this, GetColor would keep returning the older colour, since it searches the colours
    // first.
    m_colors.erase(name);
    m_vectors[name] = value;
}

void Material::SetColor(const std::string& name, const Color& value) {
    m_vectors.erase(name);
    m_colors[name] = value;
}

float Material::GetFloat(const std::string& name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    // Its own kind comes first, which matters if loaded content fills both maps under one name.
    if (auto it = m_vectors.find(name); it != m_vectors.end()) return it->second;
    if (auto it = m_colors.find(name); it != m_colors.end()) {
        const Color& c = it->second;
        return Vector4(c.r, c.g, c.b, c.a);
    }
    return Vector4::zero();
}

Color Material::GetColor(const std::string& name) const {
    if (auto it = m_colors.find(name); it != m_colors.end()) return it->second;
    if (auto it = m_vectors.find(name); it != m_vectors.end()) return Color(it->second);
    return Color::clear();
}

Texture* Material::GetTexture(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.get();
}

Matrix4x4 Material::GetMatrix(const std::string& name) const {
    auto it = m_matrices.find(name);
    return it == m_matrices.end() ? Matrix4x4::zero() : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    return m_floats.count(name) || m_vectors.count(name) || m_colors.count(name) || m_textures.count(name) ||
           m_matrices.count(name);
}

Vector2 Material::mainTextureOffset() const {
    if (!m_vectors.count("_MainTex_ST")) return Vector2(0, 0);
    Vector4 st = GetVector("_MainTex_ST");
    // Scale sits in x and y, offset in z and w: (2, 2, 0.5, 0) gives an offset of (0.5, 0).
    return Vector2(st.z, st.w);
}

void Material::SetMainTextureOffset(const Vector2& offset) {
    // Read first because the whole vector is replaced. With nothing stored the scale reads as (1,
    // 1), so setting offset (0.5, 0) stores (1, 1, 0.5, 0).
    Vector2 scale = mainTextureScale();
    SetVector("_MainTex_ST", Vector4(scale.x, scale.y, offset.x, offset.y));
}

Vector2 Material::mainTextureScale() const {
    if (!m_vectors.count("_MainTex_ST")) return Vector2(1, 1);
    Vector4 st = GetVector("_MainTex_ST");
    return Vector2(st.x, st.y);
}

void Material::SetMainTextureScale(const Vector2& scale) {
    Vector2 offset = mainTextureOffset();
    SetVector("_MainTex_ST", Vector4(scale.x, scale.y, offset.x, offset.y));
}

// Maps are replaced, not merged, so names that `other` lacks disappear here. Hide flags and render
// queue stay too.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_floats = other.m_floats;
    m_vectors = other.m_vectors;
    m_colors = other.m_colors;
    m_keywords = other.m_keywords;
    m_textures = other.m_textures;
    m_matrices = other.m_matrices;
}

ENGINE_COMPONENT(Material) {
    type.Base<DataAsset>()
        .Field("shader", &Material::m_shader)
        .Field("shaderName", &Material::m_shaderName)
        .Field("floats", &Material::m_floats)
        .Field("vectors", &Material::m_vectors)
        .Field("colors", &Material::m_colors)
        .Field("textures", &Material::m_textures)
        .Field("keywords", &Material::m_keywords);
}

}  // namespace engine
