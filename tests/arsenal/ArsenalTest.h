#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/EngineTest.h"
#include "support/PricingSetUp.h"

namespace arsenaltest {

/// A fresh engine and preferences store, and pricing data the case sets by item key.
class ArsenalTest : public testsupport::EngineTest {
protected:
    using PricingItem = KVPlugins::Pricing::PricingItem;

    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
    }
    /// Makes the current pricing client live with one entry per key (default cohort).
    static void SetPricing(const std::map<std::string, std::shared_ptr<PricingItem>>& entries) {
        testsupport::SetPricing(entries);
    }
    /// An entry with prices (a JSON object text) and extras.
    static std::shared_ptr<PricingItem> Item(const std::string& currencies, const std::string& extra1 = "",
                                             const std::string& extra2 = "") {
        auto item = std::make_shared<PricingItem>();
        item->currencies = currencies;
        std::map<std::string, std::optional<std::string>> extras;
        if (!extra1.empty()) extras["Extra_1"] = extra1;
        if (!extra2.empty()) extras["Extra_2"] = extra2;
        item->extrasDict = extras;
        return item;
    }
};

}  // namespace arsenaltest
