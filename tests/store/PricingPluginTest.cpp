/*
 * Checks how the pricing facade decides between its old and new client, and that the decision then
 * holds until the game restarts. Each case writes the two addresses and the game variable first
 * and asks afterwards, as the first question fixes the answer.
 */
#include "StoreTest.h"
#include "plugins/PluginsManager.h"
#include "plugins/services/ProjectManager.h"
#include "store/pricing/PricingPlugin.h"

using KVPlugins::Pricing::PricingPlugin;

namespace {

class PricingPluginTest : public storetest::StoreTest {};

// With one address empty the variable is not read: no legacy address gives the new client, no
// current address the old one. With both set, "TRUE" in either case selects the new client, while
// "yes" or an unset variable keeps the old.
TEST_F(PricingPluginTest, TheClientIsChosenOnceFromTheAddressesAndTheVariable) {
    struct Case {
        const char* legacy;
        const char* current;
        const char* variable;  // nullptr: not set
        bool old;
        bool variableRead;
    };
    const Case cases[] = {
        {"", "http://c/", "false", false, false},      {"http://l/", "http://c/", "TRUE", false, true},
        {"http://l/", "http://c/", "yes", true, true}, {"http://l/", "http://c/", nullptr, true, true},
        {"http://l/", "", "true", true, false},        {"", "", "true", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.legacy) + " " + c.current + " " + (c.variable ? c.variable : "(none)"));
        // Forgets the choice of the previous case, which would otherwise be returned again.
        RestartGame();
        WriteConfig(c.legacy, c.current, "");
        std::map<std::string, std::string> vars;
        if (c.variable) vars[PricingPlugin::USE_NEW_PLUGIN_VARIABLE] = c.variable;
        PluginsManager::SetGameVariables(vars);
        // The log grows over the cases, so the difference in count is compared.
        const int read = CountLogged("ShouldUseOldPlugin->>KV_SHOULD_USE_NEW_PRICING_PLUGIN = ");
        EXPECT_EQ(PricingPlugin::Instance().ShouldUseOldPlugin(), c.old);
        EXPECT_EQ(CountLogged("ShouldUseOldPlugin->>KV_SHOULD_USE_NEW_PRICING_PLUGIN = ") - read,
                  c.variableRead);
        // Fixed for the run: a later change of the variable is not looked at.
        PluginsManager::SetGameVariables({{PricingPlugin::USE_NEW_PLUGIN_VARIABLE, c.old ? "true" : "no"}});
        EXPECT_EQ(PricingPlugin::Instance().ShouldUseOldPlugin(), c.old);
    }
    EXPECT_TRUE(Logged("PricingPlugin->>ShouldUseOldPlugin->>KV_SHOULD_USE_NEW_PRICING_PLUGIN = Null"));
    EXPECT_TRUE(Logged("PricingPlugin->>ShouldUseOldPlugin->>Result: True"));
}

}  // namespace
