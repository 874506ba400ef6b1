#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/standin/FakeBackend.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using services::standin::FakeBackend;

const std::string kKey = "0123456789abcdef0123456789abcdef";

/// A request framed as the backend client frames it: the secret key first, form-encoded.
json Call(const FakeBackend& fake, const std::string& method, const std::string& path,
          const std::string& fields = "") {
    httplib::Client client(fake.host());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const httplib::Headers accept = {{"Accept", "application/json"}};
    const std::string form = "secret_key=" + kKey + (fields.empty() ? "" : "&" + fields);
    const std::string target = "/v1/app/10001/" + path;
    auto res = method == "GET" ? client.Get(target + "?" + form, accept)
                               : client.Post(target, accept, form, "application/x-www-form-urlencoded");
    if (!res) return json{{"transport", "failed"}};
    return json::parse(res->body, nullptr, false);
}

FakeBackend::Options Saved(const testsupport::TempDir& dir,
                           std::function<void(const std::string&)> log = {}) {
    FakeBackend::Options o;
    o.dataDir = dir.str();
    o.log = std::move(log);
    return o;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Runs SQL on a database file as another program would, outside the stand-in.
void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The lines a stand-in logs, for the test to read after it stopped.
struct Lines {
    std::vector<std::string> lines;
    std::mutex lock;
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& line) {
            std::lock_guard guard(lock);
            lines.push_back(line);
        };
    }
    int Count(const std::string& part) {
        std::lock_guard guard(lock);
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Everything a player's runs leave in the backend comes back after a restart: the account and its
// attributes, scores, wallet, cloud data, a reported match in both players' histories, queued
// notifications, and the id counter, so the next match does not take an old one's id.
TEST(BackendStore, ARestartKeepsAccountsScoresWalletsCloudDataMatchesAndNotifications) {
    testsupport::TempDir dir("store");
    std::string firstMatch;
    {
        FakeBackend fake(Saved(dir));
        fake.AddUser("username", "ann", {{"device_id", "d-ann"}});
        EXPECT_EQ(Call(fake, "POST", "profile/username/bob/new",
                       "attrib%3Ausername=bob&attrib%3Aname=Bob")["status"],
                  "ok");
        EXPECT_EQ(Call(fake, "POST", "scores/profile/username/ann/set", "x3=12&rp=%2B5")["status"], "ok");
        EXPECT_EQ(Call(fake, "POST", "wallet/username/bob/credit", "currency_1=250")["status"], "ok");
        // The checksum is the states text's sha1, made outside: printf '%s' '<states>' | sha1sum
        const std::string states = R"([{"key":"PLAYERGAMEDATA","value":"base-of-ann"}])";
        const std::string form =
            "version=latest&checksum_method=sha1&states=" + httplib::detail::encode_query_param(states) +
            "&checksum=";
        EXPECT_EQ(Call(fake, "POST", "storage/username/ann/latest",
                       form + "da63e117d1de3138019edfde48ef5ca2bed3dfa8")["error"]["code_str"],
                  "E_CHECKSUM_MISMATCH")
            << "a wrong checksum is refused";
        EXPECT_EQ(Call(fake, "POST", "storage/username/ann/latest",
                       form + "da63e117d1de3138019edfde48ef5ca2bed3dfa7")["status"],
                  "ok");
        auto reply = Call(
            fake, "POST", "session/username/bob/new_completed",
            "oppn%3Amode=username&oppn%3Aid=ann&result=win&my_score=3&oppn_score=null&custom%3Awinner=bob");
        ASSERT_EQ(reply["status"], "ok") << reply.dump();
        firstMatch = reply["sess_id"];
        EXPECT_EQ(Call(fake, "POST", "notifications/username/ann/post", "msg=hello")["status"], "ok");
        fake.QueueNotification("username", "ann", {{"msg", "second"}});
    }
    FakeBackend again(Saved(dir));
    const auto ann = again.FindUser("username", "ann");
    const auto bob = again.FindUser("username", "bob");
    ASSERT_TRUE(ann && bob);
    EXPECT_EQ(ann->attribs, (FakeBackend::Fields{{"username", "ann"}, {"device_id", "d-ann"}}));
    EXPECT_EQ(bob->attribs, (FakeBackend::Fields{{"username", "bob"}, {"name", "Bob"}}));
    EXPECT_EQ(ann->scores, (std::vector<std::pair<std::string, double>>{{"x3", 12}, {"rp", 5}}));
    EXPECT_EQ(bob->wallet, (std::vector<std::pair<std::string, double>>{{"currency_1", 250}}));
    const auto matches = again.CompletedSessions();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].id, firstMatch);
    EXPECT_EQ(matches[0].senderId, "bob");
    EXPECT_EQ(matches[0].oppnId, "ann");
    EXPECT_FALSE(matches[0].oppnScore) << "a score sent as null stays null";
    EXPECT_EQ(matches[0].custom, (FakeBackend::Fields{{"winner", "bob"}}));
    const auto history = Call(again, "GET", "profile/username/ann/history");
    ASSERT_EQ(history["history"]["count"], 1) << history.dump();
    EXPECT_EQ(history["history"]["data"][0]["result"], "loss") << "the opponent's side of a win";
    const auto base = again.State("username", "ann", "latest");
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].value, "base-of-ann");
    EXPECT_EQ(again.QueuedNotifications("username", "ann"), 2u);
    const auto polled = Call(again, "GET", "notifications/username/ann");
    EXPECT_EQ(polled["notifications"]["msgs"][0]["msg"], "hello");
    EXPECT_EQ(polled["notifications"]["msgs"][1]["msg"], "second");
    const auto next = Call(again, "POST", "session/username/ann/new_completed",
                           "oppn%3Amode=username&oppn%3Aid=bob&result=win&my_score=1&oppn_score=0");
    EXPECT_NE(next["sess_id"], firstMatch) << "ids go on from the saved counter";
    EXPECT_TRUE(again.IntegrityCheck());
}

