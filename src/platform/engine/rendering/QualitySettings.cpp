/*
 * Keeps one process-wide set of quality values behind static accessors and puts it back to its
 * defaults when the world resets. The level is just an index into the names: changing it leaves
 * the other values as they are, and their setters store the argument as given.
 */
#include "engine/rendering/QualitySettings.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

struct QualityState {
    std::vector<std::string> names{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    int level = 5;
    bool softVegetation = true;
    int vSync = 1;
    int antiAliasing = 0;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    float shadowDistance = 150.0f;
};

QualityState& TheQuality() {
    static QualityState s;
    // Registered on first access. Before that nobody can have changed a value, so there is nothing
    // to reset.
    static const WorldHook hook(World::Phase::Reset, [] { TheQuality() = QualityState{}; });
    return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return TheQuality().names;
}
int QualitySettings::GetQualityLevel() {
    return TheQuality().level;
}
void QualitySettings::SetQualityLevel(int index, bool) {
    // With the six default names the range is 0 to 5: IncreaseLevel at 5 asks for 6 and stays at
    // 5, DecreaseLevel at 0 asks for -1 and stays at 0. The unnamed flag has no effect here.
    TheQuality().level = std::clamp(index, 0, static_cast<int>(TheQuality().names.size()) - 1);
}
void QualitySettings::IncreaseLevel(bool e) {
    SetQualityLevel(TheQuality().level + 1, e);
}
void QualitySettings::DecreaseLevel(bool e) {
    SetQualityLevel(TheQuality().level - 1, e);
}
bool QualitySettings::softVegetation() {
    return TheQuality().softVegetation;
}
void QualitySettings::SetSoftVegetation(bool v) {
    TheQuality().softVegetation = v;
}
int QualitySettings::vSyncCount() {
    return TheQuality().vSync;
}
void QualitySettings::SetVSyncCount(int v) {
    TheQuality().vSync = v;
}
int QualitySettings::antiAliasing() {
    return TheQuality().antiAliasing;
}
void QualitySettings::SetAntiAliasing(int v) {
    TheQuality().antiAliasing = v;
}
float QualitySettings::lodBias() {
    return TheQuality().lodBias;
}
void QualitySettings::SetLodBias(float v) {
    TheQuality().lodBias = v;
}
int QualitySettings::maximumLODLevel() {
    return TheQuality().maximumLODLevel;
}
void QualitySettings::SetMaximumLODLevel(int v) {
    TheQuality().maximumLODLevel = v;
}
float QualitySettings::shadowDistance() {
    return TheQuality().shadowDistance;
}
void QualitySettings::SetShadowDistance(float v) {
    TheQuality().shadowDistance = v;
}

}  // namespace engine
