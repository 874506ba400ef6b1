// The backend stand-in's saved state: one SQLite database in its data folder, a table of keyed JSON rows for
// each kind of record, written at the end of each request in one commit and read back on start.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "services/standin/FakeBackend.h"

namespace services::standin {

namespace {

using nlohmann::json;

// The names go into SQL text as they stand, since a bound parameter cannot name a table. LoadStore
// and Persist spell them out again, so a new kind of row needs an entry here as well as code in
// both.
constexpr const char* kTables[] = {"users",         "states",  "sessions", "completed",
                                   "notifications", "leagues", "counters", "gifts"};
// A file with a higher number is refused by CheckOwnFile; one with this number or a lower one is
// opened and stamped with this number.
constexpr int kSchemaVersion = 1;
// Written in the file's header with the schema ("HvSt"): a file that carries another program's id is not
// ours.
constexpr int kApplicationId = 0x48765374;

// CheckOwnFile compares this text, character for character, with the SQL that SQLite keeps for
// each table. A change of even a space here makes it refuse the files that exist already.
std::string TableSql(const std::string& table) {
    return "CREATE TABLE " + table + " (k BLOB PRIMARY KEY, v BLOB NOT NULL)";
}

// Gives one compact line. Bytes that are not valid UTF-8 become the replacement character instead
// of making dump() throw, so one odd string cannot stop a save. Persist compares these texts to
// find changed rows.
std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// An array of two-element arrays rather than an object, so that order and repeated names survive:
// a=1, b=2, a=3 becomes [["a","1"],["b","2"],["a","3"]].
json Pairs(const FakeBackend::Fields& fields) {
    json out = json::array();
    for (const auto& [k, v] : fields) out.push_back({k, v});
    return out;
}
json Pairs(const std::vector<std::pair<std::string, double>>& pairs) {
    json out = json::array();
    for (const auto& [k, v] : pairs) out.push_back({k, v});
    return out;
}
// The reverse of Pairs. Anything but an array gives an empty list and an entry that is not a pair
// is skipped, but a pair with the wrong type inside throws from get(), which LoadStore takes as a
// row that does not read.
template <class V>
std::vector<std::pair<std::string, V>> PairsFrom(const json& j) {
    std::vector<std::pair<std::string, V>> out;
    if (!j.is_array()) return out;
    for (const auto& p : j)
        if (p.is_array() && p.size() == 2) out.emplace_back(p[0].get<std::string>(), p[1].get<V>());
    return out;
}

// Joins the parts with zero bytes, so ("ab", "c") and ("a", "bc") make different keys. A part that
// itself holds a zero byte would come back from KeyParts as two.
std::string Key(std::initializer_list<std::string> parts) {
    std::string key;
    for (const auto& p : parts) key += (key.empty() ? "" : std::string(1, '\0')) + p;
    return key;
}
std::vector<std::string> KeyParts(const std::string& key) {
    // Starts with one empty part, so the result has one part more than the key has zero bytes and
    // is never empty, even for an empty key.
    std::vector<std::string> parts(1);
    for (char c : key) {
        if (c == '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Owns one prepared statement for the length of a scope. Each must be gone before CloseStore runs,
// as sqlite3_close refuses to close a connection that still has statements.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("backend database: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1, while the columns below count from 0. The value is bound as a blob
    // with its length, so the zero bytes in keys are kept, and it matches the stored keys, which
    // are blobs too: SQLite never finds a text equal to a blob.
    void Bind(int at, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so a caller may pass a temporary.
        sqlite3_bind_blob(m_stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(m_stmt); }
    int Int(int at) { return sqlite3_column_int(m_stmt, at); }
    std::string Column(int at) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, at));
        // SQLite gives a null pointer for NULL and for a blob of no bytes; both come back as an
        // empty string.
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, at))) : "";
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Runs one or more statements separated by semicolons and drops any rows they return. The first
// that fails ends the run with an exception.
void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free, which releases the buffer that the message lives in.
        std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("backend database: " + text);
    }
}

}  // namespace

// Holds the folder for one stand-in: a second one on the same folder would overwrite the first's rows.
int LockFolder(const std::string& dataDir) {
    const std::string path = dataDir + "/backend.lock";
    // The lock belongs to this open descriptor, not to the file's presence: a file left behind by
    // an ended process holds nothing. O_CLOEXEC keeps a program started from here from inheriting
    // the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("backend stand-in: cannot open " + path);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw std::runtime_error("backend stand-in: the data folder " + dataDir +
                                 " is in use by another stand-in");
    }
    // The caller owns the descriptor, and the folder stays locked until it is closed.
    return fd;
}

