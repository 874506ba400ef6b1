/*
 * Checks that KVInternetConfigData::FromJson survives a number that does not fit a 32-bit integer:
 * the parse still succeeds, a single field reads as 0 and a list entry is dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugins/internet/KVInternetConfigData.h"

using KVPlugins::Internet::KVInternetConfigData;

TEST(KVInternetConfigDataTest, NumbersOutsideAnIntegerAreTreatedAsMissing) {
    struct Case {
        const char* json;
        std::int32_t timeout;
    };
    // The fraction is cut off, not rounded, so 1500.9 gives 1500. Both ends of the range still
    // pass, while 2147483648, one above the top, gives 0, as does a number in quotes.
    const Case cases[] = {
        {R"({"timeoutInMillis": 1500})", 1500},
        {R"({"timeoutInMillis": 1500.9})", 1500},
        {R"({"timeoutInMillis": 2147483647})", 2147483647},
        {R"({"timeoutInMillis": -2147483648})", -2147483647 - 1},
        {R"({"timeoutInMillis": 2147483648})", 0},
        {R"({"timeoutInMillis": 1e30})", 0},
        {R"({"timeoutInMillis": -1e30})", 0},
        {R"({"timeoutInMillis": 18446744073709551615})", 0},
        {R"({"timeoutInMillis": "1500"})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto data = KVInternetConfigData::FromJson(c.json);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->timeoutInMillis, c.timeout);
    }
    auto codes = KVInternetConfigData::FromJson(R"({"invalidHttpCodes": [404, 1e30, 99999999999, 500]})");
    ASSERT_TRUE(codes && codes->invalidHttpCodes);
    EXPECT_EQ(*codes->invalidHttpCodes, (std::set<std::int32_t>{404, 500}));
}
