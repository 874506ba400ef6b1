#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "plugins/foundation/Debug.h"
#include "services/OfferWall.h"

/// The offer wall: connects at start-up (again every 5 seconds after a failure), opens placements and
/// collects the balance the service credits, whenever the wall is dismissed or the app comes back. The
/// balance is spent first and what the spend confirms is handed to the game's reward handler, so a
/// balance is paid exactly once. At most one read-and-spend runs at a time.
class KVTapjoy {
public:
    using Placement = services::OfferWallPlacementPtr;
    using RewardCallback = std::function<void(const std::string& currencyName, int amount)>;

    static constexpr int SDK_KEY_LENGTH = 60;
    static constexpr float RECONNECT_DELAY = 5.0f;

    static KVTapjoy* instance;
    /// Callbacks waiting for a content request, by placement, oldest first.
    static inline std::vector<std::pair<Placement, std::function<void(bool)>>> ongoingRequestCache;
    static inline RewardCallback OnRewardRequestCallback;
    static inline bool isPendingCurrencyRequestInProgress = false;
    static inline bool isTapjoyEnable = false;

    std::map<std::string, Placement> placements;

    static KVTapjoy& Instance();
    ~KVTapjoy();

    void Initialize(const std::string& androidKey = {}, const std::string& iOSKey = {});
    /// The SDK key, a build setting ("kv_offerwall_settings.json", or HOVREN_OFFERWALL_SDK_KEY).
    std::string GetSDKKey(const std::string& androidKey = {}, const std::string& iOSKey = {}) const;
    Placement GetPlacement(const std::string& name);
    bool IsOfferwallAvailable(const std::string& name);
    void Preloadofferwall(const std::string& name);
    void ShowOfferwall(const std::string& name, std::function<void(bool)> callback);
    void GetPendingReward();
    static bool IsEnabledFromGameVariable();
    static void UpdateTapjoyPluginStatus();

    static void ResetForTests();

private:
    KVTapjoy();
    void Subscribe();
    void Unsubscribe();
    static void Log(std::string_view format, const std::vector<KVUtils::Diagnostics::FormatArg>& args = {});
    /// Removes and runs the oldest pending callback of a placement of that name.
    static void ResolvePending(const Placement& placement, bool success);
    engine::Routine Reconnect();

    void OnApplicationPaused(bool paused);
    void OnConnectSuccess();
    void OnConnectFailure();
    void OnRequestSuccess(Placement placement);
    void OnRequestFailure(Placement placement, std::string error);
    void OnContentReady(Placement placement);
    void OnContentShow(Placement placement);
    void OnContentDismiss(Placement placement);
    void OnClick(Placement placement);
    void OnPurchaseRequest(Placement placement, std::shared_ptr<services::OfferWallActionRequest> request,
                           std::string productId);
    void OnRewardRequest(Placement placement, std::shared_ptr<services::OfferWallActionRequest> request,
                         std::string itemId, int quantity);
    void OnAwardCurrencyResponse(std::string currencyName, int balance);
    void OnAwardCurrencyResponseFailure(std::string error);
    void OnGetCurrencyBalanceResponse(std::string currencyName, int balance);
    void OnGetCurrencyBalanceResponseFailure(std::string error);
    void OnSpendCurrencyResponse(std::string currencyName, int balance);
    void OnSpendCurrencyResponseFailure(std::string error);
    void OnEarnedCurrency(std::string currencyName, int amount);
    void OnVideoStart(Placement placement);
    void OnVideoError(Placement placement, std::string message);
    void OnVideoComplete(Placement placement);

    engine::Ref<services::OfferWallHost> m_host;
    /// The amount being spent, paid out when the spend is confirmed.
    std::optional<std::pair<std::string, int>> m_spending;
    static std::unique_ptr<KVTapjoy> s_instance;
};
