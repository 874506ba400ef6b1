/*
 * Feeds reply texts to KV_RunningLeaguesReply::Read and checks how it splits them. An accepted
 * reply yields a count, the leagues that could be read and the entries that were skipped; other
 * text yields an error with code, name and message. The count is the server's claim and can differ
 * from the number of leagues read, so the two are checked separately.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/KV_RunningLeaguesReply.h"

using KV_Async::KV_RunningLeaguesReply;
using nlohmann::json;

namespace {

json League(const std::string& id) {
    // The type id is made from the league id, so a mix-up between entries would show.
    return {{"league_id", id},
            {"name", id},
            {"description", ""},
            {"start_time_timestamp", 1},
            {"start_time", "2026-01-01 00:00:00"},
            {"type_id", "T_" + id}};
}

TEST(KV_RunningLeaguesReplyTest, AnOkReplyCountsItsLeaguesWhenItGivesNoCountAndSkipsWhatIsNotALeague) {
    struct Case {
        const char* what;
        json reply;
        std::int64_t count;
        std::size_t leagues, skipped;
    };
    // The count falls back to the list's length when it is missing or not a number: the text "5"
    // is ignored and one listed league gives 1. That length includes skipped entries, so a league
    // and a 3 give 2. A given count is kept even without leagues, and a count of 0 means the list
    // is not read at all.
    const Case cases[] = {
        {"counted", {{"status", "ok"}, {"count", 2}, {"leagues", {League("A"), League("B")}}}, 2, 2, 0},
        {"no count", {{"status", "ok"}, {"leagues", {League("A"), 3}}}, 2, 1, 1},
        {"count as text", {{"status", "ok"}, {"count", "5"}, {"leagues", {League("A")}}}, 1, 1, 0},
        {"count 0", {{"status", "ok"}, {"count", 0}, {"leagues", {League("A")}}}, 0, 0, 0},
        {"no leagues", {{"status", "ok"}, {"count", 3}}, 3, 0, 0},
        {"leagues not a list", {{"status", "ok"}, {"count", 1}, {"leagues", League("A")}}, 1, 0, 0},
        {"league without its id", {{"status", "ok"}, {"count", 1}, {"leagues", {{{"name", "x"}}}}}, 1, 0, 1},
    };
    for (const auto& c : cases) {
        const auto r = KV_RunningLeaguesReply::Read(c.reply.dump());
        EXPECT_FALSE(r.error) << c.what;
        EXPECT_EQ(r.count, c.count) << c.what;
        EXPECT_EQ(r.leagues.size(), c.leagues) << c.what;
        EXPECT_EQ(r.skipped.size(), c.skipped) << c.what;
    }
    const auto r = KV_RunningLeaguesReply::Read(cases[0].reply.dump());
    // The league sits beside its type id in the entry, and the order of the reply is kept.
    EXPECT_EQ(r.leagues[1].league.league_id, "B");
    EXPECT_EQ(r.leagues[1].type_id, "T_B");
}

TEST(KV_RunningLeaguesReplyTest, EveryOtherReplyIsAnError) {
    struct Case {
        std::string text;
        int code;
        std::string codeStr, message;
        bool parseError;
    };
    // The status must be exactly "ok" in lower case. A proper error object passes its own three
    // values on, while an error that is just text leaves them at 0 and empty. An object with
    // another status is quoted after "Server error: ".
    const Case cases[] = {
        {R"({"status":"error","error":{"code":-5,"code_str":"E_Y","message":"why"}})", -5, "E_Y", "why",
         false},
        {R"({"status":"error","error":"down"})", 0, "", "", false},
        {R"({"status":"OK","count":1})", -20, "E_SERVER_ERROR", R"(Server error: {"status":"OK","count":1})",
         false},
        {R"({"count":1})", -20, "E_SERVER_ERROR", R"(Server error: {"count":1})", false},
        {"", -20, "E_SERVER_ERROR", "Invalid JSON in output", true},
        {"\"ok\"", -20, "E_SERVER_ERROR", "Invalid JSON in output\"ok\"", false},
        {"{\"status\":", -20, "E_SERVER_ERROR", "Invalid JSON in output{\"status\":", true},
    };
    for (const auto& c : cases) {
        const auto r = KV_RunningLeaguesReply::Read(c.text);
        // Must stop the test on failure, because the lines below read through the error.
        ASSERT_TRUE(r.error) << c.text;
        EXPECT_EQ(r.error->err_code, c.code) << c.text;
        EXPECT_EQ(r.error->err_str, c.codeStr) << c.text;
        EXPECT_EQ(r.error->err_msg, c.message) << c.text;
        // Set just for text that does not parse: a bare "ok" string is valid JSON, so it is an
        // error without a parse error.
        EXPECT_EQ(!r.parseError.empty(), c.parseError) << c.text;
        EXPECT_TRUE(r.leagues.empty());
    }
}

}  // namespace
