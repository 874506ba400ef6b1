#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/FTUEStateHandler.h"
#include "core/persistence/JsonRecord.h"

/// The player's progress record inside the profile, and one row of the player level table.
class PlayerData {
public:
    virtual ~PlayerData() = default;

    int m_level = 0;
    int m_xpAmount = 0;
    std::string m_rankName;
    std::shared_ptr<CurrencyHolder> m_rewardCurrency;
    int m_infantryKilled = 0;
    int m_vehicleKilled = 0;
    int m_gemsStolen = 0;
    bool m_isBaseVisited = false;
    bool m_isCarrierVisited = false;
    bool m_isShieldVisited = false;
    bool m_isDestroyerVisited = false;
    bool m_isEconomyVisited = false;
    bool m_isBaseButtonClicked = false;
    bool m_isPvpFtueVisited = false;
    std::shared_ptr<FTUEStateHandler> m_currentFtueState = std::make_shared<FTUEStateHandler>();
    std::uint32_t m_ftueState = 0;
    bool m_tutorialCompleted = false;
    bool m_isPaidUser = false;
    /// Whether the tutorial's purchase step has paid its premium gift; kept on the device (not in the
    /// exchange form), so a restart that replays the step from its earlier checkpoint does not pay again.
    bool m_purchaseGiftPaid = false;
    /// A level-up whose reward is not claimed yet: saved with the level on the device (not in the exchange
    /// form, which other players and older builds read), so a game stopped between the two offers the claim
    /// again instead of losing it.
    bool m_levelUpRewardOwed = false;

    int Level() const { return m_level; }
    void SetLevel(int v) { m_level = v; }
    int XPAmount() const { return m_xpAmount; }
    void SetXPAmount(int v) { m_xpAmount = v; }
    const std::string& RankName() const { return m_rankName; }
    void SetRankName(const std::string& v) { m_rankName = v; }
    int InfantryKilled() const { return m_infantryKilled; }
    void SetInfantryKilled(int v) { m_infantryKilled = v; }
    int VehicleKilled() const { return m_vehicleKilled; }
    void SetVehicleKilled(int v) { m_vehicleKilled = v; }
    int GemsStolen() const { return m_gemsStolen; }
    void SetGemsStolen(int v) { m_gemsStolen = v; }
    std::shared_ptr<FTUEStateHandler> CurrentFtueState() const { return m_currentFtueState; }
    void SetCurrentFtueState(std::shared_ptr<FTUEStateHandler> v) { m_currentFtueState = std::move(v); }
    std::uint32_t FtueState() const { return m_ftueState; }
    void SetFtueState(std::uint32_t v) { m_ftueState = v; }
    bool IsBaseVisited() const { return m_isBaseVisited; }
    void SetIsBaseVisited(bool v) { m_isBaseVisited = v; }
    bool IsCarrierVisited() const { return m_isCarrierVisited; }
    void SetIsCarrierVisited(bool v) { m_isCarrierVisited = v; }
    bool IsShieldVisited() const { return m_isShieldVisited; }
    void SetIsShieldVisited(bool v) { m_isShieldVisited = v; }
    bool IsDestroyerVisited() const { return m_isDestroyerVisited; }
    void SetIsDestroyerVisited(bool v) { m_isDestroyerVisited = v; }
    bool IsEconomyVisited() const { return m_isEconomyVisited; }
    void SetIsEconomyVisited(bool v) { m_isEconomyVisited = v; }
    bool BaseButtonClicked() const { return m_isBaseButtonClicked; }
    void SetBaseButtonClicked(bool v) { m_isBaseButtonClicked = v; }
    bool IsPvpFtueVisited() const { return m_isPvpFtueVisited; }
    void SetIsPvpFtueVisited(bool v) { m_isPvpFtueVisited = v; }
    bool TutorialCompleted() const { return m_tutorialCompleted; }
    void SetTutorialCompleted(bool v) { m_tutorialCompleted = v; }
    bool IsPaidUser() const { return m_isPaidUser; }
    void SetIsPaidUser(bool v) { m_isPaidUser = v; }
    std::shared_ptr<CurrencyHolder> RewardCurreny() const { return m_rewardCurrency; }
    void SetRewardCurreny(std::shared_ptr<CurrencyHolder> v) { m_rewardCurrency = std::move(v); }

    /// A text from outside never leaves the profile without a tutorial state.
    void OnAfterJsonRead() {
        if (!m_currentFtueState) m_currentFtueState = std::make_shared<FTUEStateHandler>();
    }

    static auto JsonFields() {
        using P = PlayerData;
        return std::make_tuple(
            JsonField("Level", &P::m_level), JsonField("XPAmount", &P::m_xpAmount),
            JsonField("RankName", &P::m_rankName), JsonField("InfantryKilled", &P::m_infantryKilled),
            JsonField("VehicleKilled", &P::m_vehicleKilled), JsonField("GemsStolen", &P::m_gemsStolen),
            JsonField("CurrentFtueState", &P::m_currentFtueState), JsonField("FtueState", &P::m_ftueState),
            JsonField("IsBaseVisited", &P::m_isBaseVisited),
            JsonField("IsCarrierVisited", &P::m_isCarrierVisited),
            JsonField("IsShieldVisited", &P::m_isShieldVisited),
            JsonField("IsDestroyerVisited", &P::m_isDestroyerVisited),
            JsonField("IsEconomyVisited", &P::m_isEconomyVisited),
            JsonField("BaseButtonClicked", &P::m_isBaseButtonClicked),
            JsonField("IsPvpFtueVisited", &P::m_isPvpFtueVisited),
            JsonField("TutorialCompleted", &P::m_tutorialCompleted),
            JsonField("IsPaidUser", &P::m_isPaidUser), JsonField("RewardCurreny", &P::m_rewardCurrency));
    }
};
