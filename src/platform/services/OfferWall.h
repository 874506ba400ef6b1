#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace services {

/// One placement of the offer-wall SDK stand-in: content is requested, then shown, then dismissed.
class OfferWallPlacement {
public:
    explicit OfferWallPlacement(std::string name) : m_name(std::move(name)) {}
    const std::string& GetName() const { return m_name; }
    void RequestContent();
    bool IsContentAvailable() const;
    bool IsContentReady() const;
    void ShowContent();

private:
    std::string m_name;
};
using OfferWallPlacementPtr = std::shared_ptr<OfferWallPlacement>;

/// A purchase or reward request an offer asks the game to fulfil.
struct OfferWallActionRequest {
    bool completed = false;
    void Completed() { completed = true; }
};

/// The desktop stand-in for the offer-wall SDK: connection, placements with content, and the player's
/// virtual-currency balance kept by the service. Answers are events raised on the main thread by the SDK's
/// host object (`OfferWallHost`), one frame after the call. Tests stage connection failures, content fill,
/// the balance and failing balance reads or spends, and dismiss shown content as the player would.
class OfferWall {
public:
    static constexpr const char* CURRENCY_NAME = "Gold";

    static void Connect(const std::string& sdkKey);
    /// Connects again with the key of the first connect.
    static void Connect();
    static bool IsConnected();
    static OfferWallPlacementPtr CreatePlacement(const std::string& name);
    static void GetCurrencyBalance();
    static void SpendCurrency(int amount);

    // ---- staging ----
    /// The next `count` connects fail.
    static void FailNextConnects(int count);
    /// Whether content requests of the placement fill (default true).
    static void SetContentFill(const std::string& placement, bool fill);
    /// The balance the service holds for the player.
    static void SetBalance(int balance);
    static int Balance();
    static void SetBalanceReadFails(bool fail);
    static void SetSpendFails(bool fail);
    /// The player closes the shown content of the placement.
    static void Dismiss(const std::string& placement);

    static std::vector<std::string> Calls();
    static int CountCalls(const std::string& prefix);
    static void Reset();
    static void DeliverEvents();

    // ---- the SDK's events ----
    static inline engine::Event<> OnConnectSuccess;
    static inline engine::Event<> OnConnectFailure;
    static inline engine::Event<OfferWallPlacementPtr> OnRequestSuccess;
    static inline engine::Event<OfferWallPlacementPtr, std::string> OnRequestFailure;
    static inline engine::Event<OfferWallPlacementPtr> OnContentReady;
    static inline engine::Event<OfferWallPlacementPtr> OnContentShow;
    static inline engine::Event<OfferWallPlacementPtr> OnContentDismiss;
    static inline engine::Event<OfferWallPlacementPtr> OnClick;
    static inline engine::Event<OfferWallPlacementPtr, std::shared_ptr<OfferWallActionRequest>, std::string>
        OnPurchaseRequest;
    static inline engine::Event<OfferWallPlacementPtr, std::shared_ptr<OfferWallActionRequest>, std::string,
                                int>
        OnRewardRequest;
    static inline engine::Event<std::string, int> OnAwardCurrencyResponse;
    static inline engine::Event<std::string> OnAwardCurrencyResponseFailure;
    static inline engine::Event<std::string, int> OnGetCurrencyBalanceResponse;
    static inline engine::Event<std::string> OnGetCurrencyBalanceResponseFailure;
    static inline engine::Event<std::string, int> OnSpendCurrencyResponse;
    static inline engine::Event<std::string> OnSpendCurrencyResponseFailure;
    static inline engine::Event<std::string, int> OnEarnedCurrency;
    static inline engine::Event<OfferWallPlacementPtr> OnVideoStart;
    static inline engine::Event<OfferWallPlacementPtr, std::string> OnVideoError;
    static inline engine::Event<OfferWallPlacementPtr> OnVideoComplete;

private:
    friend class OfferWallPlacement;
};

/// The SDK's host object: raises the SDK's queued events every frame.
class OfferWallHost : public engine::Behaviour {
public:
    void Update() override { OfferWall::DeliverEvents(); }
};

}  // namespace services
