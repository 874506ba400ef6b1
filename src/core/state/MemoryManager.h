#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

class LoadingScreen;

/// Frees memory in the loading scene before the target loads, then lets the loading screen go on.
class MemoryManager : public engine::Behaviour {
public:
    engine::Ref<LoadingScreen> m_loadingScreenRef;
    /// Set on the tier content screen.
    engine::Ref<engine::GameObject> m_TierwiseAssetbundleManagerRef;
    std::vector<std::string> extraTextureList;
    std::string m_levelToLoad;

    void Awake() override;
    /// Unloads each held texture whose name contains one of the fragments.
    void RemoveUnusedTextures(const std::vector<std::string>& list);
    /// True when the name contains any fragment (case-sensitive).
    static bool CheckToRemove(const std::string& objname, const std::vector<std::string>& list);

private:
    engine::Routine removeUnusedAssets();
};
