/*
 * Checks what the start-up price step leaves for the rest of the game, once with the older client
 * online and once with the newer client offline. Each case prepares its answers or content, the
 * config and the variables first, then LoadPrices runs the coroutine until its finished flag is
 * set. The case then compares the pricing plug-in with the static list that the badges use.
 */
#include <filesystem>

#include "StoreTest.h"
#include "core/state/GlobalManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/services/CryptoUtil.h"
#include "store/pricing/ItemCollection.h"
#include "store/pricing/PricingPlugin.h"

using KVPlugins::Pricing::PricingPlugin;

namespace {

/// The application core's start-up step that waits for the prices, run against the loopback services.
class StartUpPricingTest : public storetest::StoreTest {
protected:
    void TearDown() override {
        // The list is static and would otherwise still be there when the next test starts.
        GlobalManager::ItemCollection.reset();
        StoreTest::TearDown();
    }
    /// Runs the step to its end on a fresh game state.
    GlobalManager* LoadPrices() {
        auto* gm = engine::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        host()->StartCoroutine(gm->LoadPriceOnline());
        // The flag marks the end of the step and not its success: in the offline case it is set
        // although there is no list.
        EXPECT_TRUE(FramesUntil([gm] { return gm->isPricingListModified; }, 4000));
        return gm;
    }
};

TEST_F(StartUpPricingTest, TheOlderClientsListReachesTheBadgesReorderedAfterTheRefresh) {
    server.Post("/v1/getVersion", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(*KVPlugins::CryptoUtil::EncryptData(R"({"Version":"2"})"), "text/plain");
    });
    server.Post("/v1/getItemData", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            *KVPlugins::CryptoUtil::EncryptData(
                R"({"Items":[{"ItemName":"pack","Currency":{"Currency1":"Cash","Currency2":"Coins"},)"
                R"("Price":{"Price1":5,"Price2":300}}]})"),
            "text/plain");
    });
    WriteConfig(Url("/v1/"), "", "");
    LoadPrices();
    ASSERT_TRUE(PricingPlugin::Instance().IsInitialized());
    EXPECT_EQ(PricingPlugin::Instance().GetItem("pack")->GetPrice("Coins"), 300);
    ASSERT_TRUE(GlobalManager::ItemCollection);
    // The service sent cash 5 and then coins 300, while the badge list has coins first, so its
    // prices read 300 and 5. The plug-in is asked by currency name, so the order does not matter
    // there.
    EXPECT_EQ(GlobalManager::ItemCollection->at("pack").Price1(), 300);
    EXPECT_EQ(GlobalManager::ItemCollection->at("pack").Price2(), 5);
}

TEST_F(StartUpPricingTest, OfflineTheCurrentClientServesTheShippedPricesAndTheBadgesGetNoList) {
    // The currencies value is JSON inside a JSON string, hence the escaped quotes.
    WriteContent(
        "Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt",
        R"({"items":{"veh_low1":{"0":{"currencies":"{\"grind\":0,\"premium\":0}","isOnSell":true}}}})");
    WriteConfig(DeadUrl("/v1/"), DeadUrl("/v2/"), "");
    // Chooses the newer client, so it must be set before the step runs.
    PluginsManager::SetGameVariables({{PricingPlugin::USE_NEW_PLUGIN_VARIABLE, "TRUE"}});
    LoadPrices();
    ASSERT_TRUE(PricingPlugin::Instance().IsInitialized());
    EXPECT_TRUE(PricingPlugin::Instance().GetItem("veh_low1")->IsOnSale());
    EXPECT_FALSE(GlobalManager::ItemCollection);
    // Serving the shipped prices must not leave a saved file behind as if they had been
    // downloaded.
    EXPECT_FALSE(std::filesystem::exists(pluginsDir() + "/items_data_v2.bin"));
}

}  // namespace
