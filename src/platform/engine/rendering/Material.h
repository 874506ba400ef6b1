#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/HideFlags.h"
#include "engine/rendering/Shader.h"

namespace engine {

/// A shader with its property values and keywords. A copy (new Material(other)) has its own values.
class Material : public DataAsset {
public:
    Material() = default;
    explicit Material(Shader* shader);
    Material(const Material& other);

    /// The shader set, else the one named in content.
    Shader* shader() const;
    void SetShader(Shader* shader) { m_shader = shader; }
    int passCount() const { return m_shader ? m_shader->passCount() : 0; }
    HideFlags hideFlags() const { return m_hideFlags; }
    void SetHideFlags(HideFlags flags) { m_hideFlags = flags; }
    int renderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    void SetInt(const std::string& name, int value) { m_floats[name] = static_cast<float>(value); }
    void SetVector(const std::string& name, const Vector4& value);
    void SetColor(const std::string& name, const Color& value);
    void SetTexture(const std::string& name, Texture* value) { m_textures[name] = value; }
    void SetMatrix(const std::string& name, const Matrix4x4& value) { m_matrices[name] = value; }
    /// Unset names read as 0, zero vectors, none and the zero matrix.
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    Vector4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Texture* GetTexture(const std::string& name) const;
    Matrix4x4 GetMatrix(const std::string& name) const;
    /// Whether the material holds a value of that name (headless: properties exist once set or loaded).
    bool HasProperty(const std::string& name) const;

    /// "_Color", "_MainTex" and its scale/offset "_MainTex_ST".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(const Vector2& offset);
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(const Vector2& scale);

    void EnableKeyword(const std::string& keyword) { m_keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_keywords.count(keyword) != 0; }
    std::vector<std::string> shaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }
    void SetShaderKeywords(const std::vector<std::string>& keywords) {
        m_keywords = {keywords.begin(), keywords.end()};
    }

    /// Takes every property value and keyword of `other` (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    // Content: {"type": "Material", "shader": {"asset": ...} or "shaderName": "...", "floats": {...},
    // "vectors": {...}, "colors": {...}, "textures": {"_MainTex": {"asset": ...}}, "keywords": [...]}
    Ref<Shader> m_shader;
    std::string m_shaderName;
    std::map<std::string, float> m_floats;
    std::map<std::string, Vector4> m_vectors;
    std::map<std::string, Color> m_colors;
    std::set<std::string> m_keywords;
    std::map<std::string, Ref<Texture>> m_textures;

private:
    std::map<std::string, Matrix4x4> m_matrices;
    HideFlags m_hideFlags = HideFlags::None;
    int m_renderQueue = 2000;
};

}  // namespace engine
