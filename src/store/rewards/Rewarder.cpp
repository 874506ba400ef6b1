/*
 * Runs a screen's reward rules against counts kept in the preferences store. Operations that
 * change the rules load the counts, apply the change to the rules and save them again.
 * Availability checks reload the counts too, so a change must be saved before the poller or any
 * other check runs, or it is overwritten.
 */
#include "store/rewards/Rewarder.h"

#include "core/foundations/binding/BindableType.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "plugins/foundation/Debug.h"

IReward::List RewardFilter::Rules() const {
    IReward::List out;
    for (const auto& r : m_rules)
        if (r && r->isDeliverable()) out.push_back(r);
    return out;
}

ENGINE_COMPONENT(Rewarder) {
    type.Field("disabledForPaidUser", &Rewarder::disabledForPaidUser)
        .Field("RewardAvaliblity", &Rewarder::RewardAvaliblity)
        .Field("RewardDelivery", &Rewarder::RewardDelivery)
        .Method("TimelyUpdate", &Rewarder::TimelyUpdate)
        .Method("ClaimAvaliablity", &Rewarder::ClaimAvaliablity)
        .Method("Attempt", &Rewarder::Attempt)
        .Method("Claim", &Rewarder::Claim);
}

BINDABLE_TYPE(Rewarder) {
    type.Field("disabledForPaidUser", &Rewarder::disabledForPaidUser).Field("rewards", &Rewarder::rewards);
}

// A missing profile or missing player data counts as not paid, so the rewards stay available.
bool Rewarder::canShowAds() const {
    if (!disabledForPaidUser) return true;
    auto profile = CurrentProfile::Get();
    auto data = profile ? profile->PlayerData() : nullptr;
    return !(data && data->m_isPaidUser);
}

bool Rewarder::rewardsAvaliable() {
    LoadCounters();
    return canShowAds() && DeliverableCount() > 0;
}

int Rewarder::DeliverableCount() const {
    int n = 0;
    for (const auto& r : rewards)
        if (r && r->isDeliverable()) ++n;
    return n;
}

void Rewarder::Awake() {
    // The poller asks through rewardsAvaliable, so each check also reloads the stored counts.
    poller.p.Add<Rewarder*, bool>(
        this, [](Rewarder* r) { return r->rewardsAvaliable(); }, {},
        [this](bool available) { RewardAvaliblity.Invoke(available); });
}

void Rewarder::OnEnable() {
    InitializeRewards();
    const bool available = rewardsAvaliable();
    KVUtils::Diagnostics::Debug::Log("Loaded : " + std::to_string(rewards.size()) +
                                     ", rewardsAvaliable= " + (available ? "True" : "False"));
    RewardAvaliblity.Invoke(available);
}

void Rewarder::InitializeRewards() {
    LoadCounters();
    for (const auto& r : rewards)
        if (r && !r->isInitialized()) {
            // One call covers the whole list, so the loop stops after the first uninitialised
            // rule.
            rewards.front()->Initialize(rewards);
            // Without this save the next load would bring back the old counters and undo the new
            // targets.
            SaveCounters();
            return;
        }
}

void Rewarder::TimelyUpdate(double seconds) {
    InitializeRewards();
    for (const auto& r : rewards)
        if (r) r->CheckForReset(seconds);
    // Has to come before Poll, whose check reloads the counters and would discard the time just
    // added.
    SaveCounters();
    poller.p.Poll();
    log = std::string("rewardsAvaliable = ") + (rewardsAvaliable() ? "True" : "False") +
          ", deliverableCount = " + std::to_string(DeliverableCount());
}

void Rewarder::ClaimAvaliablity() {
    // The filter copies the shared pointers, not the rules, so it keeps them alive and sees their
    // later changes.
    if (rewardsAvaliable()) RewardDelivery.Invoke(RewardFilter(rewards));
}

void Rewarder::Attempt(const std::string& parameter) {
    LoadCounters();
    // Looping over a copy keeps the iteration valid and the rules alive if the member list is
    // replaced meanwhile.
    const auto rules = rewards;
    for (const auto& r : rules)
        if (r) r->Attempt(parameter);
    SaveCounters();
    // The screen hides its offer at once when this attempt used up the limit.
    poller.p.Poll();
}

void Rewarder::Claim(bool cancel) {
    LoadCounters();
    const auto rules = rewards;
    for (const auto& r : rules)
        if (r) r->Claim(cancel);
    SaveCounters();
    // A claim that ends a round (a PvP group) starts the next one now, so the screen drops the claimed offer
    // at the claim and not at the next tick, when another popup may have opened over it.
    InitializeRewards();
    poller.p.Poll();
}

// The first rule's type names the whole list, for example "Rewarder.Counters.GoldReward", so
// rewarders whose lists start with the same type share their counts. An empty key turns loading
// and saving off.
std::string Rewarder::CountersKey() const {
    return rewards.empty() || !rewards.front() ? std::string()
                                               : kCountersKeyPrefix + rewards.front()->TypeName();
}

void Rewarder::LoadCounters() {
    const std::string key = CountersKey();
    if (key.empty() || !engine::PlayerPrefs::HasKey(key)) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so takes the branch below.
    const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString(key), nullptr, false);
    if (!saved.is_array()) {
        KVUtils::Diagnostics::Debug::Log("Rewarder: unreadable counters under " + key + "; starting from 0");
        return;
    }
    // Rule i takes the counts saved for rule i; rules the document added since start from zero.
    for (std::size_t i = 0; i < rewards.size() && i < saved.size(); ++i)
        if (rewards[i] && saved[i].is_object()) rewards[i]->SetCounters(saved[i]);
}

void Rewarder::SaveCounters() const {
    const std::string key = CountersKey();
    if (key.empty()) return;
    nlohmann::json all = nlohmann::json::array();
    // A null rule still takes a place as an empty object, because loading matches counts to rules
    // by position.
    for (const auto& r : rewards) all.push_back(r ? r->Counters() : nlohmann::json::object());
    engine::PlayerPrefs::SetString(key, all.dump());
}
