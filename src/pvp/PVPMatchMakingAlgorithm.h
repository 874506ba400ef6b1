#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class PlayerProfile;
class KV_Session;

/// The PvP rules: intel won and lost, victory points, the number of candidate opponents and the skill level,
/// from server-tuned game variables over built-in defaults. The game state makes one once the profile loads.
class PVPMatchMakingAlgorithm {
public:
    // The built-in defaults as text, for reference only.
    std::string PVP_IntelReward_X = "0.25_0.4_0.6_0.6_0.6_0.6_0.6";
    std::string PVP_IntelReward_Y = "1_1_1_1_1_1_1";
    std::string PVP_IntelReward_Min_A = "0.2";
    std::string PVP_IntelReward_Max_B = "0.8";
    std::string PVP_OppLostIntelDeduction_Z = "0.2";
    std::string PVP_VictoryPointGained = "4";
    std::string PVP_VictoryPointlost = "2";
    std::string PVP_NoUserFetch_I = "10";
    std::string PVP_SkillLevel_Max_B = "1";
    std::string PVP_SkillLevel_C = "0.1";

    static constexpr float SL_Min_B = -1.0f;
    static constexpr float SL_Min_C = 0.0f;
    static constexpr float SL_Max_C = 1.0f;

    /// Intel-reward share of the attacker's intel limit, by the attacker's carrier tier index.
    std::vector<float> parmX{0.25f, 0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f};
    /// Weight of the threat-rating difference, by the same index.
    std::vector<float> parmY{1, 1, 1, 1, 1, 1, 1};
    float parmA = 0.2f;
    float parmB = 0.8f;
    float parmZ = 0.2f;
    int winVPDebit = 4;
    int lostVPCredit = 2;
    float parm_SL_B = 0.0f;
    float parm_SL_C = 0.1f;
    int parm_SL = 0;
    int parm_I = 10;
    float parm_Max_B = 1.0f;

    /// Raised once the skill calculation has run.
    static inline engine::Event<> pvpObjectReadyEvent;

    /// Reads the game variables (an empty one keeps its default; one that does not parse keeps it with a
    /// logged line) and arms the skill calculation on the battle-log sessions event.
    PVPMatchMakingAlgorithm();
    ~PVPMatchMakingAlgorithm();
    PVPMatchMakingAlgorithm(const PVPMatchMakingAlgorithm&) = delete;
    PVPMatchMakingAlgorithm& operator=(const PVPMatchMakingAlgorithm&) = delete;

    /// Intel the local player wins by beating `opponent`.
    int PlayerIntelReward(const PlayerProfile* opponent) const;
    /// Intel a beaten `opponent` loses.
    int OpponentLostIntelDeduction(const PlayerProfile* opponent) const;
    /// The intel limit of the economy row with the profile's economy key; 0 when no row has it.
    int GetIntelLimit(const PlayerProfile* profile) const;
    int GetBaseRating(const PlayerProfile* profile) const;
    /// The local player's high- plus low-altitude loadout threat rating, premium weapons counted.
    int GetPlayerCombineThreatRating() const;
    /// Updates B from the session list (newest first); runs once per rules object.
    void SkillLevelCalculation(const std::vector<std::shared_ptr<KV_Session>>* sessions);
    /// floor((B + 1) x the combined loadout rating), also kept in `parm_SL`.
    int GetSKillLevel();
    float GetValueB(float value) const;
    float GetValueC(float value) const;
    int GetNumberOfUsersFetch() const { return parm_I; }
    int AddingVictoryPoints() const { return winVPDebit; }
    int SubtractingVictoryPoints() const { return lostVPCredit; }

private:
    int CalculateIntelReward(const PlayerProfile* opponent) const;
    bool m_skillArmed = false;
};
