#include "engine/platform/PlayerPrefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The variant's index is the type tag stored beside each value, so a key keeps its type across runs.
using Value = std::variant<int, float, std::string>;
using Changes = std::unordered_map<std::string, std::optional<Value>>;  // nullopt: the key was deleted

struct Store {
    // Lock order: ioMutex, then mutex. Readers take only `mutex`, so a commit's disk wait never blocks them.
    std::mutex ioMutex;  // the database handle and its statements
    std::mutex mutex;    // cache, pending changes, `open`
    std::unordered_map<std::string, Value> cache;
    // Rows the cache cannot hold (a number beyond 32 bits, an unknown type): the key exists but reads as
    // missing, and its row stays as it is until the key is written or deleted.
    std::unordered_set<std::string> unreadable;
    Changes pending;
    bool pendingClear = false;
    bool open = false;

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    fs::path dir;
    bool failureReported = false;
    bool readOnly = false;  // the file cannot be written: what it holds is read, nothing is saved
    std::function<void()> afterCommit;
};

// Never destroyed: other static objects may still use the preferences while the process exits.
Store& S() {
    static Store* store = new Store;
    return *store;
}

// Store errors can span lines (an integrity report); the log keeps one line per fault.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Whether this process may write the file (or create it in `dir`); a read-only mount counts too.
bool Writable(const fs::path& dir, const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec)) return ::access(file.c_str(), W_OK) == 0 && ::access(dir.c_str(), W_OK) == 0;
    return ::access(dir.c_str(), W_OK) == 0;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row of `sql`, or nullopt when the statement fails.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    rc = sqlite3_step(stmt);
    std::optional<std::string> out;
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out = "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return out;
}

void FinalizeAndClose(Store& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    sqlite3_close_v2(s.db);
    s.upsert = s.remove = nullptr;
    s.db = nullptr;
}

struct OpenResult {
    int rc = SQLITE_OK;
    std::string error;
    bool foreign = false;  ///< another program's database: left exactly as it is
};

// The mark our stores carry in their header ("HvrP"), so that another program's database is told apart.
constexpr int kApplicationId = 0x48767250;

// The file as an SQLite address, to which options are added.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri;
}

// Reads the header mark and the schema from the main file alone: even a read-only connection to a log-mode
// database would leave its log files beside it.
struct Identity {
    std::string mark, others;
};
std::optional<Identity> ReadIdentity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::optional<Identity> out;
    if (sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
        int rc = SQLITE_OK;
        auto mark = QueryText(db, "PRAGMA application_id", rc);
        auto others = QueryText(db,
                                "SELECT group_concat(name, ', ') FROM sqlite_master WHERE name <> 'prefs' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                rc);
        if (mark && others) out = Identity{*mark, *others};
    }
    sqlite3_close_v2(db);
    return out;
}

// What the file is before we write to it: new (absent or empty), ours (marked, or holding only our table from
// before the mark), or another program's database, with the reason in `why`. An unreadable file counts as
// ours here: the open that follows reports it as damaged.
enum class StoreKind { New, Ours, Unmarked, Foreign };
StoreKind Judge(const fs::path& file, std::string& why) {
    std::error_code ec;
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0) return StoreKind::New;
    const auto id = ReadIdentity(file);
    if (!id) return StoreKind::Ours;
    if (id->mark == std::to_string(kApplicationId)) return StoreKind::Ours;
    if (id->mark == "0" && id->others.empty()) return StoreKind::Unmarked;
    why = "it is another program's database (" +
          (id->others.empty() ? "application id " + id->mark : "holding " + id->others) + "), left as it is";
    return StoreKind::Foreign;
}

