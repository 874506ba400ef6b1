#include "engine/rendering/QualitySettings.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

struct State {
    std::vector<std::string> names{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    int level = 5;
    bool softVegetation = true;
    int vSync = 1;
    int antiAliasing = 0;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    float shadowDistance = 150.0f;
};

State& S() {
    static State s;
    static const WorldHook hook(World::Phase::Reset, [] { S() = State{}; });
    return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return S().names;
}
int QualitySettings::GetQualityLevel() {
    return S().level;
}
void QualitySettings::SetQualityLevel(int index, bool) {
    S().level = std::clamp(index, 0, static_cast<int>(S().names.size()) - 1);
}
void QualitySettings::IncreaseLevel(bool e) {
    SetQualityLevel(S().level + 1, e);
}
void QualitySettings::DecreaseLevel(bool e) {
    SetQualityLevel(S().level - 1, e);
}
bool QualitySettings::softVegetation() {
    return S().softVegetation;
}
void QualitySettings::SetSoftVegetation(bool v) {
    S().softVegetation = v;
}
int QualitySettings::vSyncCount() {
    return S().vSync;
}
void QualitySettings::SetVSyncCount(int v) {
    S().vSync = v;
}
int QualitySettings::antiAliasing() {
    return S().antiAliasing;
}
void QualitySettings::SetAntiAliasing(int v) {
    S().antiAliasing = v;
}
float QualitySettings::lodBias() {
    return S().lodBias;
}
void QualitySettings::SetLodBias(float v) {
    S().lodBias = v;
}
int QualitySettings::maximumLODLevel() {
    return S().maximumLODLevel;
}
void QualitySettings::SetMaximumLODLevel(int v) {
    S().maximumLODLevel = v;
}
float QualitySettings::shadowDistance() {
    return S().shadowDistance;
}
void QualitySettings::SetShadowDistance(float v) {
    S().shadowDistance = v;
}

}  // namespace engine
