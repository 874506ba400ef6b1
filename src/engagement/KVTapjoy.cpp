/*
 * Runs the offer wall: connects its SDK, shows placements and turns the earned balance into
 * rewards. Placements are cached by name, and a show without ready content waits for the SDK's
 * request events, which resolve the stored callback. Rewards follow one path: ask for the balance,
 * spend it, then pay through OnRewardRequestCallback once the spend is confirmed. A flag shared by
 * these steps keeps a second balance check from starting while one is running, so each way out of
 * the path has to clear it.
 */
#include "engagement/KVTapjoy.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/foundations/TextHelpers.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"

using KVUtils::Diagnostics::Debug;
using Sdk = services::OfferWall;

KVTapjoy* KVTapjoy::instance = nullptr;
std::unique_ptr<KVTapjoy> KVTapjoy::s_instance;

namespace {
// The environment variable wins over the settings file whenever it is set, even to an empty text.
std::string ReadSdkKeySetting() {
    if (const char* k = std::getenv("HOVREN_OFFERWALL_SDK_KEY")) return k;
    const std::string file = engine::Application::streamingAssetsPath() +
                             "/Resources/ZivorivEvedaData/kv_plugins_config_info/kv_offerwall_settings.json";
    std::ifstream in(file, std::ios::binary);
    // Parsing without exceptions turns a missing, empty or malformed file into a discarded value.
    // That is not an object, so the result is an empty key and Initialize stops.
    auto j = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (j.is_object() && j.contains("sdkKey") && j["sdkKey"].is_string())
        return j["sdkKey"].get<std::string>();
    return {};
}
}  // namespace

KVTapjoy& KVTapjoy::Instance() {
    if (!s_instance) {
        s_instance.reset(new KVTapjoy());
        instance = s_instance.get();
        // The instance is subscribed once, when it is made; the destructor undoes it, so no SDK
        // event reaches a destroyed object.
        s_instance->Subscribe();
    }
    return *s_instance;
}

KVTapjoy::KVTapjoy() = default;

KVTapjoy::~KVTapjoy() {
    Unsubscribe();
    if (instance == this) instance = nullptr;
}

void KVTapjoy::Log(std::string_view format, const std::vector<KVUtils::Diagnostics::FormatArg>& args) {
    // Logs only in debug builds. If the arguments cannot be formatted, the raw format text is
    // logged instead.
    if (!engine::Application::isDebugBuild()) return;
    Debug::Log("Tapjoy->" + Debug::Format(format, args).value_or(std::string(format)));
}

// ---- connection ----

std::string KVTapjoy::GetSDKKey(const std::string&, const std::string&) const {
    // Both platform keys passed in are ignored; the key comes from the environment or the settings
    // file.
    return ReadSdkKeySetting();
}

void KVTapjoy::Initialize(const std::string& androidKey, const std::string& iOSKey) {
    const std::string key = GetSDKKey(androidKey, iOSKey);
    if (key.empty()) {
        Log("Not Initialized, SDK key is null or empty");
        return;
    }
    Log("Initializing the offer wall SDK");
    // The host object is made once and kept, so calling Initialize again only connects again.
    if (!m_host) {
        auto* go = engine::GameObject::Create("TapjoyUnity");
        engine::Object::DontDestroyOnLoad(go);
        m_host = go->AddComponent<services::OfferWallHost>();
    }
    Sdk::Connect(key);
}

// Waits, then connects without passing a key. Another failure event starts this routine anew, so
// attempts go on at this interval until one succeeds.
engine::Routine KVTapjoy::Reconnect() {
    co_await engine::WaitForSeconds(RECONNECT_DELAY);
    Sdk::Connect();
}

// ---- placements ----

KVTapjoy::Placement KVTapjoy::GetPlacement(const std::string& name) {
    // The reference points into the map, so the assignment below fills the new entry. The same
    // name then gives the same placement, which ShowOfferwall relies on when it compares
    // placements.
    auto& p = placements[name];
    if (!p) p = Sdk::CreatePlacement(name);
    return p;
}

bool KVTapjoy::IsOfferwallAvailable(const std::string& name) {
    return GetPlacement(name)->IsContentAvailable();
}

void KVTapjoy::Preloadofferwall(const std::string& name) {
    auto p = GetPlacement(name);
    if (!p->IsContentAvailable()) p->RequestContent();
}

void KVTapjoy::ShowOfferwall(const std::string& name, std::function<void(bool)> callback) {
    auto p = GetPlacement(name);
    const bool available = p->IsContentAvailable();
    Log("ShowOfferwall invoked, placement:{0}, IsContentAvail:{1}", {name, available});
    if (available) {
        p->ShowContent();
        return;
    }
    // The callback is stored before the request, so even an immediate answer finds it. Each
    // placement has at most one waiting callback: asking again for the same one replaces it.
    if (callback) {
        auto it = std::find_if(ongoingRequestCache.begin(), ongoingRequestCache.end(),
                               [&](const auto& e) { return e.first == p; });
        if (it != ongoingRequestCache.end())
            it->second = std::move(callback);
        else
            ongoingRequestCache.emplace_back(p, std::move(callback));
    }
    p->RequestContent();
}

