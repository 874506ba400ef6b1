#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

// The trial level lends the heavy gunship and counts any four enemy kills: three tanks under the first view
// and a helicopter beyond its edge. The road's fight, handed the level by the script, turns toward what is
// left once the tanks fall and wins within the fight's bound, at seeds whose helicopter stays out of view.
TEST(LevelFightRun, TheRoadsFightFindsTheTrialsLastKillBeyondTheView) {
    testsupport::TempDir dir("levelfight");
    for (const std::string seed : {"2", "14", "26"}) {
        SCOPED_TRACE("seed " + seed);
        const auto run =
            apptest::RunGame({"--data-dir", (dir.path() / ("data" + seed)).string(), "--scene",
                              "T2_C1_TBB_HA", "--seed", seed, "--at", "0.5=fight", "--seconds", "200"},
                             {}, (dir.path() / ("out" + seed + ".txt")).string());
        ASSERT_TRUE(run.Succeeded()) << run.output;
        const auto lines = run.Lines();
        const int armed =
            apptest::FindLine(lines, "HovrenAssemblyScript: assembled veh_high2, class HIGHALTITUDE");
        EXPECT_GE(armed, 0) << "the trial flies the aircraft it lends\n" << run.output;
        int at = armed;
        for (const std::string part :
             {"kill: 'T72_", "kill: 'T72_", "kill: 'T72_", "kill: 'Heli_1' by 'PlayerWeapon_",
              "objective 0: 04 of 04", "mission ended: Completed", "autopilot: step 1 'fight' reached"}) {
            const int found = apptest::FindLine(lines, part, at + 1);
            ASSERT_GT(found, at) << "missing after line " << at << ": " << part << "\n" << run.output;
            at = found;
        }
    }
}

}  // namespace
