#pragma once
#include <vector>

class PlayerProfile;

/// The PvP rules object: intel won and lost, victory points and the number of candidate opponents, from
/// game variables over built-in defaults.
class PVPMatchMakingAlgorithm {
public:
    /// Intel-reward share of the attacker's intel limit, by the attacker's carrier tier index.
    std::vector<float> parmX{0.25f, 0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f};
    /// Weight of the threat-rating difference, by the same index.
    std::vector<float> parmY{1, 1, 1, 1, 1, 1, 1};
    float parmA = 0.2f;
    float parmB = 0.8f;
    float parmZ = 0.2f;
    int winVPDebit = 4;
    int lostVPCredit = 2;
    int parm_I = 10;

    /// Reads "PVP_WIN_VP_DEBIT", "PVP_LOST_VP_CREDIT" and "PVP_PARM_I" when they hold whole numbers, and the
    /// intel-reward variables when they hold numbers.
    PVPMatchMakingAlgorithm();

    /// Intel the local player wins by beating `opponent`.
    int PlayerIntelReward(const PlayerProfile* opponent) const;
    /// Intel a beaten `opponent` loses.
    int OpponentLostIntelDeduction(const PlayerProfile* opponent) const;
    /// The intel limit of the profile's economy upgrade; 0 when it is not in the catalogue.
    int GetIntelLimit(const PlayerProfile* profile) const;
};