void KVTapjoy::ResolvePending(const Placement& placement, bool success) {
    // Matches by name, so it works even if the event hands over a different object for the same
    // placement.
    auto it = std::find_if(ongoingRequestCache.begin(), ongoingRequestCache.end(),
                           [&](const auto& e) { return e.first->GetName() == placement->GetName(); });
    if (it == ongoingRequestCache.end()) return;
    // The entry is moved out and erased before the call, because the callback may call
    // ShowOfferwall again and change the list.
    auto cb = std::move(it->second);
    ongoingRequestCache.erase(it);
    if (cb) cb(success);
}

// ---- the balance ----

void KVTapjoy::GetPendingReward() {
    Log("GetPendingReward, isPendingCurrencyRequestInProgress:{0}", {isPendingCurrencyRequestInProgress});
    if (isPendingCurrencyRequestInProgress) return;
    // Set before the request, so resuming the app and dismissing content close together lead to
    // one balance check, not two payments.
    isPendingCurrencyRequestInProgress = true;
    Log("GetPendingReward Invoked");
    Sdk::GetCurrencyBalance();
}

void KVTapjoy::OnGetCurrencyBalanceResponse(std::string currencyName, int balance) {
    Log("OnGetCurrencyBalanceResponse, currencyName:{0}, balance:{1}", {currencyName, balance});
    // Nothing to pay, or nobody to pay it to: the balance stays with the service for a later check.
    if (!OnRewardRequestCallback || balance <= 0) {
        // The cycle ends here without a spend, so the flag must be cleared or later checks would
        // be turned away.
        isPendingCurrencyRequestInProgress = false;
        return;
    }
    // Spent first, paid when the service confirms, so a refused spend never pays.
    m_spending = std::make_pair(currencyName, balance);
    Sdk::SpendCurrency(balance);
}

void KVTapjoy::OnGetCurrencyBalanceResponseFailure(std::string error) {
    Log("OnGetCurrencyBalanceResponseFailure, error:{0}", {error});
    isPendingCurrencyRequestInProgress = false;
}

void KVTapjoy::OnSpendCurrencyResponse(std::string currencyName, int balance) {
    Log("OnSpendCurrencyResponse, currencyName:{0}, balance:{1}", {currencyName, balance});
    // Cleared before paying, so the reward callback can start another check.
    isPendingCurrencyRequestInProgress = false;
    // Taking the value out leaves it empty, so a repeated confirmation pays nothing. The amount
    // paid is the one remembered before the spend, not the balance in this response: after
    // spending 50, the callback gets 50.
    auto spent = std::exchange(m_spending, std::nullopt);
    if (spent && OnRewardRequestCallback) OnRewardRequestCallback(spent->first, spent->second);
}

void KVTapjoy::OnSpendCurrencyResponseFailure(std::string error) {
    Log("OnSpendCurrencyResponseFailure, error:{0}", {error});
    // Forgets the amount, so a later confirmation cannot pay for a refused spend. The next check
    // asks for the balance afresh.
    m_spending.reset();
    isPendingCurrencyRequestInProgress = false;
}

bool KVTapjoy::IsEnabledFromGameVariable() {
    const std::string text =
        TextHelpers::ToLower(PluginsManager::GetVariableValue("TAPJOY_ENABLE").value_or(""));
    // Anything but true or false (in any case) counts as off.
    const bool value = text == "true";
    Debug::Log(std::string("Tapjoy Status From gameVariable: ") + (value ? "True" : "False"));
    return value;
}

void KVTapjoy::UpdateTapjoyPluginStatus() {
    // Keeps the answer of this moment; a changed variable takes effect here at the next call.
    isTapjoyEnable = IsEnabledFromGameVariable();
}

// ---- the SDK's events ----

