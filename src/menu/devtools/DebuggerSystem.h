#pragma once
#include <string>

#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"
#include "engine/platform/KeyCode.h"

/// Developer tools on the game state's object: a key that jumps to a test scene with a near-indestructible
/// aircraft, completing the first two tiers, and player-base exports to text files. The jump and the exports
/// change the player's data and write files, so a release build refuses them.
class DebuggerSystem : public engine::Behaviour {
public:
    bool isEnabled = false;
    std::string sceneName;
    engine::KeyCode executeOnKey = engine::KeyCode::None;
    eVehicleType HAORLA = eVehicleType::HIGHALTITUDE;
    engine::Ref<engine::GameObject> m_missionSelectTool;
    std::string playerGamedataJson;
    engine::Vector2 m_ButtonSize{200, 50};
    engine::Vector2 m_ButtonPos{20, 20};

    static constexpr float kTestHealth = 40000000.0f;

    void Update() override;
    void CompleteAllMissions();
    /// Sets the player base to the tier and levels, saves its PvP part and appends the packed profile to
    /// "PlayerData.txt".
    void ExportBotsData(int tier, int carrier, int shield, int destroyer, int economy);
    /// The same set-up, then appends the base's threat rating to "BaseUpgradeCombinationDataTRS.txt".
    void ExportBotsData1(int tier, int carrier, int shield, int destroyer, int economy);
    /// Every tier 1 to 4 and level 0 to 4 of each part, economy innermost.
    void BaseUpgradeCombinations();
    engine::Vector2 NextButtonPos(int row, int column);

    /// Whether developer tools may change the player's data now (a debug build).
    static bool Allowed(const char* what);

private:
    bool SetBase(int tier, int carrier, int shield, int destroyer, int economy);
    static void Append(const std::string& file, const std::string& line);
};