// A match report sent again after its answer was lost carries the attack's session-wide custom data: the
// backend answers it with the session it recorded the first time, across a restart too, so the attack
// stands once in both players' histories. Another attack, or a report without that mark, is recorded anew.
TEST(BackendStore, AReportSentAgainUnderItsAttackIdIsRecordedOnce) {
    testsupport::TempDir dir("replay");
    const std::string report =
        "oppn%3Amode=username&oppn%3Aid=ann&result=win&my_score=4&oppn_score=null"
        "&custom%3AcustomData=attack-1&custom%3Auser_customData=False_False_40";
    json first;
    {
        FakeBackend fake(Saved(dir));
        fake.AddUser("username", "ann");
        fake.AddUser("username", "bob");
        first = Call(fake, "POST", "session/username/bob/new_completed", report);
        ASSERT_EQ(first["status"], "ok") << first.dump();
        const auto again = Call(fake, "POST", "session/username/bob/new_completed", report);
        EXPECT_EQ(again, first) << "the same answer, the same session";
        EXPECT_EQ(fake.CompletedSessions().size(), 1u);
    }
    FakeBackend restarted(Saved(dir));
    const auto replayed = Call(restarted, "POST", "session/username/bob/new_completed", report);
    EXPECT_EQ(replayed["sess_id"], first["sess_id"]) << replayed.dump();
    EXPECT_EQ(replayed["custom"], first["custom"]);
    ASSERT_EQ(restarted.CompletedSessions().size(), 1u);
    EXPECT_EQ(Call(restarted, "GET", "profile/username/ann/history")["history"]["count"], 1)
        << "the defender sees the attack once";
    // The mark is the sender's: another attacker's report with the same text is its own attack.
    restarted.AddUser("username", "cid");
    const auto other = Call(restarted, "POST", "session/username/cid/new_completed", report);
    EXPECT_NE(other["sess_id"], first["sess_id"]);
    const auto next = Call(restarted, "POST", "session/username/bob/new_completed",
                           "oppn%3Amode=username&oppn%3Aid=ann&result=win&my_score=4&oppn_score=null"
                           "&custom%3AcustomData=attack-2");
    EXPECT_NE(next["sess_id"], first["sess_id"]);
    const std::string unmarked = "oppn%3Amode=username&oppn%3Aid=ann&result=loss&my_score=0&oppn_score=null";
    EXPECT_NE(Call(restarted, "POST", "session/username/bob/new_completed", unmarked)["sess_id"],
              Call(restarted, "POST", "session/username/bob/new_completed", unmarked)["sess_id"]);
    EXPECT_EQ(restarted.CompletedSessions().size(), 5u);
}

