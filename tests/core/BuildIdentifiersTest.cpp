/*
 * Checks three process-wide sources of identity: an accessor that hands out one shared container
 * until it is cleaned, a singleton with its default mode and game version, and a secret taken from
 * an environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/state/GameIdentifiers.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/PluginKeyMaster.h"

TEST(BuildIdentifiersTest, GlobalAccessorKeepsOneContainerUntilCleaned) {
    auto first = Global::GlobalAccessor::Self();
    EXPECT_EQ(Global::GlobalAccessor::Self(), first);
    Global::GlobalAccessor::Clean();
    auto second = Global::GlobalAccessor::Self();
    EXPECT_NE(second, first);
}

TEST(BuildIdentifiersTest, PluginKeyMasterIsOneObjectOnlineByDefault) {
    EXPECT_EQ(&PluginKeyMaster::Instance(), &PluginKeyMaster::Instance());
    EXPECT_TRUE(PluginKeyMaster::Instance().OnlineMode);
    EXPECT_EQ(PluginKeyMaster::Instance().CurrentGameVersion, "1.3.01");
}

TEST(BuildIdentifiersTest, BackendSecretComesFromTheBuildSetting) {
    ::setenv(GameIdentifiers::kSecretKeySetting, "0123456789abcdef0123456789abcdef", 1);
    EXPECT_EQ(GameIdentifiers::KS_GameSecretKey(), "0123456789abcdef0123456789abcdef");
    ::unsetenv(GameIdentifiers::kSecretKeySetting);
    // An unset variable gives empty text instead of an error. The two calls differ within one
    // process, so the value has to be looked up anew and not cached.
    EXPECT_EQ(GameIdentifiers::KS_GameSecretKey(), "");
}