// Asks without creating anything: a lock file that is missing or cannot be opened counts as not
// held. The answer is true only of that moment, so taking the folder still has to go through
// LockFolder.
bool FolderHeld(const std::string& dataDir) {
    const std::string path = dataDir + "/backend.lock";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The shared lock conflicts with the exclusive one of LockFolder. Only EWOULDBLOCK means that
    // someone holds it; another failure of flock is not read as held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // also lets go of the shared lock when it was taken
    return held;
}

// The mode is set only when the folder was made by this call; one that existed keeps its own.
// Parent folders made on the way get the usual mode. Errors are not reported from here.
void OwnerOnlyFolder(const std::string& dir) {
    std::error_code ec;
    if (std::filesystem::create_directories(dir, ec))
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
}

// Seconds since 1970 with the live clock; otherwise the stored m_clock, which Persist saves and
// LoadStore restores, so a set time outlasts a restart.
std::int64_t FakeBackend::Clock() const {
    if (!m_liveClock) return m_clock;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A folderLock of 0 or more is a lock the caller already took; it passes to this object, and
// CloseStore closes it, also when opening fails. With a negative one the lock is taken here.
void FakeBackend::OpenStore(const std::string& dataDir, int folderLock) {
    OwnerOnlyFolder(dataDir);
    m_lockFd = folderLock >= 0 ? folderLock : LockFolder(dataDir);
    const std::string file = dataDir + "/" + kDatabaseFile;
    // Every player's profile is in it: owner-only whatever the umask (its journals take its mode).
    struct stat st {};
    // Looked at before the next line can create the file, so a missing file, which is the normal
    // first start, is not reported as an empty one.
    const bool empty = ::stat(file.c_str(), &st) == 0 && st.st_size == 0;
    // Comes before SQLite opens the file, as SQLite would create it with a wider mode. It must not
    // move below that either: closing any descriptor of a file drops the process's POSIX locks on
    // it, SQLite's included.
    if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    if (empty && m_log)
        m_log(std::string("backend: ") + file + " is empty (0 bytes); starting an empty backend in it");
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking of the connection, so two threads must
    // not use m_db at the same time.
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        CloseStore();
        throw std::runtime_error("backend stand-in: cannot open " + file);
    }
    try {
        // Read before anything is written: a file that is not a database fails at the first read, and
        // another program's database (the game's own preferences) is refused as it stands.
        Exec(m_db, "PRAGMA busy_timeout = 5000");
        CheckOwnFile();
        // The journal mode stays in the file, but synchronous belongs to the connection and has to
        // be set at each open. With WAL and NORMAL a power cut may lose the latest commits but
        // does not damage the database.
        Exec(m_db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        // substr(13) cuts off "CREATE TABLE ", which is 13 characters. SQLite stores the statement
        // without IF NOT EXISTS, so the kept text is again exactly that of TableSql.
        for (const char* table : kTables)
            Exec(m_db, "CREATE TABLE IF NOT EXISTS " + TableSql(table).substr(13));
        // Written after the tables: if the process ends in between, the next start finds no id but
        // only known tables, which CheckOwnFile accepts.
        Exec(m_db, "PRAGMA application_id = " + std::to_string(kApplicationId) +
                       "; PRAGMA user_version = " + std::to_string(kSchemaVersion));
        LoadStore();
    } catch (const std::exception& e) {
        // The statements of the failed step are already finalized by the unwinding, so the
        // connection can close and the folder's lock is let go before the error is passed on.
        CloseStore();
        throw std::runtime_error(std::string(e.what()) + " (" + file + ")");
    }
}

void FakeBackend::CheckOwnFile() {
    const auto pragma = [this](const char* sql) {
        Statement read(m_db, sql);
        return read.Step() == SQLITE_ROW ? read.Int(0) : 0;
    };
    const int id = pragma("PRAGMA application_id");
    const int version = pragma("PRAGMA user_version");
    if (id != 0 && id != kApplicationId)
        throw std::runtime_error("the database is not the stand-in's: it carries another program's id");
    if (version > kSchemaVersion) throw std::runtime_error("the database is of a newer stand-in");
    // Without the id (a new file, or one of a stand-in before it wrote one) each object must be one of the
    // stand-in's tables as it makes them, or its key's index: another program's table of the same name
    // and other columns is not changed, nor the file switched to its journal.
    Statement objects(m_db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    int rc;
    while ((rc = objects.Step()) == SQLITE_ROW) {
        const std::string type = objects.Column(0), name = objects.Column(1), table = objects.Column(2);
        const bool known = std::find(std::begin(kTables), std::end(kTables), table) != std::end(kTables);
        // SQLite makes an index by itself for a primary key that is not an integer: for "users" it
        // is "sqlite_autoindex_users_1". Its sql column is NULL, so it is recognized by name.
        const bool ours = known && ((type == "table" && objects.Column(3) == TableSql(table)) ||
                                    (type == "index" && name == "sqlite_autoindex_" + table + "_1"));
        if (!ours) {
            std::string shown = name.substr(0, 64);
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';  // kept to the one line
            throw std::runtime_error("the database is not the stand-in's: it holds another " + type + " (" +
                                     shown + ")");
        }
    }
    // The loop also ends on a read error; without this test a file that could only be read in part
    // would pass as checked.
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
}

void FakeBackend::CloseStore() {
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
    if (m_lockFd >= 0) ::close(m_lockFd);
    m_lockFd = -1;
}

// Adds to the state's lists without emptying them, so it is meant for a state that holds nothing
// yet.
void FakeBackend::LoadStore() {
    auto rows = [this](const char* table, const std::function<void(const std::string&, const json&)>& read) {
        Statement select(m_db, (std::string("SELECT k, v, rowid FROM ") + table + " ORDER BY rowid").c_str());
        int rc;
        while ((rc = select.Step()) == SQLITE_ROW) {
            const std::string key = select.Column(0), text = select.Column(1);
            // Recorded before the parse, so the text of a row that does not read is known too. The
            // key is table, zero byte, row key, the same form that Persist builds.
            m_savedRows[std::string(table) + '\0' + key] = text;
            // A row that does not read is kept in the file as it is, never written over, and left out of
            // the state; the line names it by its row number, as its key may be a player's e-mail.
            try {
                // at() throws for a missing field and so rejects the row, while value() falls back
                // to a default. The readers build a whole record first and add it last, so a
                // rejected row leaves no half-filled record.
                read(key, json::parse(text));
            } catch (const std::exception&) {
                m_unreadableRows.insert(std::string(table) + '\0' + key);
                if (m_log)
                    m_log(std::string("backend: row ") + std::to_string(select.Int(2)) + " of table " +
                          table + " in " + kDatabaseFile +
                          " does not read; it is kept as it is and left out");
            }
        }
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string("reading ") + table);
    };
    rows("users", [this](const std::string&, const json& j) {
        User u;
        u.mode = j.at("mode").get<std::string>();
        u.id = j.at("id").get<std::string>();
        u.joined = j.value("joined", u.joined);
        u.attribs = PairsFrom<std::string>(j.value("attribs", json::array()));
        u.scores = PairsFrom<double>(j.value("scores", json::array()));
        u.wallet = PairsFrom<double>(j.value("wallet", json::array()));
        m_users.push_back(std::move(u));
    });
    rows("states", [this](const std::string& key, const json& j) {
        const auto parts = KeyParts(key);
        if (parts.size() != 2) return;
        // The owner and the entry's key are stored only in the row's key, not in its JSON: "a",
        // zero byte, "b" puts entry "b" under owner "a".
        m_states[parts[0]].push_back({parts[1], j.at("value"), j.value("last_modified", "")});
    });
    rows("sessions", [this](const std::string&, const json& j) {
        Session session{j.at("id").get<std::string>(), {}, PairsFrom<std::string>(j.at("attribs"))};
        // Members are read by position as mode, id, state, the order in which Persist writes them.
        for (const auto& m : j.at("members"))
            session.members.push_back(
                {m.at(0).get<std::string>(), m.at(1).get<std::string>(), m.at(2).get<std::string>()});
        m_sessions.push_back(std::move(session));
    });
    rows("completed", [this](const std::string&, const json& j) {
        Completed c;
        c.id = j.at("id").get<std::string>();
        c.senderMode = j.value("senderMode", "");
        c.senderId = j.value("senderId", "");
        c.oppnMode = j.value("oppnMode", "");
        c.oppnId = j.value("oppnId", "");
        c.result = j.value("result", "");
        c.myScore = j.value("myScore", 0.0);
        // A null or missing score leaves the optional unset, which is not the same as a score of
        // 0.
        if (j.contains("oppnScore") && j["oppnScore"].is_number()) c.oppnScore = j["oppnScore"].get<double>();
        c.leagueId = j.value("leagueId", "");
        c.isReply = j.value("isReply", false);
        c.custom = PairsFrom<std::string>(j.value("custom", json::array()));
        c.start = j.value("start", std::int64_t{0});
        c.end = j.value("end", std::int64_t{0});
        m_completed.push_back(std::move(c));
    });
    // Persist starts after this index. It counts records in the list, not rows in the table: with
    // 10 rows of which one does not read, it is 9.
    m_savedCompleted = m_completed.size();
    rows("notifications", [this](const std::string& key, const json& j) {
        m_notifications[key] = j.get<std::vector<json>>();
    });
    rows("leagues", [this](const std::string&, const json& j) {
        m_leagues.emplace_back(j.at("league"), j.value("running", false));
    });
    rows("gifts", [this](const std::string&, const json& j) {
        GiftAsk ask;
        ask.id = j.at("id").get<std::string>();
        ask.senderMode = j.at("senderMode").get<std::string>();
        ask.senderId = j.at("senderId").get<std::string>();
        ask.expiry = j.at("expiry").get<std::int64_t>();
        ask.extra = j.at("extra");
        ask.answered = j.at("answered").get<std::vector<std::string>>();
        m_gifts.push_back(std::move(ask));
    });
    // A counter without a row, as on a first start, keeps the value the object was made with; a
    // name not listed here is ignored.
    rows("counters", [this](const std::string& key, const json& j) {
        if (key == "nextSession") m_nextSession = j.get<int>();
        if (key == "nextTimer") m_nextTimer = j.get<int>();
        if (key == "clock") m_clock = j.get<std::int64_t>();
    });
}

// Builds the rows' texts, compares them with m_savedRows and writes only the differences. True
// means that the file matches or that there is no database; on false nothing was written.
bool FakeBackend::Persist() {
    if (!m_db) return true;
    // The rows the state makes, by table and key, in the state's order: a new row's place in its table is
    // the order it is read back in.
    std::vector<std::pair<std::string, std::string>> now;
    std::set<std::string> gone;  // the keys of rows no longer in the state
    auto put = [&](const char* table, const std::string& key, const json& value) {
        now.emplace_back(std::string(table) + '\0' + key, Dump(value));
    };
    for (const auto& u : m_users)
        put("users", Key({u.mode, u.id}),
            {{"mode", u.mode},
             {"id", u.id},
             {"joined", u.joined},
             {"attribs", Pairs(u.attribs)},
             {"scores", Pairs(u.scores)},
             {"wallet", Pairs(u.wallet)}});
    // Only entries marked in m_dirtyStates are turned into JSON, by the same owner-and-key form. A
    // changed entry that was not marked is not saved.
    if (!m_dirtyStates.empty())
        for (const auto& [owner, entries] : m_states)
            for (const auto& e : entries)
                if (const auto key = Key({owner, e.key}); m_dirtyStates.count(key))
                    put("states", key, {{"value", e.value}, {"last_modified", e.last_modified}});
    std::set<std::string> sessions;
    for (const auto& session : m_sessions) {
        json members = json::array();
        for (const auto& m : session.members) members.push_back({m.mode, m.id, m.state});
        put("sessions", session.id,
            {{"id", session.id}, {"members", members}, {"attribs", Pairs(session.attribs)}});
        sessions.insert(session.id);
    }
    // Only records added since the last commit are looked at, so the list must grow at its end; a
    // change to an earlier record would not reach the file.
    for (std::size_t i = m_savedCompleted; i < m_completed.size(); ++i) {
        const auto& c = m_completed[i];
        json row = {{"id", c.id},
                    {"senderMode", c.senderMode},
                    {"senderId", c.senderId},
                    {"oppnMode", c.oppnMode},
                    {"oppnId", c.oppnId},
                    {"result", c.result},
                    {"myScore", c.myScore},
                    {"leagueId", c.leagueId},
                    {"isReply", c.isReply},
                    {"custom", Pairs(c.custom)},
                    {"start", c.start},
                    {"end", c.end}};
        row["oppnScore"] = c.oppnScore ? json(*c.oppnScore) : json(nullptr);
        put("completed", c.id, row);
    }
    for (const auto& [owner, queue] : m_notifications) put("notifications", owner, queue);
    for (std::size_t i = 0; i < m_leagues.size(); ++i)
        put("leagues", std::to_string(i), {{"league", m_leagues[i].first}, {"running", m_leagues[i].second}});
    for (const auto& ask : m_gifts)
        put("gifts", ask.id,
            {{"id", ask.id},
             {"senderMode", ask.senderMode},
             {"senderId", ask.senderId},
             {"expiry", ask.expiry},
             {"extra", ask.extra},
             {"answered", ask.answered}});
    put("counters", "nextSession", m_nextSession);
    put("counters", "nextTimer", m_nextTimer);
    put("counters", "clock", m_clock);
    for (const auto& [key, text] : m_savedRows)
        if (key.rfind(std::string("sessions") + '\0', 0) == 0 && !sessions.count(KeyParts(key)[1]))
            gone.insert(key);
    // Joining all three parts gives the same text as the table name, a zero byte and the user's
    // row key. A user renamed before its first save has no row under the old name, hence the
    // count().
    for (const auto& [mode, id] : m_renamedFrom)
        if (m_savedRows.count(Key({"users", mode, id}))) gone.insert(Key({"users", mode, id}));

    // Keeps the order of `now`, so new rows get rising row numbers in the state's order.
    std::vector<std::pair<std::string, std::string>> changed;
    for (auto& [key, text] : now) {
        auto saved = m_savedRows.find(key);
        if (saved == m_savedRows.end() || saved->second != text) changed.emplace_back(key, text);
        // Refuses the whole save, not just this row, and does so before the transaction begins.
        if (m_unreadableRows.count(key)) {
            if (m_log) m_log("backend: a change would write over a row that does not read; refused");
            return false;
        }
    }
    if (changed.empty() && gone.empty()) return true;
    try {
        // IMMEDIATE takes the write lock at once, so a busy database fails here, after the 5000 ms
        // timeout, and not between two rows.
        Exec(m_db, "BEGIN IMMEDIATE");
        for (const auto& [key, text] : changed) {
            // The first zero byte ends the table name and later ones belong to the row key:
            // "states", "a", "b" becomes table states with key "a", zero byte, "b".
            const auto split = key.find('\0');
            // The update form leaves an existing row its rowid. INSERT OR REPLACE would delete and
            // insert it again, moving it to the end of the order in which LoadStore reads.
            Statement upsert(m_db, ("INSERT INTO " + key.substr(0, split) +
                                    " (k, v) VALUES (?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v")
                                       .c_str());
            upsert.Bind(1, key.substr(split + 1));
            upsert.Bind(2, text);
            if (upsert.Step() != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        for (const auto& key : gone) {
            const auto split = key.find('\0');
            Statement remove(m_db, ("DELETE FROM " + key.substr(0, split) + " WHERE k = ?1").c_str());
            remove.Bind(1, key.substr(split + 1));
            if (remove.Step() != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        Exec(m_db, "COMMIT");
    } catch (const std::exception& e) {
        // Called directly and with its result ignored: when BEGIN itself failed there is nothing
        // to roll back, and Exec would throw out of this handler.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (m_log) m_log(std::string("backend: the state could not be saved: ") + e.what());
        return false;  // the rows stay unsaved, so the next request writes them again
    }
    // The bookkeeping moves on only after the commit. Done earlier, a failed save would make these
    // rows look stored, and they would not be written again.
    for (auto& [key, text] : changed) m_savedRows[key] = std::move(text);
    for (const auto& key : gone) m_savedRows.erase(key);
    m_savedCompleted = m_completed.size();
    m_dirtyStates.clear();
    m_renamedFrom.clear();
    return true;
}

// Holds m_lock while it uses the connection. Without a database it reports true; a statement that
// cannot be prepared throws instead of giving false.
bool FakeBackend::IntegrityCheck() const {
    std::lock_guard guard(m_lock);
    if (!m_db) return true;
    Statement check(m_db, "PRAGMA integrity_check");
    return check.Step() == SQLITE_ROW && check.Column(0) == "ok";
}

}  // namespace services::standin