// A guest who picks a user name renames its account: the update of the identity attribute is refused
// while another account holds the name, and otherwise the account, its cloud data and its notifications
// answer under the new name only, across a restart too, and the device still finds one account.
TEST(BackendStore, ANewUserNameRenamesTheAccountWithItsDataAcrossARestart) {
    testsupport::TempDir dir("rename");
    const std::string states = R"([{"key":"PLAYERGAMEDATA","value":"base-of-ann"}])";
    const std::string stored =
        "version=latest&checksum_method=sha1&states=" + httplib::detail::encode_query_param(states) +
        "&checksum=da63e117d1de3138019edfde48ef5ca2bed3dfa7";
    auto devices = [](const FakeBackend& fake) {
        return Call(fake, "POST", "profile/search", "query=device_id%3Dd-guest")["count"];
    };
    {
        FakeBackend fake(Saved(dir));
        fake.AddUser("username", "taken", {{"device_id", "d-other"}});
        EXPECT_EQ(Call(fake, "POST", "profile/username/guest-1/new",
                       "attrib%3Ausername=guest-1&attrib%3Adevice_id=d-guest&attrib%3Aroles=Normal%2CGuest")
                      ["status"],
                  "ok");
        EXPECT_EQ(Call(fake, "POST", "storage/username/guest-1/latest", stored)["status"], "ok");
        fake.QueueNotification("username", "guest-1", {{"msg", "welcome"}});
        // Saved once under the old name, so that the restart shows what the rename left in the file.
        EXPECT_EQ(Call(fake, "POST", "profile/username/guest-1", "attrib%3Aname=Guest")["status"], "ok");
        const auto refused = Call(fake, "POST", "profile/username/guest-1", "attrib%3Ausername=taken");
        EXPECT_EQ(refused["error"]["code_str"], "E_PROFILE_EXISTS") << refused.dump();
        EXPECT_TRUE(fake.FindUser("username", "guest-1")) << "a refused rename changes nothing";
        EXPECT_EQ(Call(fake, "POST", "profile/username/guest-1",
                       "attrib%3Ausername=ann&attrib%3Aroles=Normal")["status"],
                  "ok");
        EXPECT_EQ(Call(fake, "GET", "profile/username/guest-1")["error"]["code_str"], "E_PROFILE_NOT_FOUND");
        EXPECT_EQ(Call(fake, "GET", "profile/username/ann")["status"], "ok");
        EXPECT_EQ(devices(fake), 1);
    }
    FakeBackend again(Saved(dir));
    EXPECT_FALSE(again.FindUser("username", "guest-1")) << "the old name's row is gone";
    const auto ann = again.FindUser("username", "ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->attribs,
              (FakeBackend::Fields{
                  {"username", "ann"}, {"device_id", "d-guest"}, {"roles", "Normal"}, {"name", "Guest"}}));
    const auto base = again.State("username", "ann", "latest");
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].value, "base-of-ann");
    EXPECT_EQ(again.QueuedNotifications("username", "ann"), 1u);
    EXPECT_EQ(devices(again), 1);
    EXPECT_TRUE(again.IntegrityCheck());
}

