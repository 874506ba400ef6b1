/*
 * Tests the binary player store, the JSON store at a path of its own, and the cloud store when
 * none is set up. The checks cover conversion between kinds of value, the moment a change reaches
 * the disk, and what survives a restart or a killed writer. Several tests look at the store file
 * itself or restart the game, so that values held in memory cannot hide a missing write. Forked
 * children stand for other running games.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PluginsTest.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/KVPref.h"
#include "plugins/services/PluginsCloudPref.h"

using namespace KVPlugins;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public pluginstest::PluginsTest {
protected:
    std::string prefFile() const { return pluginsDir() + "/KVPlayerPref.bin"; }
};

TEST_F(PreferenceStoreTest, FirstStartWritesAnEmptyStore) {
    KVPlayerPref::CreateInstance();
    EXPECT_TRUE(Logged("No Data found for KVPlayerPrefData"));
    // Reads the file directly, because asking the class would only show what it holds in memory.
    auto graph = Utilities::Util::ReadObjectFromStorage(prefFile());
    ASSERT_TRUE(graph);
    ASSERT_TRUE(graph->get<KVStorageValue::Dict>());
    EXPECT_TRUE(graph->get<KVStorageValue::Dict>()->empty());
}

TEST_F(PreferenceStoreTest, GettersConvertAsThePlatformDoes) {
    KVPlayerPref::SetInt("i", 5);
    KVPlayerPref::SetString("twelve", "12");
    KVPlayerPref::SetString("abc", "abc");
    KVPlayerPref::SetFloat("f", 2.5f);
    KVPlayerPref::SetFloat("g", 3.5f);
    // Two to the power of 40 does not fit in 32 bits, so a long cut down to an int would show up
    // below.
    KVPlayerPref::SetLong("l", 1LL << 40);
    KVPlayerPref::SetBool("b", true);

    // An int is not widened to a long: the getter logs an exception and returns the default 7, not
    // the stored 5.
    EXPECT_EQ(KVPlayerPref::GetLong("i", 7), 7);
    EXPECT_EQ(CountLogged("Exception:"), 1);
    EXPECT_EQ(KVPlayerPref::GetString("i"), "5");
    EXPECT_TRUE(KVPlayerPref::GetBool("i"));
    EXPECT_EQ(KVPlayerPref::GetInt("twelve"), 12);
    // This text is no number, so it logs the second exception and gives the default. The "12"
    // above was parsed without one.
    EXPECT_EQ(KVPlayerPref::GetInt("abc", 0), 0);
    EXPECT_EQ(CountLogged("Exception:"), 2);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Cutting off would give 3 for
    // the second, and rounding up would give 3 for the first.
    EXPECT_EQ(KVPlayerPref::GetInt("f"), 2);
    EXPECT_EQ(KVPlayerPref::GetInt("g"), 4);
    EXPECT_EQ(KVPlayerPref::GetFloat("f"), 2.5f);
    EXPECT_EQ(KVPlayerPref::GetString("b"), "True");
    EXPECT_EQ(KVPlayerPref::GetLong("l"), 1LL << 40);

    // Each value keeps its kind across a restart.
    RestartGame();
    EXPECT_FALSE(KVPlayerPref::HasKey("l"));  // not loaded yet, and HasKey does not load
    // This getter loads the store, which is why HasKey finds the key afterwards.
    EXPECT_EQ(KVPlayerPref::GetLong("l"), 1LL << 40);
    EXPECT_EQ(KVPlayerPref::GetFloat("f"), 2.5f);
    EXPECT_TRUE(KVPlayerPref::HasKey("l"));
}

TEST_F(PreferenceStoreTest, EmptyKeysNullValuesAndDeletes) {
    KVPlayerPref::SetString("", "v");
    EXPECT_TRUE(Logged("Key or Value is null, key: , Value: v"));
    // A missing value still makes the key exist, but reading it gives the caller's default.
    KVPlayerPref::SetString("none", std::nullopt);
    EXPECT_TRUE(KVPlayerPref::HasKey("none"));
    EXPECT_EQ(KVPlayerPref::GetString("none", "dflt"), "dflt");
    // With the file gone, its return shows that a delete writes the store even when the key was
    // not there.
    fs::remove(prefFile());
    KVPlayerPref::DeleteKey("absent");
    EXPECT_TRUE(fs::exists(prefFile()));
    EXPECT_TRUE(Logged("Delete Key from KVPlayerPref: absent"));
    Utilities::Util::putIntInPref("short", 3);
    EXPECT_EQ(KVPlayerPref::GetInt("short"), 3);
}

// A writer killed mid-way leaves the previous whole store, never a torn one. The writer is a child whose
// file-size limit is far below the new store's size, so the system kills it inside the write.
TEST_F(PreferenceStoreTest, KilledWriterLeavesAWholeFile) {
    KVPlayerPref::SetString("big", std::string(200000, 'x'));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0}, small{4096, 4096};
        // The signal expected here normally leaves a core dump; a limit of zero prevents that.
        setrlimit(RLIMIT_CORE, &noCore);
        // Set in the child only, so the parent's own writes are not limited.
        setrlimit(RLIMIT_FSIZE, &small);
        KVPlayerPref::SetString("big", std::string(300000, 'y'));
        // Reached only if the write survived, and the parent's signal check then fails. A plain
        // return would let the child run on as a second test runner and clean up the parent's
        // folder.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    auto graph = Utilities::Util::ReadObjectFromStorage(prefFile());
    ASSERT_TRUE(graph);
    // Drops the values in memory, so the next read has to come from the file.
    RestartGame();
    EXPECT_EQ(KVPlayerPref::GetString("big"), std::string(200000, 'x'));
}

TEST_F(PreferenceStoreTest, OpeningTheFolderRemovesTemporariesOfWritersThatDied) {
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and could pass for a
    // running one.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const pid_t alive = fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        pause();
        _exit(0);
    }
    fs::create_directories(pluginsDir());
    // A temporary is named after the store file, then ".tmp", the writer's process id, an
    // underscore and a number. The junk name holds no process id and is removed as well, while the
    // one for Other.bin belongs to a different file and stays.
    const std::string stale = prefFile() + ".tmp" + std::to_string(dead) + "_3";
    const std::string garbled = prefFile() + ".tmpjunk";
    const std::string live = prefFile() + ".tmp" + std::to_string(alive) + "_0";
    const std::string other = pluginsDir() + "/Other.bin.tmp" + std::to_string(dead) + "_0";
    for (const auto& f : {stale, garbled, live, other}) std::ofstream(f) << "half";
    KVPlayerPref::CreateInstance();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(garbled));
    EXPECT_TRUE(fs::exists(live));  // another running game may still rename it into place
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(prefFile()));
    // The paused child would never end by itself. The checks above are not fatal, so this line is
    // reached even when they fail.
    kill(alive, SIGKILL);
    waitpid(alive, nullptr, 0);
}

TEST_F(PreferenceStoreTest, JsonStoreWritesAtOnceExceptWithoutSave) {
    const std::string path = dataDir() + "/cache/ImageDownloadedCache.json";
    {
        KVPref pref(path);
        EXPECT_TRUE(Logged("No Data found for Pref Path: " + path));
        EXPECT_FALSE(fs::exists(path));
        pref.SetString("a", "1");
        pref.SetString("b", "2");
        // Changes memory only. The file still has both keys, and the end of this scope does not
        // write either.
        pref.DeleteKeyWithoutSave("a");
    }
    KVPref again(path);
    EXPECT_TRUE(again.HasKey("a"));
    again.DeleteKey("a");
    // Each temporary store reads the file afresh, so these two lines check the disk and not the
    // object above.
    EXPECT_FALSE(KVPref(path).HasKey("a"));
    EXPECT_TRUE(KVPref(path).HasKey("b"));
}

TEST_F(PreferenceStoreTest, CloudPrefsWithoutAStoreKeepNothing) {
    PluginsCloudPref::SetStringInCloud("reward_1", "yes");
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("reward_1"), "");
    EXPECT_EQ(CountLogged("GetStringFromCloud()->>Cloud Data Pref is not initialized"), 2);
    PluginsCloudPref::DeleteAll();
    EXPECT_TRUE(Logged("Delete All Values from Cloud Pref data"));
}

}  // namespace
