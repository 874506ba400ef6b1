#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "plugins/PluginsTest.h"
#include "services/NativePlugins.h"

namespace storetest {

/// A game state for the economy: the core with a profile, a small catalogue, the timer service on a
/// frozen clock, and the analytics events sent.
class EconomyTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The analytics events of that name, each as its arguments (name, parameters, currency id, amount,
    /// balance).
    static std::vector<std::vector<std::string>> Events(const std::string& name);
    /// Parameter n of an event's ";"-joined parameter text.
    static std::string Param(const std::vector<std::string>& event, int n);
    /// The text of a shipped asset file, by its path under assets/; empty when it cannot be read.
    static std::string ReadAsset(const std::string& relative);
    /// A new timer service at the clock's now, with the saved countdowns loaded (as a new run makes it).
    void NewTimers();
    /// Advances the frozen clock and the timer service's clock, then ticks the timer service once.
    void Pass(std::chrono::seconds seconds);
    CurrencyHolder& Wallet() { return *gm->m_playerProfile->Wallet(); }

    GlobalManager* gm = nullptr;
    WarehouseData warehouse;
};

}  // namespace storetest