// The cloud data the backend stored (a player's base) is read back whole after a restart, with the order
// of its keys.
TEST(BackendStore, StoredCloudDataKeepsItsValuesAndOrderAcrossARestart) {
    testsupport::TempDir dir("store");
    // sha1 made outside our code: printf '%s' '[{"key":"b","value":"2"},{"key":"a","value":{"n":1}}]' |
    // sha1sum
    const std::string states = R"([{"key":"b","value":"2"},{"key":"a","value":{"n":1}}])";
    const std::string sha1 = "4c1a489f53e7dc96c107f2a3de6c861e5a7601d1";
    {
        FakeBackend fake(Saved(dir));
        fake.AddUser("username", "ann");
        const auto reply =
            Call(fake, "POST", "storage/username/ann/latest",
                 "version=latest&checksum_method=sha1&states=" + httplib::detail::encode_query_param(states) +
                     "&checksum=" + sha1);
        ASSERT_EQ(reply["status"], "ok") << reply.dump();
    }
    FakeBackend again(Saved(dir));
    const auto entries = again.State("username", "ann", "latest");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "b");
    EXPECT_EQ(entries[0].value, "2");
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[1].value, (json{{"n", 1}}));
}

// A file that is not the stand-in's database is refused as it stands, not overwritten; and a second
// stand-in on a folder in use or on a port in use does not start.
TEST(BackendStore, RefusesAForeignFileAFolderInUseAndAPortInUse) {
    {
        testsupport::TempDir dir("store");
        const auto file = dir.path() / FakeBackend::kDatabaseFile;
        std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
        EXPECT_THROW(FakeBackend{Saved(dir)}, std::runtime_error);
        EXPECT_EQ(ReadAll(file), std::string(4096, 'x'));
    }
    testsupport::TempDir dir("store");
    FakeBackend first(Saved(dir));
    EXPECT_THROW(FakeBackend{Saved(dir)}, std::runtime_error) << "one stand-in a folder";
    testsupport::TempDir other("store");
    auto samePort = Saved(other);
    samePort.port = std::stoi(first.host().substr(first.host().rfind(':') + 1));
    EXPECT_THROW(FakeBackend{samePort}, std::runtime_error) << "the port is not shared";
    samePort.port = 0;
    EXPECT_NO_THROW(FakeBackend{samePort}) << "the folder's lock went with the refused stand-in";
}

