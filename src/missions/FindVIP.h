#pragma once
#include <vector>

#include "engine/Engine.h"

/// On the player's aircraft in a find-the-target mission: optionally picks a random subset of the level's
/// VIPs (disguising the rest), and counts a VIP as found once the aim has rested on it long enough.
class FindVIP : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_allVIPGO;
    std::vector<engine::Ref<engine::GameObject>> m_allRandomVIPGO;
    float m_waitTimeToFindVIP = 2.0f;
    bool m_randomizeVIP = false;
    /// Remaining hold time.
    float m_waitTimeElapsed = 0.0f;
    int m_totalVIPInScene = 0;
    /// VIPs to choose in random mode and the number that completes the search; 0 means all of them.
    int m_desiredRandomVIPNo = 0;
    bool m_allVIPFounds = false;
    int m_noOfVIPFound = 0;
    int m_FireWeaponMask = 0;
    /// Set once a find-the-target mission has been played; nothing clears it.
    static inline bool m_isFindVIPMission = false;
    std::vector<int> m_uniqueRandomNumbers;

    void Awake() override;
    void Start() override;
    void Update() override;

    void RandomizeAllVIPS();
    std::vector<int> GenerateUniqueRandomNumbers(int maximum, int count);
    std::vector<engine::Ref<engine::GameObject>> GenerateRandomVIPGO(
        const std::vector<int>& indices, const std::vector<engine::Ref<engine::GameObject>>& allVIPs);
    void RayCastToFindVIP();
    void ChallengeCompleted();
    void ResetAllVariables();
    /// The number of VIPs that completes the search.
    int RequiredVIPs() const;

private:
    bool IsChosen(const engine::GameObject* unit) const;
    bool Counted(const engine::GameObject* unit) const;
    /// VIPs already counted: each counts once.
    std::vector<engine::Ref<engine::GameObject>> m_foundVIPs;
    bool m_wasHeld = false;
};
