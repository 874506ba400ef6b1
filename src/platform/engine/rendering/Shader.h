#pragma once
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

/// A shader by name, and the global shader state (keywords, properties, level-of-detail limit) that every
/// material reads. Headless: any name resolves, so Find hands out one shader per name.
class Shader : public DataAsset {
public:
    Shader();
    explicit Shader(std::string name);
    Shader(const Shader& other);
    ~Shader() override;

    /// The shader's own name ("Mobile/Diffuse"); content may set it, else the asset's name.
    const std::string& shaderName() const { return m_shaderName.empty() ? name() : m_shaderName; }
    int maximumLOD() const { return m_maximumLOD; }
    void SetMaximumLOD(int lod) { m_maximumLOD = lod; }
    int passCount() const { return m_passCount; }
    void SetPassCount(int count) { m_passCount = count; }
    bool isSupported() const { return m_isSupported; }
    void SetSupported(bool v) { m_isSupported = v; }

    /// The shader of that name (a content shader if one is loaded; otherwise made on first request).
    /// An empty name gives none.
    static Shader* Find(const std::string& name);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    static const std::set<std::string>& enabledGlobalKeywords();

    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalInt(const std::string& name, int value);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static void SetGlobalColor(const std::string& name, const Color& value);
    static void SetGlobalTexture(const std::string& name, Texture* value);
    static void SetGlobalMatrix(const std::string& name, const Matrix4x4& value);
    static float GetGlobalFloat(const std::string& name);
    static int GetGlobalInt(const std::string& name);
    static Vector4 GetGlobalVector(const std::string& name);
    static Color GetGlobalColor(const std::string& name);
    static Texture* GetGlobalTexture(const std::string& name);
    static Matrix4x4 GetGlobalMatrix(const std::string& name);
    static const MaterialPropertyBlock& globals();

    /// The level-of-detail limit for every shader (the game uses 100, 200, 300, 500).
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

    /// The property names and keywords the shader declares (content; headless shaders read any name).
    const std::vector<std::string>& declaredProperties() const { return m_properties; }
    const std::vector<std::string>& declaredKeywords() const { return m_keywords; }

    std::string m_shaderName;
    std::vector<std::string> m_properties;
    std::vector<std::string> m_keywords;
    int m_maximumLOD = INT_MAX;
    int m_passCount = 1;
    bool m_isSupported = true;
};

}  // namespace engine
