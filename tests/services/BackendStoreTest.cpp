#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
            const auto reply = Call(fake, "POST", "scores/profile/username/ann/set", bad);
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
    EXPECT_NE(log.back().find("GET /v1/app/10001/timer/current_time 200"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find("E_INVALID_SECRET_KEY"), std::string::npos) << log.back();
}

}  // namespace