// A request whose values do not read gets the protocol's error envelope and changes nothing saved; the
// request log names the path but never the secret key a GET carries in its query.
TEST(BackendStore, UnreadableValuesGetTheErrorEnvelopeAndTheLogKeepsNoSecret) {
    testsupport::TempDir dir("store");
    std::vector<std::string> log;
    std::mutex lock;
    {
        FakeBackend fake(Saved(dir, [&](const std::string& line) {
            std::lock_guard guard(lock);
            log.push_back(line);
        }));
        fake.AddUser("username", "ann", {}, {{"rp", 4}});
        for (const std::string bad : {"rp=lots", "rp=%2B", "rp="}) {
            auto reply = Call(fake, "POST", "scores/profile/username/ann/set", bad);
            EXPECT_EQ(reply["status"], "error") << bad;
            EXPECT_EQ(reply["error"]["code_str"], "E_BAD_REQUEST") << bad;
        }
        EXPECT_EQ(Call(fake, "GET", "timer/current_time")["status"], "ok") << "still answering";
        const auto wrongKey =
            httplib::Client(fake.host())
                .Get("/v1/app/10001/timer/current_time?secret_key=nope", {{"Accept", "application/json"}});
        ASSERT_TRUE(wrongKey);
        EXPECT_EQ(json::parse(wrongKey->body)["error"]["code_str"], "E_INVALID_SECRET_KEY");
    }
    FakeBackend again(Saved(dir));
    EXPECT_EQ(again.FindUser("username", "ann")->scores,
              (std::vector<std::pair<std::string, double>>{{"rp", 4}}));
    std::lock_guard guard(lock);
    ASSERT_GE(log.size(), 5u);
    for (const auto& line : log) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_NE(log.back().find("GET timer/current_time 200"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find("E_INVALID_SECRET_KEY"), std::string::npos) << log.back();
}

// A number that is not finite is refused whole (a store would keep it as null, which then no longer reads);
// a row that does not read at a start is named in one line and kept as it is, never written over.
TEST(BackendStore, NonFiniteNumbersAreRefusedAndAnUnreadableRowIsNamedAndKept) {
    testsupport::TempDir dir("store");
    {
        FakeBackend fake(Saved(dir));
        fake.AddUser("username", "ann", {}, {{"x3", 7}}, {{"gems", 1e308}});
        for (const std::string bad :
             {"x3=%2Bnan", "x3=nan", "x3=inf", "x3=-inf", "x3=1e999", "x3=%2B1e308%20", "x3="}) {
            auto reply = Call(fake, "POST", "scores/profile/username/ann/set", bad);
            EXPECT_EQ(reply["error"]["code_str"], "E_BAD_REQUEST") << bad << " " << reply.dump();
        }
        EXPECT_EQ(Call(fake, "POST", "scores/profile/username/ann/set", "x3=%2B1e308")["status"], "ok")
            << "a large finite sum is kept";
        EXPECT_EQ(Call(fake, "POST", "scores/profile/username/ann/set", "x3=%2B1e308")["error"]["code_str"],
                  "E_BAD_REQUEST")
            << "a sum that overflows";
        EXPECT_EQ(Call(fake, "POST", "wallet/username/ann/credit", "gems=1e308")["error"]["code_str"],
                  "E_BAD_REQUEST");
    }
    const auto file = dir.path() / FakeBackend::kDatabaseFile;
    {
        FakeBackend again(Saved(dir));
        const auto ann = again.FindUser("username", "ann");
        ASSERT_TRUE(ann) << "the account still reads after a restart";
        EXPECT_EQ(ann->scores, (std::vector<std::pair<std::string, double>>{{"x3", 7 + 1e308}}));
        EXPECT_EQ(ann->wallet, (std::vector<std::pair<std::string, double>>{{"gems", 1e308}}));
        again.AddUser("username", "bob");
    }
    // A row as an older stand-in wrote a NaN: null where a number belongs.
    const std::string broken = R"({"mode":"username","id":"ann","scores":[["x3",null]]})";
    Sql(file, "UPDATE users SET v = CAST('" + broken + "' AS BLOB) WHERE rowid = 1");
    Lines log;
    {
        FakeBackend third(Saved(dir, log.sink()));
        EXPECT_FALSE(third.FindUser("username", "ann"));
        EXPECT_TRUE(third.FindUser("username", "bob")) << "the other rows read on";
        EXPECT_NE(Call(third, "POST", "profile/username/ann/new", "attrib%3Ausername=ann")["status"], "ok")
            << "a new account is not written over the row that does not read";
    }
    EXPECT_EQ(log.Count("row 1 of table users in backend.sqlite does not read"), 1);
    EXPECT_EQ(log.Count("ann"), 0) << "the line names the row, not the player";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT CAST(v AS TEXT) FROM users WHERE rowid = 1", -1, &row, nullptr);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), broken) << "kept as it is";
    sqlite3_finalize(row);
    sqlite3_close(db);
}

// A request that is refused part way changes nothing, in memory or in the store: its entries are all read
// before any applies.
TEST(BackendStore, ARefusedRequestChangesNothing) {
    testsupport::TempDir dir("store");
    // sha1 made outside our code: printf '%s' '<states>' | sha1sum
    const std::string states = R"([{"key":"a","value":"new"},{"value":"no key"}])";
    const std::string sha1 = "fb2b00c6ac4ef8e0bf4cf158d473b1b34645555a";
    struct Case {
        const char* what;
        std::string path, fields;
    };
    const std::vector<Case> cases = {
        {"a score that does not read after one that does", "scores/profile/username/ann/set", "x1=5&x2=abc"},
        {"a debit the second currency cannot pay", "wallet/username/ann/debit", "gold=1&gems=99"},
        {"an attribute the profile does not take after one it does", "profile/username/ann",
         "attrib%3Aname=Changed&other=1"},
        {"a session id that is not one", "session/username/ann/bulk_delete", "sessions=%5B%22s1%22%2C5%5D"},
        {"a state without a key after one with", "storage/username/ann/latest",
         "version=latest&checksum_method=sha1&states=" + httplib::detail::encode_query_param(states) +
             "&checksum=" + sha1},
    };
    {
        FakeBackend fake(Saved(dir));
        fake.AddUser("username", "ann", {{"name", "Ann"}}, {{"x1", 1}}, {{"gold", 10}, {"gems", 2}});
        ASSERT_EQ(Call(fake, "POST", "session/username/ann/new")["status"], "ok");
        const std::string fine = R"([{"key":"a","value":"old"}])";
        // printf '%s' '[{"key":"a","value":"old"}]' | sha1sum
        ASSERT_EQ(
            Call(fake, "POST", "storage/username/ann/latest",
                 "version=latest&checksum_method=sha1&states=" + httplib::detail::encode_query_param(fine) +
                     "&checksum=4283c0181ec1654cf0f4eda04ae324467f72d05d")["status"],
            "ok");
        for (const auto& c : cases)
            EXPECT_EQ(Call(fake, "POST", c.path, c.fields)["status"], "error") << c.what;
        const auto ann = fake.FindUser("username", "ann");
        EXPECT_EQ(ann->scores, (std::vector<std::pair<std::string, double>>{{"x1", 1}}));
        EXPECT_EQ(ann->wallet, (std::vector<std::pair<std::string, double>>{{"gold", 10}, {"gems", 2}}));
        EXPECT_EQ(ann->attribs, (FakeBackend::Fields{{"username", "ann"}, {"name", "Ann"}}));
    }
    FakeBackend again(Saved(dir));
    const auto ann = again.FindUser("username", "ann");
    EXPECT_EQ(ann->scores, (std::vector<std::pair<std::string, double>>{{"x1", 1}}));
    EXPECT_EQ(ann->wallet, (std::vector<std::pair<std::string, double>>{{"gold", 10}, {"gems", 2}}));
    EXPECT_EQ(ann->attribs, (FakeBackend::Fields{{"username", "ann"}, {"name", "Ann"}}));
    const auto kept = again.State("username", "ann", "latest");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].value, "old");
    EXPECT_EQ(Call(again, "POST", "session/s1/username/ann/delete")["status"], "ok")
        << "the session the refused bulk delete named is still there";
}

