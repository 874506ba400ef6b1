/*
 * Keeps named shader inputs in four maps, one per kind, filled by the setters and read back by
 * name. Integers are kept as floats and colours as vectors, so within each pair a later write
 * under the same name replaces the earlier one. Across maps nothing is replaced: one name can be a
 * float and a texture at once.
 */
#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Texture.h"

namespace engine {

/// Named shader inputs: floats, vectors (colours are stored as vectors), textures and matrices. Materials,
/// the global shader state and renderers' overrides keep their values in one of these.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    // A float holds whole numbers exactly up to 16777216; larger ones may come back rounded.
    void SetInt(const std::string& name, int value) { m_floats[name] = static_cast<float>(value); }
    void SetVector(const std::string& name, const Vector4& value) { m_vectors[name] = value; }
    void SetColor(const std::string& name, const Color& c) { m_vectors[name] = Vector4(c.r, c.g, c.b, c.a); }
    // Setting null still creates an entry, so HasTexture is then true for that name.
    void SetTexture(const std::string& name, Texture* value) { m_textures[name] = value; }
    void SetMatrix(const std::string& name, const Matrix4x4& value) { m_matrices[name] = value; }

    /// Unset names read as 0, zero vectors, none and the zero matrix.
    float GetFloat(const std::string& name) const;
    // The cast drops the fraction: 2.7 reads as 2 and -2.7 as -2.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    Vector4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Texture* GetTexture(const std::string& name) const;
    Matrix4x4 GetMatrix(const std::string& name) const;

    bool HasFloat(const std::string& name) const { return m_floats.count(name) != 0; }
    // Also true for a name written by SetColor.
    bool HasVector(const std::string& name) const { return m_vectors.count(name) != 0; }
    bool HasTexture(const std::string& name) const { return m_textures.count(name) != 0; }
    bool HasMatrix(const std::string& name) const { return m_matrices.count(name) != 0; }
    bool Has(const std::string& name) const {
        return HasFloat(name) || HasVector(name) || HasTexture(name) || HasMatrix(name);
    }
    bool isEmpty() const {
        return m_floats.empty() && m_vectors.empty() && m_textures.empty() && m_matrices.empty();
    }
    void Clear();

    const std::map<std::string, float>& floats() const { return m_floats; }
    const std::map<std::string, Vector4>& vectors() const { return m_vectors; }
    // Writable access to the stored maps: changes show at once in the getters, and operator[] adds
    // a missing name.
    std::map<std::string, float>& floats() { return m_floats; }
    std::map<std::string, Vector4>& vectors() { return m_vectors; }

private:
    std::map<std::string, float> m_floats;
    std::map<std::string, Vector4> m_vectors;
    std::map<std::string, Ref<Texture>> m_textures;
    std::map<std::string, Matrix4x4> m_matrices;
};

}  // namespace engine
