#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"

TEST(Debug, SinkReceivesLinesWithTheirType) {
    std::vector<std::pair<engine::LogType, std::string>> lines;
    auto old = engine::Debug::SetSink(
        [&](engine::LogType t, std::string_view m) { lines.emplace_back(t, std::string(m)); });
    engine::Debug::Log("a");
    engine::Debug::LogError("b");
    engine::Debug::SetSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].first, engine::LogType::Error);
    EXPECT_EQ(lines[1].second, "b");
}
