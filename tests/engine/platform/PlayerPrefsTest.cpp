/*
 * Checks the saved preferences: values live in a memory cache, changes gather during a frame, and
 * EndFrame, Save, Close or opening another folder commits them to an SQLite file. The tests drive
 * the static PlayerPrefs interface and then inspect the file through separate SQLite connections,
 * so they see what was really committed. Tests about kills and missing write access fork child
 * processes and judge them by exit status or by the file they leave. The store is shared static
 * state, so the fixture closes it around each test and collects its error lines.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// What another connection sees in the file: committed rows only, as text.
std::map<std::string, std::string> CommittedRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // A missing file or table gives an empty map, the same as a store with no rows. Opening
    // read-only keeps this check from creating the file itself.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        }
        sqlite3_finalize(stmt);
    }
    // SQLite can hand out a handle even when opening fails, so the close stands outside the
    // condition; closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

// Returns SQLite's own verdict on the file: "ok" when it finds no damage, otherwise the first
// problem it lists, or "cannot open" when no answer could be had.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // One step is enough, since a sound database answers with a single row.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Builds the key for a number, so 0 becomes "k0" and 19 becomes "k19".
std::string FrameKey(int k) {
    std::string key = std::to_string(k);
    return key.insert(0, 1, 'k');  // not "k" + ...: GCC 12 warns falsely on that at -O2
}

// Gives each test an empty folder and a closed store, and gathers error lines in m_errors so that
// tests can check both their number and their wording. Opening the store is left to the test.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
        // Lines of other log types are dropped.
        m_oldSink = engine::Debug::SetSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error) m_errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // Close comes before the old sink returns, so whatever closing reports still lands in
        // m_errors and not in the test output.
        PlayerPrefs::Close();
        engine::Debug::SetSink(m_oldSink);
    }
    fs::path File() const { return m_dir.path() / PlayerPrefs::kFileName; }

    testsupport::TempDir m_dir{"prefs"};
    std::vector<std::string> m_errors;
    engine::Debug::Sink m_oldSink;
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeAcrossReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    PlayerPrefs::SetInt("i", -42);
    PlayerPrefs::SetFloat("f", 0.1f);
    // The length of 5 takes in a, a zero byte, b, a space and 0xC3. The value thus has a zero
    // inside and ends in an incomplete UTF-8 character, and both must survive being stored.
    PlayerPrefs::SetString("s", std::string("a\0b \xC3\xA9", 5));
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("retyped", 1);
    PlayerPrefs::SetString("retyped", "now text");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // Closing also empties the cache, so the reads after the reopen can come only from the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));

    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), std::string("a\0b \xC3\xA9", 5));
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A stored empty string is a value: it wins over the caller's default.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "dflt"), "");
    EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");

    // A key read as another type gives the caller's default, an int read as a float too.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(PlayerPrefsTest, WritesShowAtOnceAndReachTheFileAtEndFrame) {
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    // Another connection sees nothing yet, although the getter above already returns the new
    // value.
    EXPECT_TRUE(CommittedRows(File()).empty());
    PlayerPrefs::EndFrame();
    EXPECT_EQ(CommittedRows(File()), (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::SetInt("b", 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Both old rows are still in the file: the deletion and the new value wait for the end of the
    // frame together.
    EXPECT_EQ(CommittedRows(File()).size(), 2u);
    PlayerPrefs::EndFrame();
    EXPECT_EQ(CommittedRows(File()), (std::map<std::string, std::string>{{"b", "3"}}));

    // DeleteAll then a write in the same frame: only the later write survives.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("c", "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::EndFrame();
    EXPECT_EQ(CommittedRows(File()), (std::map<std::string, std::string>{{"c", "x"}}));
}

TEST_F(PlayerPrefsTest, WithoutOpenEverythingStaysInMemory) {
    // SetUp closed the store and nothing opened it, so this write has no file to go to.
    PlayerPrefs::SetInt("k", 5);
    PlayerPrefs::EndFrame();
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, OpeningAnotherFolderSavesAndClosesTheFirst) {
    testsupport::TempDir other("prefs-other");
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    PlayerPrefs::SetInt("first", 1);
    // No EndFrame came before this, so the change to the first folder is committed by the switch
    // itself.
    ASSERT_TRUE(PlayerPrefs::Open(other.str()));
    EXPECT_FALSE(PlayerPrefs::HasKey("first"));
    EXPECT_EQ(CommittedRows(File()), (std::map<std::string, std::string>{{"first", "1"}}));
    PlayerPrefs::SetInt("second", 2);
    PlayerPrefs::EndFrame();
    EXPECT_EQ(CommittedRows(other.path() / PlayerPrefs::kFileName).count("second"), 1u);
    EXPECT_EQ(CommittedRows(File()).count("second"), 0u);
}

// The child commits one frame, changes more without ending the next, and reports through the pipe.
// The parent kills it there, so the file must hold the first frame alone.
TEST_F(PlayerPrefsTest, AKilledProcessLosesOnlyItsRunningFrame) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(ready[0]);
        PlayerPrefs::Open(m_dir.str());
        PlayerPrefs::SetInt("kept", 1);
        PlayerPrefs::SetString("name", "pilot");
        PlayerPrefs::EndFrame();
        PlayerPrefs::SetInt("lost", 2);
        PlayerPrefs::SetInt("kept", 99);
        // The byte goes out after the uncommitted writes, so the parent's kill cannot come before
        // them.
        char c = 'k';
        (void)!write(ready[1], &c, 1);
        // The child must never return into the test framework; it waits here for the kill.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking for good.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Confirms that the signal ended the child, so no orderly exit had a chance to commit the
    // rest.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    // The 99 belonged to the unfinished frame, so the committed 1 is what remains.
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "pilot");
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(IntegrityCheck(File()), "ok");
}

// Exit statuses for a child that could not do its job. They lie above the 0 to 15 that the failure
// bits of the read-only test can form, so the two cannot be confused.
constexpr int kNoReaderUser = 100;
constexpr int kFolderOutOfReach = 101;

// Runs `body` in a child that cannot write what the test made read-only (as an unprivileged user when the
// tests run as root); returns the child's exit status (0: every check held).
int AsReader(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is changed first, because after giving up root the process would no longer be
        // allowed to change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kNoReaderUser);
        // _exit skips destructors and exit handlers, so the child does not remove the parent's
        // temporary folders or finish the test run a second time.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status; 200 stands for that case.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A fresh folder that the unprivileged reader can reach wherever the clone lies: the build tree may sit under
// a folder of mode 0700 that only its owner can pass, the system's temporary folder is open to all.
class ReaderFolder {
public:
    ReaderFolder() {
        // mkdtemp replaces the six X characters in this very buffer, so the string must be
        // writable and holds the real path afterwards. On failure m_path stays empty, which
        // WhyNoReader reports.
        std::string name = (fs::temp_directory_path() / "hovren-prefs-ro-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) return;
        m_path = name;
        // mkdtemp creates the folder with mode 0700, which would keep the unprivileged reader out.
        fs::permissions(m_path, fs::perms(0755));
    }
    ~ReaderFolder() {
        // The error code overload is used so that a failed removal does not throw out of a
        // destructor.
        std::error_code ec;
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // uses it.
    ReaderFolder(const ReaderFolder&) = delete;
    ReaderFolder& operator=(const ReaderFolder&) = delete;
    const fs::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }

    // Why the reader cannot be run here, or empty when it can: no test of the project fails for the machine.
    std::string WhyNoReader() const {
        if (m_path.empty()) return "no folder could be made under " + fs::temp_directory_path().string();
        const std::string dir = str();
        // Asks by trying: a child switches user as the real test will, then checks that it can
        // list and enter the folder. Its exit status picks the message.
        switch (AsReader([&] { return access(dir.c_str(), R_OK | X_OK) == 0 ? 0 : kFolderOutOfReach; })) {
            case 0:
                return "";
            case kNoReaderUser:
                return "the tests run as root and cannot change to an unprivileged user";
            case kFolderOutOfReach:
                return "an unprivileged user cannot reach " + dir;
            default:
                return "the reader's probe did not finish";
        }
    }

private:
    fs::path m_path;
};

// Changes the entries first and the folder last. The folder matters as much as the files, because
// without write permission on it SQLite cannot create its log beside the database. Mode 0555 keeps
// the folder passable, so the owner can change everything back later.
void SetReadOnly(const fs::path& dir, bool readOnly) {
    for (const auto& e : fs::directory_iterator(dir))
        fs::permissions(e.path(), readOnly ? fs::perms(0444) : fs::perms(0644));
    fs::permissions(dir, readOnly ? fs::perms(0555) : fs::perms(0755));
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeWrittenIsReadAndPlayedAndSaysOnceThatNothingIsSaved) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "left by a kill, its log still beside it" : "closed cleanly");
        ReaderFolder data;
        // A machine that cannot run the reader skips the test with the reason instead of failing
        // it.
        if (const std::string why = data.WhyNoReader(); !why.empty()) GTEST_SKIP() << why;
        // A separate process writes the store, so that one of the two rounds can end it by a kill
        // without taking the test down.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            PlayerPrefs::Open(data.str());
            PlayerPrefs::SetInt("xp", 42);
            PlayerPrefs::SetString("rank", "major");
            PlayerPrefs::EndFrame();
            if (killed) raise(SIGKILL);
            PlayerPrefs::Close();
            _exit(0);
        }
        ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
        // Confirms the starting point: a clean close leaves no "-wal" file, while a kill leaves it
        // with the committed rows perhaps still inside.
        ASSERT_EQ(fs::exists(data.path() / (std::string(PlayerPrefs::kFileName) + "-wal")), killed);
        SetReadOnly(data.path(), true);
        // Test checks made in the child would not reach the parent, so each failed step sets its
        // own bit in the exit status. A status of 6, for example, means that the stored values
        // were wrong (2) and that the new value was not kept in memory (4).
        const int status = AsReader([&] {
            m_errors.clear();
            int failed = 0;
            if (!PlayerPrefs::Open(data.str())) failed |= 1;
            if (PlayerPrefs::GetInt("xp") != 42 || PlayerPrefs::GetString("rank") != "major") failed |= 2;
            PlayerPrefs::SetInt("xp", 50);
            PlayerPrefs::EndFrame();
            if (PlayerPrefs::GetInt("xp") != 50) failed |= 4;  // played on in memory
            PlayerPrefs::SetInt("xp", 51);
            // Closing with a further unsaved change must not add a second error line, so the count
            // is checked after it.
            PlayerPrefs::Close();
            if (m_errors.size() != 1 || m_errors[0].find("progress will not be saved") == std::string::npos)
                failed |= 8;
            return failed;
        });
        EXPECT_EQ(status, 0);
        // Write access returns before the parent opens the store, and the folder can then be
        // emptied at the end of the round.
        SetReadOnly(data.path(), false);
        ASSERT_TRUE(PlayerPrefs::Open(data.str()));
        // Neither 50 nor 51 reached the file.
        EXPECT_EQ(PlayerPrefs::GetInt("xp"), 42);
        PlayerPrefs::Close();
        // A store that merely cannot be written must not be treated as damaged and moved aside.
        for (const auto& e : fs::directory_iterator(data.path()))
            EXPECT_EQ(e.path().string().find("corrupt"), std::string::npos) << e.path();
    }
}

TEST_F(PlayerPrefsTest, AFailedCommitReportsTheStoresReasonOnOneLineAndAtCloseThatTheChangesAreLost) {
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::EndFrame();
    {
        // A second connection plants a trigger that aborts updates of existing rows, so a later
        // commit fails with a known message. The message holds a line break to show that the
        // report joins it into one line.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER refuse BEFORE UPDATE ON prefs "
                               "BEGIN SELECT RAISE(ABORT, 'disk refused\nsecond line'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::EndFrame();
    PlayerPrefs::EndFrame();  // the retry fails too, and is not reported again
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("disk refused second line (will retry)"), std::string::npos) << m_errors[0];
    // Close makes the last attempt; when that fails too, the wording changes from a retry to a
    // loss.
    PlayerPrefs::Close();
    ASSERT_EQ(m_errors.size(), 2u);
    EXPECT_NE(m_errors[1].find("disk refused second line (the unsaved changes are lost)"), std::string::npos)
        << m_errors[1];
    // The committed value from before the trigger is untouched.
    EXPECT_EQ(CommittedRows(File())["a"], "1");
}

// Each frame writes its own number to 20 keys in one commit. If a kill could split a commit, some
// keys would hold one number and some another.
TEST_F(PlayerPrefsTest, AKillDuringCommitsLeavesWholeFrames) {
    constexpr int kKeys = 20;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(ready[0]);
        PlayerPrefs::Open(m_dir.str());
        for (int frame = 1;; ++frame) {
            for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(FrameKey(k), frame);
            PlayerPrefs::EndFrame();
            // The signal waits for ten finished commits, so the file is sure to hold data; the
            // child keeps committing, and the kill may land at any point of a later frame.
            if (frame == 10) {
                char c = 'k';
                (void)!write(ready[1], &c, 1);
            }
        }
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    EXPECT_TRUE(m_errors.empty());
    const int frame = PlayerPrefs::GetInt("k0");
    // At least frame 10 was committed before the byte was sent; later frames may or may not have
    // made it.
    EXPECT_GE(frame, 10);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(PlayerPrefs::GetInt(FrameKey(k)), frame) << k;
    EXPECT_EQ(IntegrityCheck(File()), "ok");
}

TEST_F(PlayerPrefsTest, AGarbageFileIsMovedAsideAndAFreshStoreStarts) {
    const std::string garbage = "this is not a database, just some bytes that happen to be here\n";
    {
        std::ofstream out(File(), std::ios::binary);
        // Writes 200 copies of the text; the size check below relies on that number to show that
        // the whole file was kept.
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("moved it to"), std::string::npos) << m_errors[0];

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(m_dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), garbage.size() * 200);

    PlayerPrefs::SetInt("fresh", 3);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);
    // Still the one line from the first open: the fresh store reopens without complaint.
    EXPECT_EQ(m_errors.size(), 1u);
}

TEST_F(PlayerPrefsTest, WorkerThreadsReadWhileTheMainThreadCommits) {
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    // Both atomics are shared with the reader threads: done ends their loops, and regressions
    // counts reads that went backwards.
    std::atomic<bool> done{false};
    std::atomic<int> regressions{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r)
        readers.emplace_back([&] {
            int last = 0;
            while (!done) {
                int now = PlayerPrefs::GetInt("counter");
                // The counter only rises, so a reader that sees a smaller number than before has
                // been given an older state.
                if (now < last) ++regressions;
                last = now;
                (void)PlayerPrefs::GetString("label");
            }
        });
    for (int frame = 1; frame <= 40; ++frame) {
        PlayerPrefs::SetInt("counter", frame);
        // The label grows by one character a frame, so its text keeps changing while the readers
        // fetch it.
        PlayerPrefs::SetString("label", std::string(static_cast<size_t>(frame), 'x'));
        PlayerPrefs::EndFrame();
    }
    done = true;
    // The readers hold references to local variables and must have finished before these go out of
    // scope.
    for (auto& t : readers) t.join();
    EXPECT_EQ(regressions, 0);
    EXPECT_EQ(CommittedRows(File()).at("counter"), "40");
}

TEST_F(PlayerPrefsTest, RowsTheCacheCannotHoldExistReadAsMissingAndStayUntilWritten) {
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Type 0 is a whole number, as the "edge" row shows. 5000000000 and -2147483649 do not fit in
    // 32 bits, 2147483647 just does, type 7 is unknown, and 'abc' is not a number.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('wide', 0, 5000000000), ('edge', 0, 2147483647), "
                           "('low', 0, -2147483649), ('kind', 7, 'x'), ('textint', 0, 'abc')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    EXPECT_EQ(PlayerPrefs::GetInt("edge"), 2147483647) << "the largest 32-bit number is one";
    for (const char* key : {"wide", "low", "kind", "textint"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
        // The key exists, yet the typed lookups find nothing and GetInt falls back to the default
        // of 9.
        EXPECT_FALSE(PlayerPrefs::FindInt(key));
        EXPECT_FALSE(PlayerPrefs::FindString(key));
        EXPECT_EQ(PlayerPrefs::GetInt(key, 9), 9);
    }
    PlayerPrefs::SetInt("keep", 2);
    // From here on one unreadable row is overwritten, one is deleted and two are left alone; the
    // commit may touch only the first two of these and "keep".
    PlayerPrefs::SetInt("wide", 12);
    PlayerPrefs::DeleteKey("low");
    PlayerPrefs::Close();
    const auto rows = CommittedRows(File());
    EXPECT_EQ(rows.at("wide"), "12");
    EXPECT_EQ(rows.at("kind"), "x") << "left as it was";
    EXPECT_EQ(rows.at("textint"), "abc");
    EXPECT_FALSE(rows.count("low"));
    EXPECT_EQ(rows.at("keep"), "2");
}

TEST_F(PlayerPrefsTest, WritingWhatAKeyHoldsCommitsNothing) {
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    int commits = 0;
    // The hook runs after a commit, which makes commits countable that would leave the same rows
    // behind.
    PlayerPrefs::SetAfterCommitForTests([&commits] { ++commits; });
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetString("s", "a");
    PlayerPrefs::EndFrame();
    EXPECT_EQ(commits, 1);
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetString("s", "a");
    PlayerPrefs::EndFrame();
    // Both writes repeat the held values, so the frame has nothing to commit and the count stays
    // at 1.
    EXPECT_EQ(commits, 1);
    // Same number, other type: a change.
    PlayerPrefs::SetFloat("i", 3.0f);
    PlayerPrefs::EndFrame();
    EXPECT_EQ(commits, 2);
    // The hook refers to a local counter, so it is removed before the test ends.
    PlayerPrefs::SetAfterCommitForTests(nullptr);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(m_dir.str()));
    EXPECT_EQ(PlayerPrefs::FindFloat("i"), 3.0f);
}

}  // namespace

namespace {

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds a database file directly with SQLite, without PlayerPrefs. An ASSERT here leaves only
// this helper; the calling test goes on with the failure recorded.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another program's database given as the store is neither changed nor moved: one line, and the game plays
// in memory. A store of ours, marked or from before the mark, opens as before.
TEST_F(PlayerPrefsTest, AnotherProgramsDatabaseIsLeftAsItIsWithOneLineAndTheGamePlaysInMemory) {
    // ours says whether the store must accept the database: it is both the expected result of Open
    // and the choice between the two sets of checks below.
    struct Case {
        const char* what;
        const char* sql;
        bool ours;
    };
    for (const Case& c :
         {Case{"a table of its own",
               "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('x');",
               false},
          Case{"a table of its own in a log-mode database",
               "PRAGMA journal_mode=WAL; CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);", false},
          Case{"a table of its own beside one named like ours",
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value); CREATE "
               "TABLE t(a);",
               false},
          Case{"another program's mark",
               "PRAGMA application_id=7; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
               "NULL, value);",
               false},
          Case{"ours from before the mark",
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value); INSERT INTO "
               "prefs VALUES('kept', 0, 5);",
               true}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir("prefs-foreign");
        const fs::path file = dir.path() / PlayerPrefs::kFileName;
        MakeDatabase(file, c.sql);
        // Taken before the first open, so that even a change of journal mode or mark would show up
        // in the later comparison.
        const std::string before = FileBytes(file);
        m_errors.clear();
        EXPECT_EQ(PlayerPrefs::Open(dir.str()), c.ours);
        // This write is made in both cases: it must read back whether or not the store was
        // accepted, and must not reach a database that is not ours.
        PlayerPrefs::SetInt("played", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::GetInt("played"), 1) << "played in memory or in the store";
        PlayerPrefs::Close();
        if (c.ours) {
            EXPECT_TRUE(m_errors.empty());
            // A second open proves that the old row and the new one are both in the file, not just
            // in memory.
            ASSERT_TRUE(PlayerPrefs::Open(dir.str()));
            EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);
            EXPECT_EQ(PlayerPrefs::GetInt("played"), 1);
            PlayerPrefs::Close();
            continue;
        }
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find("another program's database"), std::string::npos) << m_errors[0];
        EXPECT_EQ(FileBytes(file), before) << "not one byte changed";
        // One entry means the database alone: a log file or a renamed copy would raise the count.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
        EXPECT_EQ(files, 1u) << "no log, no copy moved aside";
    }
}

}  // namespace
