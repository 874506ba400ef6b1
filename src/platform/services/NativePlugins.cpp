/*
 * Keeps an in-memory list of plug-in calls, each with its entry name and text arguments, for later
 * inspection. The entry methods go through `Record`, which appends under the library's mutex, and
 * `Calls` hands back copies taken under the same mutex. Starting the analytics and sending an
 * event also print a line to the engine log, after that lock is released.
 */
#include "services/NativePlugins.h"

#include <mutex>

#include "engine/Debug.h"
#include "engine/core/World.h"

namespace services {
namespace {

struct Library {
    std::mutex mutex;
    std::vector<NativePlugins::Call> calls;
};

Library& L() {
    static Library l;
    // Registered once, on the first use of the list, so a world reset also empties the recorded
    // calls. The hook is built after `l` and therefore destroyed before it.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { NativePlugins::Reset(); });
    return l;
}

void Record(std::string entry, std::vector<std::string> args) {
    auto& l = L();
    std::lock_guard lock(l.mutex);
    l.calls.push_back({std::move(entry), std::move(args)});
}

}  // namespace

void NativePlugins::InitializePluginsManagerWithBlockedDevices(const std::string& config,
                                                               const std::string& blockedDevices) {
    Record("_InitializePluginsManagerWithBlockedDevices", {config, blockedDevices});
}
void NativePlugins::SetDebugFlag(bool on) {
    Record("_SetDebugFlag", {on ? "true" : "false"});
}
void NativePlugins::SetKSUserId(const std::string& id) {
    Record("_SetKSUserId", {id});
}
void NativePlugins::SetCustomHeadersForKVA(const std::string& headersJson) {
    Record("_SetCustomHeadersForKVA", {headersJson});
}
void NativePlugins::InitializeKVA(const std::string& gameId, const std::string& checkUrl,
                                  const std::string& sendUrl, const std::string& config) {
    Record("_InitializeKVA", {gameId, checkUrl, sendUrl, config});
    engine::Debug::Log("analytics: started for game '" + gameId + "'");
}
void NativePlugins::SendEvent(const std::string& name, const std::string& subEvent,
                              const std::string& currencyName, const std::string& currencyValue,
                              const std::string& accountBalance) {
    Record("_SendEvent", {name, subEvent, currencyName, currencyValue, accountBalance});
    std::string line = "analytics: " + name + " [" + subEvent + "]";
    // One non-empty value is enough to print all three. For example name "buy", sub-event "gems",
    // currency "USD" and value "5" with no balance give "analytics: buy [gems] USD 5 balance "
    // with nothing after the last word.
    if (!currencyName.empty() || !currencyValue.empty() || !accountBalance.empty())
        line += " " + currencyName + " " + currencyValue + " balance " + accountBalance;
    engine::Debug::Log(line);
}
void NativePlugins::OnPause() {
    Record("_OnPause", {});
}
void NativePlugins::OnResume() {
    Record("_OnResume", {});
}
void NativePlugins::OnApplicationQuit() {
    Record("_OnApplicationQuit", {});
}

std::vector<NativePlugins::Call> NativePlugins::Calls() {
    auto& l = L();
    std::lock_guard lock(l.mutex);
    return l.calls;
}

std::vector<NativePlugins::Call> NativePlugins::Calls(const std::string& entry) {
    std::vector<Call> out;
    // Filters a copy of the list, so the mutex is not held during the comparison and calls
    // recorded meanwhile are not seen.
    for (auto& c : Calls())
        if (c.entry == entry) out.push_back(c);
    return out;
}

void NativePlugins::Reset() {
    auto& l = L();
    std::lock_guard lock(l.mutex);
    l.calls.clear();
}

}  // namespace services