// A debit takes a balance down to zero and no further; a credit of a negative amount is a debit.
TEST(BackendStore, AWalletNeverGoesBelowZero) {
    FakeBackend fake;
    fake.AddUser("username", "ann", {}, {}, {{"gems", 5}});
    struct Case {
        const char* op;
        const char* fields;
        const char* code;  // empty: accepted
        double after;
    };
    const Case cases[] = {
        {"debit", "gems=6", "E_INSUFFICIENT_FUNDS", 5},
        {"debit", "gems=5", "", 0},
        {"debit", "gems=0.5", "E_INSUFFICIENT_FUNDS", 0},
        {"credit", "gems=-1", "E_INSUFFICIENT_FUNDS", 0},
        {"credit", "gems=3", "", 3},
        {"debit", "gold=1", "E_INSUFFICIENT_FUNDS", 3},
    };
    for (const auto& c : cases) {
        auto reply = Call(fake, "POST", std::string("wallet/username/ann/") + c.op, c.fields);
        const std::string expected = *c.code ? c.code : "accepted";
        EXPECT_EQ(reply["status"] == "ok" ? std::string("accepted") : reply["error"].value("code_str", ""),
                  expected)
            << c.op << " " << c.fields;
        const auto wallet = fake.FindUser("username", "ann")->wallet;
        ASSERT_FALSE(wallet.empty());
        EXPECT_EQ(wallet[0].second, c.after) << c.op << " " << c.fields;
        EXPECT_EQ(wallet.size(), 1u) << "a refused debit adds no currency";
    }
}

