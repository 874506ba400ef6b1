/*
 * Simulates an offer-wall service whose answers arrive later than the calls that cause them. Each
 * call changes the shared `Service` state under its mutex and queues a closure in `pending`;
 * `DeliverEvents` then takes the queue and raises the events. Content moves from requested to
 * `available`, then to `shown`, and leaves on `Dismiss`. The staging setters only change what
 * later calls will find, and queue nothing themselves.
 */
#include "services/OfferWall.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/TypeInfo.h"
#include "services/SdkState.h"

ENGINE_COMPONENT(services::OfferWallHost) {}

namespace services {
namespace {

struct Service {
    std::recursive_mutex mutex;
    std::vector<std::string> calls;
    // Answers in the order they were queued; they are run only by `DeliverEvents`, and `Reset`
    // drops those still waiting.
    std::vector<std::function<void()>> pending;
    std::string key;
    bool connected = false;
    int failConnects = 0;
    // Holds the exceptions only: a placement that is not named here fills.
    std::set<std::string> noFill;
    std::set<std::string> available;  // content loaded and not yet shown
    int balance = 0;
    bool balanceFails = false;
    bool spendFails = false;
    // Keyed by placement name, so showing the same placement again replaces the earlier handle.
    std::map<std::string, OfferWallPlacementPtr> shown;
};

constexpr detail::SdkState<Service, &OfferWall::Reset> OfferWallLocked{};

void Connecting(Service& s) {
    // Each failed connect uses up one staged failure: after `FailNextConnects(2)` two connects
    // raise the failure event and the third succeeds.
    if (s.failConnects > 0) {
        --s.failConnects;
        s.pending.push_back([] { OfferWall::OnConnectFailure.Raise(); });
        return;
    }
    s.connected = true;
    s.pending.push_back([] { OfferWall::OnConnectSuccess.Raise(); });
}

}  // namespace

void OfferWallPlacement::RequestContent() {
    // The closures run after this call returns, when this object may be gone, so they must hold a
    // shared handle and not `this`.
    auto self = OfferWall::CreatePlacement(m_name);  // events carry a handle of their own
    OfferWallLocked([&](Service& s) {
        s.calls.push_back("RequestContent:" + m_name);
        if (!s.connected || s.noFill.count(m_name)) {
            // A missing connection takes precedence: an unconnected request for a placement staged
            // without fill still reports "Not connected".
            const std::string why = s.connected ? "No fill" : "Not connected";
            s.pending.push_back([self, why] { OfferWall::OnRequestFailure.Raise(self, why); });
            return;
        }
        s.available.insert(m_name);
        // Queue order is delivery order, so listeners hear of the successful request before the
        // content is announced as ready.
        s.pending.push_back([self] { OfferWall::OnRequestSuccess.Raise(self); });
        s.pending.push_back([self] { OfferWall::OnContentReady.Raise(self); });
    });
}

bool OfferWallPlacement::IsContentAvailable() const {
    return OfferWallLocked([&](Service& s) { return s.available.count(m_name) > 0; });
}

bool OfferWallPlacement::IsContentReady() const {
    return IsContentAvailable();
}

void OfferWallPlacement::ShowContent() {
    auto self = OfferWall::CreatePlacement(m_name);
    OfferWallLocked([&](Service& s) {
        s.calls.push_back("ShowContent:" + m_name);
        // Erasing both tests for content and consumes it, so one load serves one show. Without
        // loaded content the call is recorded but no event follows; a second show needs a new
        // `RequestContent`.
        if (!s.available.erase(m_name)) return;
        s.shown[m_name] = self;
        s.pending.push_back([self] { OfferWall::OnContentShow.Raise(self); });
    });
}

void OfferWall::Connect(const std::string& sdkKey) {
    OfferWallLocked([&](Service& s) {
        s.calls.push_back("Connect");
        s.key = sdkKey;
        Connecting(s);
    });
}
void OfferWall::Connect() {
    OfferWallLocked([](Service& s) {
        s.calls.push_back("Reconnect");
        Connecting(s);
    });
}
bool OfferWall::IsConnected() {
    return OfferWallLocked([](Service& s) { return s.connected; });
}
OfferWallPlacementPtr OfferWall::CreatePlacement(const std::string& name) {
    return std::make_shared<OfferWallPlacement>(name);
}
void OfferWall::GetCurrencyBalance() {
    OfferWallLocked([](Service& s) {
        s.calls.emplace_back("GetCurrencyBalance");
        if (s.balanceFails || !s.connected) {
            s.pending.push_back(
                [] { OfferWall::OnGetCurrencyBalanceResponseFailure.Raise("Balance unavailable"); });
            return;
        }
        // Captured by value, so the event reports the balance at the time of the call even if it
        // changes before delivery.
        const int balance = s.balance;
        s.pending.push_back(
            [balance] { OfferWall::OnGetCurrencyBalanceResponse.Raise(CURRENCY_NAME, balance); });
    });
}
void OfferWall::SpendCurrency(int amount) {
    OfferWallLocked([&](Service& s) {
        s.calls.push_back("SpendCurrency:" + std::to_string(amount));
        // Spending the exact balance is allowed. From 100, a spend of 30 leaves and reports 70;
        // then 71 is refused with the balance untouched, while 70 would leave 0.
        if (s.spendFails || !s.connected || amount > s.balance) {
            s.pending.push_back([] { OfferWall::OnSpendCurrencyResponseFailure.Raise("Spend refused"); });
            return;
        }
        s.balance -= amount;
        const int balance = s.balance;
        s.pending.push_back([balance] { OfferWall::OnSpendCurrencyResponse.Raise(CURRENCY_NAME, balance); });
    });
}

void OfferWall::FailNextConnects(int count) {
    OfferWallLocked([&](Service& s) { s.failConnects = count; });
}
void OfferWall::SetContentFill(const std::string& placement, bool fill) {
    // The casts to void give both branches one type, since `erase` and `insert` return different
    // ones.
    OfferWallLocked(
        [&](Service& s) { fill ? (void)s.noFill.erase(placement) : (void)s.noFill.insert(placement); });
}
void OfferWall::SetBalance(int balance) {
    OfferWallLocked([&](Service& s) { s.balance = balance; });
}
int OfferWall::Balance() {
    return OfferWallLocked([](Service& s) { return s.balance; });
}
void OfferWall::SetBalanceReadFails(bool fail) {
    OfferWallLocked([&](Service& s) { s.balanceFails = fail; });
}
void OfferWall::SetSpendFails(bool fail) {
    OfferWallLocked([&](Service& s) { s.spendFails = fail; });
}
void OfferWall::Dismiss(const std::string& placement) {
    OfferWallLocked([&](Service& s) {
        auto it = s.shown.find(placement);
        if (it == s.shown.end()) return;
        // The handle is copied out first, because erasing the entry destroys the one in the map.
        auto p = it->second;
        s.shown.erase(it);
        s.pending.push_back([p] { OfferWall::OnContentDismiss.Raise(p); });
    });
}

std::vector<std::string> OfferWall::Calls() {
    return OfferWallLocked([](Service& s) { return s.calls; });
}
int OfferWall::CountCalls(const std::string& prefix) {
    return OfferWallLocked([&](Service& s) { return detail::CountWithPrefix(s.calls, prefix); });
}
void OfferWall::Reset() {
    OfferWallLocked([](Service& s) {
        s.calls.clear();
        s.pending.clear();
        s.key.clear();
        s.connected = false;
        s.failConnects = 0;
        s.noFill.clear();
        s.available.clear();
        s.balance = 0;
        s.balanceFails = false;
        s.spendFails = false;
        s.shown.clear();
    });
}
void OfferWall::DeliverEvents() {
    // The queue is swapped out under the lock and run after it is released, so handlers may call
    // the service again. Whatever they queue goes into the fresh list and waits for the next
    // `DeliverEvents`, which keeps a handler that requests again from looping here.
    auto batch = OfferWallLocked([](Service& s) { return std::exchange(s.pending, {}); });
    for (auto& fn : batch) fn();
}

}  // namespace services