// Opens the file, checks it and loads every row into `loaded`; on failure nothing stays open.
OpenResult OpenFile(Store& s, const fs::path& file, std::unordered_map<std::string, Value>& loaded,
                    std::unordered_set<std::string>& unreadable, bool readOnly = false) {
    OpenResult r;
    auto fail = [&](int rc) {
        r.rc = rc == SQLITE_OK ? SQLITE_CORRUPT : rc;
        if (r.error.empty()) r.error = OneLine(s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(r.rc));
        FinalizeAndClose(s);
        return r;
    };
    int rc = SQLITE_OK;
    if (readOnly) {
        // A WAL store reads through its shared-memory file, which a read-only folder cannot hold; without a
        // log file left by a kill the main file is complete, and is read as unchanging.
        std::error_code ec;
        const bool hasLog = fs::exists(file.string() + "-wal", ec);
        const std::string uri = FileUri(file) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
        rc = sqlite3_open_v2(uri.c_str(), &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    } else {
        // Before anything writes: another program's database is not changed (no log mode, no table).
        std::string why;
        const StoreKind kind = Judge(file, why);
        if (kind == StoreKind::Foreign) {
            r.foreign = true;
            r.error = OneLine(why);
            return fail(SQLITE_CANTOPEN);
        }
        rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_busy_timeout(s.db, 2000);
        // WAL: a commit appends to the log, so an interrupted write never touches the committed pages.
        // synchronous=FULL: a committed frame survives a power cut too, not only a crash.
        if (!QueryText(s.db, "PRAGMA journal_mode=WAL", rc)) return fail(rc);
        if (!Exec(s.db, "PRAGMA synchronous=FULL")) return fail(sqlite3_errcode(s.db));
        if (!Exec(s.db,
                  "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                  "value)"))
            return fail(sqlite3_errcode(s.db));
        if (kind != StoreKind::Ours &&
            !Exec(s.db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()))
            return fail(sqlite3_errcode(s.db));
    }
    auto check = QueryText(s.db, "PRAGMA quick_check", rc);
    if (!check) return fail(rc);
    if (*check != "ok") {
        r.error = OneLine("integrity check: " + *check);
        return fail(SQLITE_CORRUPT);
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = sqlite3_column_text(select, 0);
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case 0: {
                const sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (sqlite3_column_type(select, 2) != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
                    v > std::numeric_limits<int>::max()) {
                    Debug::LogWarning("PlayerPrefs: key \"" + key +
                                      "\" does not hold a 32-bit whole number; it reads as missing");
                    unreadable.insert(key);
                    break;
                }
                loaded[key] = static_cast<int>(v);
                break;
            }
            case 1:
                // SQLite keeps a NaN as NULL.
                loaded[key] = sqlite3_column_type(select, 2) == SQLITE_NULL
                                  ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(select, 2));
                break;
            case 2: {
                const auto* text = sqlite3_column_text(select, 2);
                loaded[key] = std::string(text ? reinterpret_cast<const char*>(text) : "",
                                          static_cast<size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default:
                Debug::LogWarning("PlayerPrefs: ignoring key \"" + key + "\" of unknown type");
                unreadable.insert(key);
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(rc);

    rc = sqlite3_prepare_v3(s.db,
                            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v3(s.db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                            &s.remove, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return r;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames the database (and its log files) to "<file>.corrupt-<UTC time>"; returns the new name, or
// empty when the rename failed. Nothing is deleted: the old data may still be worth a look.
std::string MoveAside(const fs::path& file) {
    std::error_code ec;
    std::string target = file.string() + ".corrupt-" + UtcStamp();
    for (int n = 2; fs::exists(target, ec); ++n)
        target = file.string() + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = file.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
    }
    return target;
}

// On failure `error` holds the store's own reason, read before the rollback replaces it.
bool WriteBatch(Store& s, bool clear, const Changes& changes, std::string& error) {
    if (!Exec(s.db, "BEGIN IMMEDIATE")) {
        error = sqlite3_errmsg(s.db);
        return false;
    }
    bool ok = !clear || Exec(s.db, "DELETE FROM prefs");
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* stmt = value ? s.upsert : s.remove;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
            if (const int* i = std::get_if<int>(&*value)) sqlite3_bind_int(stmt, 3, *i);
            if (const float* f = std::get_if<float>(&*value)) sqlite3_bind_double(stmt, 3, *f);
            if (const std::string* t = std::get_if<std::string>(&*value))
                sqlite3_bind_text(stmt, 3, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok && Exec(s.db, "COMMIT")) return true;
    error = sqlite3_errmsg(s.db);
    Exec(s.db, "ROLLBACK");
    return false;
}

// Commits what was written since the last commit; the caller holds ioMutex. A failed commit keeps the
// changes for the next try, behind any newer ones; the last one (`closing`) has no next try.
void CommitLocked(Store& s, bool closing = false) {
    if (!s.db) return;
    bool clear;
    Changes batch;
    {
        std::lock_guard lock(s.mutex);
        if (s.pending.empty() && !s.pendingClear) return;
        clear = s.pendingClear;
        batch.swap(s.pending);
        s.pendingClear = false;
    }
    if (s.readOnly) return;  // said once at open
    std::string error;
    if (WriteBatch(s, clear, batch, error)) {
        s.failureReported = false;
        if (s.afterCommit) s.afterCommit();
        return;
    }
    if (!s.failureReported || closing) {
        Debug::LogError("PlayerPrefs: could not save preferences to " +
                        (s.dir / PlayerPrefs::kFileName).string() + ": " + OneLine(error) +
                        (closing ? " (the unsaved changes are lost)" : " (will retry)"));
        s.failureReported = true;
    }
    std::lock_guard lock(s.mutex);
    if (s.pendingClear) return;  // a DeleteAll since then makes the failed batch moot
    s.pendingClear = clear;
    for (auto& [key, value] : batch) s.pending.try_emplace(key, std::move(value));
}

void CloseLocked(Store& s) {
    if (s.db) {
        CommitLocked(s, true);
        FinalizeAndClose(s);
    }
    s.dir.clear();
    s.readOnly = false;
    std::lock_guard lock(s.mutex);
    s.cache.clear();
    s.unreadable.clear();
    s.pending.clear();
    s.pendingClear = false;
    s.open = false;
}

void Put(const std::string& key, Value value) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    // Writing what the key already holds changes nothing: whole-state saves then commit only what moved,
    // and a frame that changed nothing commits nothing.
    if (auto it = s.cache.find(key); it != s.cache.end() && it->second == value) return;
    if (s.open) s.pending[key] = value;
    s.unreadable.erase(key);
    s.cache[key] = std::move(value);
}

template <typename T>
std::optional<T> Find(const std::string& key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return std::nullopt;
    const T* v = std::get_if<T>(&it->second);
    return v ? std::optional<T>(*v) : std::nullopt;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    return Find<T>(key).value_or(defaultValue);
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

std::optional<int> PlayerPrefs::FindInt(const std::string& key) {
    return Find<int>(key);
}
std::optional<float> PlayerPrefs::FindFloat(const std::string& key) {
    return Find<float>(key);
}
std::optional<std::string> PlayerPrefs::FindString(const std::string& key) {
    return Find<std::string>(key);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.cache.count(key) != 0 || s.unreadable.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (s.cache.erase(key) == 0 && s.unreadable.erase(key) == 0) return;
    if (s.open) s.pending[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
    s.unreadable.clear();
    s.pending.clear();
    s.pendingClear = s.open;
}

void PlayerPrefs::Save() {
    Store& s = S();
    std::lock_guard io(s.ioMutex);
    CommitLocked(s);
}

void PlayerPrefs::EndFrame() {
    Save();
}

bool PlayerPrefs::Open(const std::string& dataDir) {
    Store& s = S();
    std::lock_guard io(s.ioMutex);
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(fs::absolute(dataDir, ec), ec);
    if (dir.empty()) dir = dataDir;
    if (s.db && dir == s.dir) return true;
    CloseLocked(s);

    std::unordered_map<std::string, Value> loaded;
    std::unordered_set<std::string> unreadable;
    fs::create_directories(dir, ec);
    const fs::path file = dir / kFileName;
    const bool readOnly = !Writable(dir, file) && fs::exists(file, ec);
    OpenResult r = OpenFile(s, file, loaded, unreadable, readOnly);
    if (readOnly && r.rc == SQLITE_OK)
        Debug::LogError("PlayerPrefs: preferences store " + file.string() +
                        " cannot be written; the saved progress is read, but progress will not be saved");
    // A busy store belongs to another live process; anything else means the file cannot serve us. A
    // read-only one is never moved: it may hold the player's progress.
    if (r.rc != SQLITE_OK && r.rc != SQLITE_BUSY && r.rc != SQLITE_LOCKED && !readOnly && !r.foreign &&
        fs::exists(file, ec)) {
        std::string aside = MoveAside(file);
        if (!aside.empty()) {
            Debug::LogError("PlayerPrefs: preferences store " + file.string() + " is unreadable (" + r.error +
                            "); moved it to " + aside + " and started a fresh one");
            loaded.clear();
            unreadable.clear();
            r = OpenFile(s, file, loaded, unreadable);
        }
    }
    if (r.rc != SQLITE_OK) {
        Debug::LogError("PlayerPrefs: cannot open preferences store " + file.string() + " (" + r.error +
                        "); preferences are kept in memory only");
        loaded.clear();
        unreadable.clear();
    } else {
        s.dir = dir;
        s.failureReported = false;
        s.readOnly = readOnly;
    }
    std::lock_guard lock(s.mutex);
    s.cache = std::move(loaded);
    s.unreadable = std::move(unreadable);
    s.pending.clear();
    s.pendingClear = false;
    s.open = s.db != nullptr;
    return s.open;
}

void PlayerPrefs::Close() {
    Store& s = S();
    std::lock_guard io(s.ioMutex);
    CloseLocked(s);
}

void PlayerPrefs::SetAfterCommitForTests(std::function<void()> hook) {
    Store& s = S();
    std::lock_guard io(s.ioMutex);
    s.afterCommit = std::move(hook);
}

bool PlayerPrefs::IsOpen() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.open;
}

}  // namespace engine
