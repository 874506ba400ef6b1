/*
 * Looks up named shader inputs with find rather than operator[], so reading an unset name returns
 * a neutral value and adds no entry that Has or isEmpty would then see.
 */
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    auto it = m_vectors.find(name);
    return it == m_vectors.end() ? Vector4::zero() : it->second;
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    // Going through GetVector means an unset colour comes back as (0, 0, 0, 0), which is fully
    // transparent.
    Vector4 v = GetVector(name);
    return Color(v.x, v.y, v.z, v.w);
}

Texture* MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.get();
}

Matrix4x4 MaterialPropertyBlock::GetMatrix(const std::string& name) const {
    auto it = m_matrices.find(name);
    return it == m_matrices.end() ? Matrix4x4::zero() : it->second;
}

void MaterialPropertyBlock::Clear() {
    m_floats.clear();
    m_vectors.clear();
    m_textures.clear();
    m_matrices.clear();
}

}  // namespace engine