// Another program's database (the game's own preferences) is refused before the stand-in writes anything
// in it; a file of 0 bytes starts an empty backend and says so.
TEST(BackendStore, AnotherProgramsDatabaseIsLeftAsItIsAndAnEmptyFileIsNamed) {
    const char* foreign[] = {
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value BLOB); INSERT INTO prefs VALUES ('a', 'b');",
        // A table of one of the stand-in's names but another program's columns.
        "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES (1, 'ann');",
        // The stand-in's own tables, but the file carries another program's id.
        "CREATE TABLE users (k BLOB PRIMARY KEY, v BLOB NOT NULL); PRAGMA application_id = 1234;",
        // The stand-in's tables with something of another program's among them.
        "CREATE TABLE users (k BLOB PRIMARY KEY, v BLOB NOT NULL); CREATE INDEX byvalue ON users (v);",
    };
    for (const char* sql : foreign) {
        testsupport::TempDir dir("store");
        const auto file = dir.path() / FakeBackend::kDatabaseFile;
        Sql(file, sql);
        const std::string before = ReadAll(file);
        try {
            FakeBackend refused(Saved(dir));
            ADD_FAILURE() << "another program's database was taken: " << sql;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("not the stand-in's"), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
        EXPECT_EQ(ReadAll(file), before) << "not a byte written: " << sql;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << sql;
    }
    {
        // A file of the stand-in made before it marked its files opens and is marked.
        testsupport::TempDir dir("store");
        const auto file = dir.path() / FakeBackend::kDatabaseFile;
        Sql(file, "CREATE TABLE users (k BLOB PRIMARY KEY, v BLOB NOT NULL); PRAGMA user_version = 1;");
        { FakeBackend older(Saved(dir)); }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* id = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &id, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(id), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(id, 0), 0x48765374);  // "HvSt"
        sqlite3_finalize(id);
        sqlite3_close(db);
        EXPECT_NO_THROW(FakeBackend{Saved(dir)}) << "the marked file opens again";
    }
    testsupport::TempDir dir("store");
    const auto file = dir.path() / FakeBackend::kDatabaseFile;
    std::ofstream(file, std::ios::binary).close();
    Lines log;
    {
        FakeBackend fake(Saved(dir, log.sink()));
        fake.AddUser("username", "ann");
    }
    EXPECT_EQ(log.Count("backend.sqlite is empty (0 bytes); starting an empty backend"), 1);
    Lines again;
    FakeBackend second(Saved(dir, again.sink()));
    EXPECT_TRUE(second.FindUser("username", "ann"));
    EXPECT_EQ(again.Count("is empty"), 0) << "only a file of 0 bytes is named so";
    testsupport::TempDir fresh("store");
    Lines none;
    FakeBackend first(Saved(fresh, none.sink()));
    EXPECT_EQ(none.Count("is empty"), 0) << "a new folder has no file to name";
}