void KVTapjoy::OnApplicationPaused(bool paused) {
    // Offers may be completed outside the app, so the balance is checked on return.
    if (!paused) GetPendingReward();
}
void KVTapjoy::OnConnectSuccess() {
    Log("OnConnectSuccess");
}
void KVTapjoy::OnConnectFailure() {
    Log("OnConnectFailure");
    // The retry needs the host to run on; without one, a failure is only logged.
    if (m_host) m_host->StartCoroutine(Reconnect());
}
void KVTapjoy::OnRequestSuccess(Placement placement) {
    Log("Tapjoy OnRequestSuccess, placement:{0}", {placement->GetName()});
    // Completes a ShowOfferwall that found nothing ready: the content is shown first, then the
    // waiting caller is told true.
    placement->ShowContent();
    ResolvePending(placement, true);
}
void KVTapjoy::OnRequestFailure(Placement placement, std::string error) {
    Log("OnRequestFailure, placement:{0}, error:{1}", {placement->GetName(), error});
    ResolvePending(placement, false);
}
void KVTapjoy::OnContentReady(Placement placement) {
    Log("OnContentReady, placement:{0}, IsContentReady:{1}",
        {placement->GetName(), placement->IsContentReady()});
}
void KVTapjoy::OnContentShow(Placement) {
    Log("OnContentShow");
}
void KVTapjoy::OnContentDismiss(Placement placement) {
    Log("OnContentDismiss, placement:{0}", {placement->GetName()});
    // Closing the wall is the other moment when a new balance is likely, so it is checked here
    // too.
    GetPendingReward();
}
void KVTapjoy::OnClick(Placement placement) {
    Log("OnClick, placement:{0}", {placement->GetName()});
}
void KVTapjoy::OnPurchaseRequest(Placement placement,
                                 std::shared_ptr<services::OfferWallActionRequest> request,
                                 std::string productId) {
    Log("OnPurchaseRequest, placement:{0}, productId:{1}", {placement->GetName(), productId});
    // Only acknowledges the request; nothing is bought or granted here.
    request->Completed();
}
void KVTapjoy::OnRewardRequest(Placement placement, std::shared_ptr<services::OfferWallActionRequest> request,
                               std::string itemId, int quantity) {
    Log("OnRewardRequest, placement:{0}, productId:{1}, quantity:{2}",
        {placement->GetName(), itemId, quantity});
    // Acknowledged without paying: item and quantity are just logged, since rewards are paid
    // through the balance path.
    request->Completed();
}
void KVTapjoy::OnAwardCurrencyResponse(std::string currencyName, int balance) {
    Log("OnAwardCurrencyResponse, currencyName:{0}, balance:{1}", {currencyName, balance});
}
void KVTapjoy::OnAwardCurrencyResponseFailure(std::string error) {
    Log("OnAwardCurrencyResponseFailure, error:{0}", {error});
}
// Logs only. Paying here as well would reward the same earnings twice, once now and once after the
// spend.
void KVTapjoy::OnEarnedCurrency(std::string currencyName, int amount) {
    Log("OnEarnedCurrency, currencyName:{0}, amount:{1}", {currencyName, amount});
}
void KVTapjoy::OnVideoStart(Placement placement) {
    Log("OnVideoStart, placement:{0}", {placement->GetName()});
}
void KVTapjoy::OnVideoError(Placement placement, std::string message) {
    Log("OnVideoError, placement:{0}, message:{1}", {placement->GetName(), message});
}
void KVTapjoy::OnVideoComplete(Placement placement) {
    Log("OnVideoComplete, placement:{0}", {placement->GetName()});
}

// clang-format off
#define KV_TJ_EVENTS(X) \
    X(OnConnectSuccess) \
    X(OnConnectFailure) \
    X(OnRequestSuccess) \
    X(OnRequestFailure) \
    X(OnContentReady) \
    X(OnContentShow) \
    X(OnContentDismiss) \
    X(OnClick) \
    X(OnPurchaseRequest) \
    X(OnRewardRequest) \
    X(OnAwardCurrencyResponse) \
    X(OnAwardCurrencyResponseFailure) \
    X(OnGetCurrencyBalanceResponse) \
    X(OnGetCurrencyBalanceResponseFailure) \
    X(OnSpendCurrencyResponse) \
    X(OnSpendCurrencyResponseFailure) \
    X(OnEarnedCurrency) \
    X(OnVideoStart) \
    X(OnVideoError) \
    X(OnVideoComplete)
// clang-format on

void KVTapjoy::Subscribe() {
    // The pause event belongs to PluginsManager and is handled apart. For the SDK's events one
    // name serves as both event and handler, so an entry in KV_TJ_EVENTS needs a method of the
    // same name and is covered by Unsubscribe too.
    PluginsManager::OnApplicationPaused.Subscribe(this, &KVTapjoy::OnApplicationPaused);
#define KV_SUB(e) Sdk::e.Subscribe(this, &KVTapjoy::e);
    KV_TJ_EVENTS(KV_SUB)
#undef KV_SUB
}

void KVTapjoy::Unsubscribe() {
    PluginsManager::OnApplicationPaused.Unsubscribe(this, &KVTapjoy::OnApplicationPaused);
#define KV_UNSUB(e) Sdk::e.Unsubscribe(this, &KVTapjoy::e);
    KV_TJ_EVENTS(KV_UNSUB)
#undef KV_UNSUB
}

void KVTapjoy::ResetForTests() {
    // Destroying the instance unsubscribes it first. The fields below are static and outlive it,
    // so they are cleared by hand; callbacks still waiting are dropped without an answer.
    s_instance.reset();
    instance = nullptr;
    ongoingRequestCache.clear();
    OnRewardRequestCallback = nullptr;
    isPendingCurrencyRequestInProgress = false;
    isTapjoyEnable = false;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetKVTapjoyWithWorld(engine::World::Phase::Reset,
                                                [] { KVTapjoy::ResetForTests(); });
}  // namespace
