/*
 * Runs the game as a separate process against a fake backend held by the test, and checks sign-in
 * from both sides: the order of the lines the game logs, and the users and requests the fake has
 * recorded. The fixture gives each test its own fake and data folder, and Run passes the fake's
 * host as a switch and its credentials through the environment. Device ids staged or kept in the
 * data folder tie the two sides together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "backend/KSConfiguration.h"
#include "services/AndroidDevice.h"
#include "services/standin/FakeBackend.h"
#include "support/TempDir.h"

namespace {

using Kestrune::KSConfiguration;
using services::standin::FakeBackend;

int Count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

std::string Attrib(const FakeBackend::User& u, const std::string& name) {
    for (const auto& [k, v] : u.attribs)
        if (k == name) return v;
    return "<none>";
}

/// A device id staged in the data folder before a run, as an earlier start would have kept it.
constexpr const char* kDevice = "desktop-00000000000000a1";

// Members are initialised in the order they are declared, so dir has to stay above data, whose
// path is built from it.
class BackendRun : public ::testing::Test {
protected:
    FakeBackend fake;
    testsupport::TempDir dir{"backendrun"};
    std::string data = (dir.path() / "data").string();

    void StageDeviceId() {
        // No run has made the data folder yet, and an ofstream does not create folders.
        std::filesystem::create_directories(data);
        // The stream is a temporary, closed at the end of the statement, so the id is on disk
        // before the game starts.
        std::ofstream(std::filesystem::path(data) / services::AndroidDevice::kDeviceIdFile)
            << kDevice << "\n";
    }
    // Gives an empty string when the file is missing, which then fails the caller's prefix check.
    std::string KeptDeviceId() const {
        std::ifstream in(std::filesystem::path(data) / services::AndroidDevice::kDeviceIdFile);
        std::string id;
        std::getline(in, id);
        return id;
    }

    apptest::GameRun Run(double seconds, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--data-dir", data,       "--seconds", std::to_string(seconds),
                                      "--backend",  fake.host()};
        // The extra switches go after the common ones, so a test can add scripted input without
        // repeating the folder, length and host.
        args.insert(args.end(), extra.begin(), extra.end());
        const std::vector<std::string> env{
            std::string(KSConfiguration::APP_ID_SETTING) + "=" + fake.appId(),
            std::string(KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey()};
        return apptest::RunGame(args, env, (dir.path() / "out.txt").string());
    }
};

TEST_F(BackendRun, AFirstStartSignsInANewGuestForTheDeviceWithoutAPopup) {
    const auto run = Run(8);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int made = apptest::FindLine(lines, "online: new profile ");
    ASSERT_GE(made, 0) << run.output;
    // The text "online: new profile " is 20 characters long, so the rest of the line is the name.
    // This needs the log line to begin with that text and to end with the name.
    const std::string name = lines[static_cast<std::size_t>(made)].substr(20);
    EXPECT_EQ(name.size(), 36u) << "a generated unique name";
    EXPECT_GT(apptest::FindLine(lines, "online: signed in as " + name + " (roles Normal,Guest, guest)", made),
              made)
        << run.output;
    // No popup of the sign-in's: the tutorial level's own message box is the only one.
    EXPECT_EQ(Count(lines, "popup opened: "), Count(lines, "popup opened: FTUETutorialPopUp")) << run.output;

    // The fake holds the guest, bound to this device, and every request had a right frame.
    const auto user = fake.FindUser("username", name);
    ASSERT_TRUE(user);
    EXPECT_EQ(Attrib(*user, "roles"), "Normal,Guest");
    const std::string device = KeptDeviceId();
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(device.rfind("desktop-", 0), 0u) << device;
    EXPECT_EQ(Attrib(*user, "device_id"), device);
    for (const auto& r : fake.requests()) EXPECT_EQ(r.problem, "") << r.target;
}

TEST_F(BackendRun, TwoProfilesOfTheDeviceAskWhichToLoadAndYesSignsInToTheFirst) {
    // Has to come before Run, so that the game starts with the very id that both profiles carry.
    StageDeviceId();
    fake.AddUser("username", "alpha", {{"device_id", kDevice}, {"roles", "Normal"}});
    fake.AddUser("username", "beta", {{"device_id", kDevice}, {"roles", "Normal"}});
    const auto run = Run(10, {"--at", "8=press Canvas/Viewport/SimpleYesNoPopup(Clone)/Yes"});
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    // Each search starts from the line the one before it found, so the checks below prove the
    // order: profiles found, question asked, Yes pressed, signed in.
    const int found = apptest::FindLine(lines, "online: 2 profile(s) found: alpha, beta");
    const int popup = apptest::FindLine(lines, "popup opened: SimpleYesNoPopup", found);
    const int yes = apptest::FindLine(lines, "input at 8.00 s", popup);
    const int signedIn = apptest::FindLine(lines, "online: signed in as alpha (roles Normal)", yes);
    ASSERT_GE(found, 0) << run.output;
    EXPECT_GT(popup, found) << run.output;
    ASSERT_GT(yes, popup) << run.output;
    EXPECT_GT(signedIn, yes) << run.output;
    // Exactly one sign-in, so the game did not also enter beta or a new guest.
    EXPECT_EQ(Count(lines, "online: signed in as "), 1) << run.output;
    EXPECT_EQ(Count(lines, "online: new profile"), 0) << run.output;
    // The chosen profile keeps the device; the other one is unbound from it.
    EXPECT_EQ(Attrib(*fake.FindUser("username", "alpha"), "device_id"), kDevice);
    EXPECT_EQ(Attrib(*fake.FindUser("username", "beta"), "device_id"), "");
}

TEST_F(BackendRun, WithoutTheSwitchTheRunPlaysOfflineAndAsksTheBackendNothing) {
    // The credentials are given as in the other tests, so the absent --backend switch is the only
    // thing that keeps this run offline.
    const std::vector<std::string> env{
        std::string(KSConfiguration::APP_ID_SETTING) + "=" + fake.appId(),
        std::string(KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey()};
    const auto run =
        apptest::RunGame({"--data-dir", data, "--seconds", "8"}, env, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_EQ(Count(run.Lines(), "online: "), 0) << run.output;
    // The log shows that the game said nothing about going online; the fake's own counter shows
    // that no request reached it.
    EXPECT_EQ(fake.count(), 0u);
}

}  // namespace
