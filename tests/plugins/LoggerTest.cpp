/*
 * Checks the text the debug logger builds and the response files it saves. Small callers log
 * through it and their lines are then looked for in the captured log, while the signature parser
 * and the formatter are called directly and their results compared. The last test turns the debug
 * switch on and freezes the wall clock, because a saved file's name carries the time.
 */
#include <filesystem>

#include "PluginsTest.h"
#include "engine/core/WallClock.h"
#include "plugins/foundation/Debug.h"

using KVUtils::Diagnostics::Debug;
namespace fs = std::filesystem;

namespace {

struct PricingTool {
    static void ParseServerResponse(const std::string& message) { Debug::Log(message); }
    void Refresh() {
        // The call is made inside the lambda's own body, yet the expected head still names the
        // enclosing Refresh, not the lambda.
        auto inner = [] { Debug::Log("from a lambda"); };
        inner();
    }
};

// Has no enclosing class, so the class part of the expected head reads NotFound.
void FreeFunctionLogs() {
    Debug::Log("free");
}

class LoggerTest : public pluginstest::PluginsTest {};

// A compiler whose standard library has no source location (clang 14 with this one) gives the logger the bare
// function name only, so the heads that name the caller are checked where the caller's signature is known.
#if defined(__cpp_lib_source_location)
#define HOVREN_SKIP_WITHOUT_CALLER_SIGNATURE()
#else
#define HOVREN_SKIP_WITHOUT_CALLER_SIGNATURE() GTEST_SKIP() << "this compiler gives no caller's signature"
#endif

TEST_F(LoggerTest, HeadNamesTheCallersClassAndMethod) {
    HOVREN_SKIP_WITHOUT_CALLER_SIGNATURE();
    PricingTool::ParseServerResponse("hello");
    PricingTool().Refresh();
    FreeFunctionLogs();
    EXPECT_TRUE(Logged("KVLogs->PricingTool->ParseServerResponse->>hello"));
    EXPECT_TRUE(Logged("KVLogs->PricingTool->Refresh->>from a lambda"));
    EXPECT_TRUE(Logged("KVLogs->NotFound->FreeFunctionLogs->>free"));
}

TEST_F(LoggerTest, CallerOfReadsCompilerSignatures) {
    struct Case {
        const char* signature;
        const char* cls;
        const char* method;
    } cases[] = {
        {"void KVPlugins::NetworkUtil::Run(std::string, int)", "NetworkUtil", "Run"},
        {"static std::optional<int> KVPlugins::Utilities::Util::Get(const std::map<int, int>&)", "Util",
         "Get"},
        {"KVPlugins::KVPref::KVPref(std::string)", "KVPref", "KVPref"},
        {"void Outer<int>::Inner<char>::Go() [with T = int]", "Inner", "Go"},
        {"main()", "", "main"},
        {"", "", ""},
    };
    // Return type, template arguments, parameters and the trailing bracket must drop away:
    // Outer<int>::Inner<char>::Go() [with T = int] gives Inner and Go. A signature without a class
    // gives an empty class name.
    for (auto& c : cases) {
        auto [cls, method] = Debug::CallerOf(c.signature);
        EXPECT_EQ(cls, c.cls) << c.signature;
        EXPECT_EQ(method, c.method) << c.signature;
    }
}

TEST_F(LoggerTest, MessagesAreArgumentsAndFormatsAreTemplates) {
    // With a null argument list a lone {0} turns into empty text instead of an error; a second
    // placeholder, as in the later "a {0} b {1}", is an error.
    EXPECT_EQ(Debug::Log_Internal("C", "M", "{0}", nullptr), "KVLogs->C->M->>");
    std::vector<KVUtils::Diagnostics::FormatArg> json{R"({"a":{"b":1}})"};
    EXPECT_EQ(Debug::Log_Internal("C", "M", "{0}", &json), R"(KVLogs->C->M->>{"a":{"b":1}})");
    EXPECT_EQ(Debug::Log_Internal("", "", "x", nullptr), "KVLogs->NotFound->NotFound->>x");
    // A JSON text concatenated into a format is a broken template: the exception line replaces it.
    EXPECT_EQ(Debug::Log_Internal("C", "M", R"(reply {"a":1})", nullptr).rfind("KVLogs->Exception->", 0), 0u);
    EXPECT_EQ(Debug::Log_Internal("C", "M", "a {0} b {1}", nullptr).rfind("KVLogs->Exception->", 0), 0u);
    // Shows how values are rendered: true becomes True, null becomes nothing between the brackets,
    // and doubled braces come out single.
    std::vector<KVUtils::Diagnostics::FormatArg> args{42, true, 2.5, nullptr};
    EXPECT_EQ(Debug::Log_Internal("C", "M", "{0} {1} {2} [{3}] {{x}}", &args),
              "KVLogs->C->M->>42 True 2.5 [] {x}");

    HOVREN_SKIP_WITHOUT_CALLER_SIGNATURE();
    Debug::Log();
    Debug::LogFormat("value:{0}");
    // Log without a message still writes a line, so it and LogFormat together make two lines under
    // this head.
    EXPECT_EQ(CountLogged("->LoggerTest_MessagesAreArgumentsAndFormatsAreTemplates_Test->TestBody->>"), 2);
    EXPECT_TRUE(Logged("->TestBody->>value:"));
    Debug::LogException(std::runtime_error("boom"));
    EXPECT_TRUE(Logged("->TestBody->>Exception:boom"));
}

TEST_F(LoggerTest, SaveServerResponseKeepsOneFilePerLabel) {
    const fs::path folder = pluginsDir() + "/Debug_Data";
    // With the switch off the call reports success but leaves no folder behind.
    EXPECT_TRUE(Debug::SaveServerResponse("GVServerResponse", "off"));
    EXPECT_FALSE(fs::exists(folder));

    Debug::SetDebugLogEnabled(true);
    // Offset zero and the frozen time 09:07:03 on the 5th give the suffix _5_9_7_3: day, hour,
    // minute and second without leading zeros.
    engine::WallClock::SetLocalOffset(std::chrono::minutes(0));
    engine::WallClock::Freeze(
        engine::WallClock::TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 1 / 5)) +
        std::chrono::hours(9) + std::chrono::minutes(7) + std::chrono::seconds(3));
    EXPECT_TRUE(Debug::SaveServerResponse("GVServerResponse", "first"));
    // The step that deletes older files logs an exception on this first save, and the save still
    // succeeds.
    EXPECT_TRUE(Logged("KVPlugins->DeleteFileRegex->>Exception:"));
    EXPECT_TRUE(fs::exists(folder / "GVServerResponse_5_9_7_3.txt"));

    // A second later the name differs, so a single remaining file proves deletion, not
    // overwriting.
    engine::WallClock::Advance(std::chrono::seconds(1));
    EXPECT_TRUE(Debug::SaveServerResponse("GVServerResponse", "second"));
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        return out;
    };
    EXPECT_EQ(names(), std::vector<std::string>{"GVServerResponse_5_9_7_4.txt"});
    // A label that begins another label's name deletes that label's files too.
    EXPECT_TRUE(Debug::SaveServerResponse("GV", "other"));
    EXPECT_EQ(names(), std::vector<std::string>{"GV_5_9_7_4.txt"});
}

}  // namespace
