/*
 * Checks that a resolution request takes effect at once, that the safe area covers the whole
 * screen until one is set explicitly, and that this state outlives a world reset but not a new
 * process run.
 */
#include <gtest/gtest.h>

#include "engine/core/ProcessRun.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"

using engine::Screen;

namespace {

TEST(Screen, ResolutionRequestsApplyAndTheSafeAreaFollowsTheSizeUntilSet) {
    engine::ProcessRun::Begin();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);

    Screen::SetResolution(1280, 720, false);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::resolutionRequests(), (std::vector<Screen::ResolutionRequest>{{1280, 720, false}}));
    EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1280, 720));

    // From here the rectangle is fixed: the following SetSize to 2000 by 1000 must not stretch it
    // to 0, 0, 2000, 1000.
    Screen::SetSafeArea(engine::Rect(44, 0, 1192, 720));
    Screen::SetSize(2000, 1000);
    EXPECT_EQ(Screen::safeArea(), engine::Rect(44, 0, 1192, 720));

    // A new world keeps the device's display; a new run of the process starts from its defaults.
    engine::World::Reset();
    EXPECT_EQ(Screen::width(), 2000);
    EXPECT_EQ(Screen::safeArea(), engine::Rect(44, 0, 1192, 720));
    engine::ProcessRun::Begin();
    EXPECT_TRUE(Screen::resolutionRequests().empty());
    EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1920, 1080));
}

}  // namespace
