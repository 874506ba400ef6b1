/*
 * Registers live shaders so they can be found by name, and holds the global keywords, property
 * values and level-of-detail limit shared by all shaders. Constructors and the destructor keep the
 * registry in step with the objects. A world reset clears the shared settings and destroys the
 * shaders that Find made, while other shaders stay registered until their own destruction.
 */
#include "engine/rendering/Shader.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

struct Globals {
    // Not owned: each shader enters itself on construction and leaves in its destructor.
    std::unordered_set<Shader*> live;
    std::vector<std::unique_ptr<Shader>> made;  // shaders Find made for names no content defines
    std::set<std::string> keywords;
    MaterialPropertyBlock properties;
    // INT_MAX means no limit.
    int maximumLOD = INT_MAX;
};

Globals& G() {
    static Globals& g = *new Globals;  // outlives shaders held in static caches
    static const WorldHook hook(World::Phase::Reset, [] {
        // Destroying these shaders runs ~Shader, which calls G() again to leave the live set, so
        // the globals must still exist at this point.
        G().made.clear();
        G().keywords.clear();
        G().properties.Clear();
        G().maximumLOD = INT_MAX;
    });
    return g;
}

}  // namespace

Shader::Shader() {
    G().live.insert(this);
}
Shader::Shader(std::string name) : Shader() {
    SetName(std::move(name));
}
Shader::Shader(const Shader& other)
    : DataAsset(other),
      m_shaderName(other.m_shaderName),
      m_properties(other.m_properties),
      m_keywords(other.m_keywords),
      m_maximumLOD(other.m_maximumLOD),
      m_passCount(other.m_passCount),
      m_isSupported(other.m_isSupported) {
    // This constructor doesn't run the default one, so it has to register the copy itself;
    // otherwise Find would never see it.
    G().live.insert(this);
}
Shader::~Shader() {
    G().live.erase(this);
}

Shader* Shader::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& g = G();
    Shader* found = nullptr;
    // The set has no fixed order, so the lowest instance ID decides between shaders of the same
    // name: with IDs 12 and 7 the result is 7, however the set is walked.
    for (Shader* s : g.live)
        if (s->IsAlive() && s->shaderName() == name &&
            (!found || s->GetInstanceID() < found->GetInstanceID()))
            found = s;
    if (found) return found;
    // An unknown name still yields a shader, so callers get nullptr for an empty name alone. The
    // globals own it, and the pointer is good until the next world reset.
    g.made.push_back(std::make_unique<Shader>(name));
    return g.made.back().get();
}

void Shader::EnableKeyword(const std::string& keyword) {
    // Keywords form a set, not a count: enabling one twice and disabling it once leaves it off.
    G().keywords.insert(keyword);
}
void Shader::DisableKeyword(const std::string& keyword) {
    G().keywords.erase(keyword);
}
bool Shader::IsKeywordEnabled(const std::string& keyword) {
    return G().keywords.count(keyword) != 0;
}
const std::set<std::string>& Shader::enabledGlobalKeywords() {
    // A reference to the live set, so later keyword changes show through it; copy it to keep a
    // snapshot.
    return G().keywords;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    G().properties.SetFloat(name, value);
}
void Shader::SetGlobalInt(const std::string& name, int value) {
    G().properties.SetInt(name, value);
}
void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    G().properties.SetVector(name, value);
}
void Shader::SetGlobalColor(const std::string& name, const Color& value) {
    G().properties.SetColor(name, value);
}
void Shader::SetGlobalTexture(const std::string& name, Texture* value) {
    G().properties.SetTexture(name, value);
}
void Shader::SetGlobalMatrix(const std::string& name, const Matrix4x4& value) {
    G().properties.SetMatrix(name, value);
}
float Shader::GetGlobalFloat(const std::string& name) {
    // What a name that was never set gives is decided by the property block's own getter, as for
    // the other getters here.
    return G().properties.GetFloat(name);
}
int Shader::GetGlobalInt(const std::string& name) {
    return G().properties.GetInt(name);
}
Vector4 Shader::GetGlobalVector(const std::string& name) {
    return G().properties.GetVector(name);
}
Color Shader::GetGlobalColor(const std::string& name) {
    return G().properties.GetColor(name);
}
Texture* Shader::GetGlobalTexture(const std::string& name) {
    return G().properties.GetTexture(name);
}
Matrix4x4 Shader::GetGlobalMatrix(const std::string& name) {
    return G().properties.GetMatrix(name);
}
const MaterialPropertyBlock& Shader::globals() {
    // The live block, not a snapshot: values set later appear in it, and a reset empties it.
    return G().properties;
}

int Shader::globalMaximumLOD() {
    return G().maximumLOD;
}
void Shader::SetGlobalMaximumLOD(int lod) {
    G().maximumLOD = lod;
}

ENGINE_COMPONENT(Shader) {
    type.Base<DataAsset>()
        .Field("shaderName", &Shader::m_shaderName)
        .Field("maximumLOD", &Shader::m_maximumLOD)
        .Field("passCount", &Shader::m_passCount)
        .Field("isSupported", &Shader::m_isSupported)
        .Field("properties", &Shader::m_properties)
        .Field("keywords", &Shader::m_keywords);
}

}  // namespace engine