// A gift request is kept with the rest of the state: the other players list it until they answer it or it
// expires, and a restart keeps it and the answers.
TEST(BackendStore, GiftRequestsAreKeptUntilAnsweredOrExpired) {
    testsupport::TempDir dir("store");
    std::string asked;
    {
        FakeBackend fake(Saved(dir));
        fake.SetClock(5000);
        fake.AddUser("username", "ann", {{"name", "Ann"}});
        fake.AddUser("username", "bob");
        fake.AddUser("username", "cat");
        const auto made =
            Call(fake, "POST", "gifts/username/ann/request/new",
                 "expiry=3600&items=" +
                     httplib::detail::encode_query_param(
                         R"([{"processed":false,"auto_process":true,"item":{"kind":"energy"}}])"));
        ASSERT_EQ(made["status"], "ok") << made.dump();
        asked = made["request_id"];
        EXPECT_EQ(Call(fake, "POST", "gifts/username/cat/request/new", "expiry=0")["status"], "ok")
            << "a request that expires at once";
        EXPECT_TRUE(
            Call(fake, "GET", "gifts/username/ann/list", "start=0&limit=10&sort=asc")["requests"].empty())
            << "not one's own, nor one expired";
        EXPECT_EQ(Call(fake, "POST", "gifts/username/bob/request/reply",
                       "request_id=" + asked + "&resp=accept")["status"],
                  "ok");
        EXPECT_EQ(Call(fake, "POST", "gifts/username/bob/request/reply",
                       "request_id=" + asked + "&resp=deny")["error"]["code_str"],
                  "E_GIFT_REQUEST_ANSWERED");
        EXPECT_EQ(Call(fake, "POST", "gifts/username/bob/request/reply",
                       "request_id=g999&resp=accept")["error"]["code_str"],
                  "E_GIFT_REQUEST_NOT_FOUND");
    }
    FakeBackend again(Saved(dir));
    again.SetClock(5000 + 3599);
    const auto listed = Call(again, "GET", "gifts/username/cat/list", "start=0&limit=10&sort=desc");
    ASSERT_EQ(listed["requests"].size(), 1u) << listed.dump();
    const auto& request = listed["requests"][0];
    EXPECT_EQ(request["id"], asked);
    EXPECT_EQ(request["user"]["name"], "Ann");
    EXPECT_EQ(request["expiry_time"]["timestamp"], 8600);
    EXPECT_EQ(request["extra"], json::parse(R"([{"kind":"energy","processed":false,"auto_process":true}])"));
    EXPECT_TRUE(
        Call(again, "GET", "gifts/username/bob/list", "start=0&limit=10&sort=asc")["requests"].empty())
        << "bob answered it before the restart";
    again.SetClock(8600);
    EXPECT_TRUE(
        Call(again, "GET", "gifts/username/cat/list", "start=0&limit=10&sort=asc")["requests"].empty())
        << "expired at its timestamp";
}

// A refusal names what was wrong in the request, never its values: the form carries the secret key.
TEST(BackendStore, ARefusalNamesWhatWasWrongNotTheValuesSent) {
    FakeBackend fake;
    httplib::Client client(fake.host());
    client.set_read_timeout(10);
    const httplib::Headers accept = {{"Accept", "application/json"}};
    const std::string form = "secret_key=" + kKey + "&name=%zzsecret-value";
    struct Case {
        const char* what;
        httplib::Result res;
        const char* names;
    };
    Case cases[] = {
        {"broken form escaping",
         client.Post("/v1/app/10001/timer/current_time", accept, form, "application/x-www-form-urlencoded"),
         "form escaping of field 2 (name)"},
        {"broken path escaping",
         client.Get("/v1/app/10001/profile/username/%zzsecret-value?secret_key=" + kKey, accept),
         "path escaping of segment 3"},
        {"a form of another type",
         client.Post("/v1/app/10001/timer/current_time", accept, "secret_key=" + kKey + "&name=secret-value",
                     "text/secret-value"),
         "POST content type"},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(c.res) << c.what;
        auto reply = json::parse(c.res->body, nullptr, false);
        const std::string message = reply["error"]["message"];
        EXPECT_NE(message.find(c.names), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(c.res->body.find(kKey), std::string::npos) << c.what << ": " << c.res->body;
        EXPECT_EQ(c.res->body.find("secret-value"), std::string::npos) << c.what << ": " << c.res->body;
    }
}

}  // namespace
