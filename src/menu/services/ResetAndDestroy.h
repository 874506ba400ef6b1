#pragma once
#include <string>

#include "core/foundations/SingletonManager.h"

/// Wipes the game's local data, keeping a few device-level flags, and restarts from the first scene as if
/// newly installed.
class ResetAndDestroy : public SingletonManager<ResetAndDestroy> {
public:
    /// Hierarchies kept through the wipe: the plug-in host, the social SDK and the offer-wall SDK objects.
    static constexpr const char* kKeptHierarchies[] = {"F_Plugins", "SocialSDK", "TapjoyUnity"};

    void ClearPersonalAndReset();
    void ClearDeviceData();
    void OnGameDeleted(const std::string& sender, const std::string& args);
    void LoadAndDestroy();
    static bool PartOfHierarchy(engine::GameObject* objectToCheck, const std::string& nameToCheck);
    void ClearDataFromServer() {}
    void OnClearFailed(const std::string&, const std::string&) {}
};
