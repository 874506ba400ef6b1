#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/shared/MissionState.h"
#include "engine/Engine.h"

/// The level's tally of kill bonuses per currency kind. It is not paid into the wallet: the mission's own
/// reward is paid by the reward screen.
class CurrencyManagerScript : public engine::Behaviour {
public:
    enum class CurrencyType : int { Standard = 0, Premium = 1, Max = 2 };
    struct CurrencyInfo {
        int m_Amount = 0;
        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Amount", &CurrencyInfo::m_Amount});
        }
    };

    static constexpr const char* PLAYER_PREF_KILL_BONUS_STANDARD = "KillBonusStandard";
    static constexpr const char* PLAYER_PREF_KILL_BONUS_PREMIUM = "KillBonusPremium";
    static constexpr const char* kTag = "CurrencyManager";

    std::vector<CurrencyInfo> m_CurrencyList;
    static inline int currencyMultiplier = 1;

    /// The cached tally, else the one on the scene object tagged "CurrencyManager".
    static CurrencyManagerScript* Instance();

    void Awake() override;
    void OnDestroy() override;
    void OnMissionEnd(MissionState state);

    static void AdjustCurrency(CurrencyType type, int amount);
    static int GetCurrency(CurrencyType type);
    static int GetStandardCurrency() { return GetCurrency(CurrencyType::Standard); }
    static int GetPremiumCurrency() { return GetCurrency(CurrencyType::Premium); }

private:
    static inline engine::Ref<CurrencyManagerScript> m_CurrencyManager;
};
