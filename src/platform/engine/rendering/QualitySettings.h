#pragma once
#include <string>
#include <vector>

namespace engine {

/// The engine's quality presets (index into names(), default the highest) and the settings they carry.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    /// Out-of-range levels are clamped into the preset list.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);

    static bool softVegetation();
    static void SetSoftVegetation(bool v);
    static int vSyncCount();
    static void SetVSyncCount(int v);
    static int antiAliasing();
    static void SetAntiAliasing(int v);
    static float lodBias();
    static void SetLodBias(float v);
    static int maximumLODLevel();
    static void SetMaximumLODLevel(int v);
    static float shadowDistance();
    static void SetShadowDistance(float v);
};

}  // namespace engine
