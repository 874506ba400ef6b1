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

// A line from a huge echoed value is cut at the bound, on a whole character, and says what it left out; a
// line at the bound is whole.
TEST(Debug, ALineLongerThanTheBoundIsCutAndSaysHowMuchWasLeftOut) {
    std::vector<std::string> lines;
    auto old = engine::Debug::SetSink([&](engine::LogType, std::string_view m) { lines.emplace_back(m); });
    const std::size_t bound = engine::Debug::kMaxLineLength;
    engine::Debug::Log(std::string(bound, 'a'));
    engine::Debug::Log(std::string(10 * 1024 * 1024, 'b'));
    // A two-byte character across the bound is not split.
    engine::Debug::Log(std::string(bound - 1, 'c') + "\xC3\xA9" + "tail");
    engine::Debug::SetSink(old);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(bound, 'a'));
    EXPECT_EQ(lines[1],
              std::string(bound, 'b') + "... (" + std::to_string(10 * 1024 * 1024 - bound) + " more bytes)");
    EXPECT_EQ(lines[2], std::string(bound - 1, 'c') + "... (6 more bytes)");
}
