/*
 * Tests the clock, the timers and the stored app state against the fake backend. A test starts a
 * call with a tag, runs frames until the event arrives and then compares both sides: the payload
 * that the handlers copied out, and the request as the fake received it. The fixture subscribes to
 * the storage events by hand because it needs their payload; the numbers from 800 up, together
 * with this, are the key for removing each subscription again.
 */
#include <chrono>

#include "BackendTest.h"
#include "backend/ReplyMembers.h"
#include "backend/storage/KSAppState.h"
#include "backend/storage/StateRequest.h"
#include "backend/storage/StorageEvents.h"
#include "backend/timer/Timer.h"
#include "backend/timer/TimerEvents.h"
#include "backend/users/KSUser.h"
#include "engine/core/WallClock.h"

using namespace Kestrune;
using services::standin::FakeBackend;
using StorageEv = Kestrune::Events::Storage;
using TimerEv = Kestrune::Events::Timer;
using Internal::Modules::Storage::UpdateStateRequest;

namespace {

class ClockStorageTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        ListenFailure(TimerEv::OnCurrentTimeRequestFailed, "OnCurrentTimeRequestFailed");
        ListenFailure(TimerEv::OnTimerAddFailed, "OnTimerAddFailed");
        ListenFailure(StorageEv::OnStateRetrievalFailed, "OnStateRetrievalFailed");
        ListenFailure(StorageEv::OnStateUpdateFailed, "OnStateUpdateFailed");
        ListenFailure(StorageEv::OnStateKeyRetrievalFailed, "OnStateKeyRetrievalFailed");
        StorageEv::OnStateRetrieved.Subscribe(this, 800,
                                              [this](auto&, const std::string& version, auto& s, auto& tag) {
                                                  got = s;
                                                  askedVersion = version;
                                                  heard.push_back({"OnStateRetrieved", {}, tag});
                                              });
        StorageEv::OnStateUpdated.Subscribe(this, 801,
                                            [this](auto&, const std::string& version, auto& s, auto& tag) {
                                                got = s;
                                                askedVersion = version;
                                                heard.push_back({"OnStateUpdated", {}, tag});
                                            });
        StorageEv::OnStateKeysRetrieved.Subscribe(
            this, 802, [this](auto&, const std::string& version, auto& k, auto& tag) {
                keys = k;
                askedVersion = version;
                heard.push_back({"OnStateKeysRetrieved", {}, tag});
            });
        fake.AddUser("username", "pilot7");
        user = KSUser::Make("username", "pilot7");
    }
    // The events are static and outlive the fixture while the handlers capture this, so each
    // subscription made in SetUp by hand is removed here. The system clock comes back here as
    // well, so a test that froze it and stopped at a failed assertion does not pass the frozen
    // time on.
    void TearDown() override {
        StorageEv::OnStateRetrieved.Unsubscribe(this, 800);
        StorageEv::OnStateUpdated.Unsubscribe(this, 801);
        StorageEv::OnStateKeysRetrieved.Unsubscribe(this, 802);
        engine::WallClock::UseSystem();
        BackendTest::TearDown();
    }
    // Needs got to be set by an earlier storage event. An entry without a key shows as a question
    // mark.
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const auto& e : got->entries) out.push_back(e.key.value_or("?"));
        return out;
    }
    std::shared_ptr<KSUser> user;
    std::shared_ptr<KSAppState> got;
    // Unset means the reply had no list, which differs from an empty list.
    std::optional<std::vector<std::string>> keys;
    std::string askedVersion;
};

TEST_F(ClockStorageTest, AClockReplyOfZeroIsTheEpoch) {
    fake.SetClock(0);
    std::optional<std::int64_t> seconds;
    // Starts one millisecond before the epoch, so that the expected zero must come from the event.
    Timer::DateTime at{std::chrono::milliseconds(-1)};
    TimerEv::OnCurrentTimeRequestSuccess.Subscribe(this, 803, [&](std::int64_t s, Timer::DateTime d, auto&) {
        seconds = s;
        at = d;
    });
    Timer::GetCurrentTime("clock");
    ASSERT_TRUE(FramesUntil([&] { return seconds.has_value(); }));
    TimerEv::OnCurrentTimeRequestSuccess.Unsubscribe(this, 803);
    EXPECT_EQ(*seconds, 0);
    // The epoch is spelt as a calendar date here, independent of the UNIX_EPOC constant that Timer
    // offers.
    EXPECT_EQ(at, Timer::DateTime(std::chrono::sys_days(std::chrono::year(1970) / 1 / 1)));

    // A clock reply without an integer timestamp fails naming it.
    fake.AnswerBadly(FakeBackend::Bad::MistypedMember);
    Timer::GetCurrentTime("clock2");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnCurrentTimeRequestFailed"}));
    EXPECT_NE(heard[0].error.err_msg.find("timestamp"), std::string::npos);
}

TEST_F(ClockStorageTest, ATimerIsDueAtTheDeviceStartPlusItsInterval) {
    fake.SetClock(5000);
    // The device clock stands at 1000 s while the fake's says 5000. The 60 s timer must come out
    // at 1000 + 60 = 1060; counting from the server's time would give 5060.
    engine::WallClock::Freeze(std::chrono::system_clock::time_point(std::chrono::seconds(1000)));
    std::vector<std::shared_ptr<Timer>> added;
    TimerEv::OnTimerAddSuccess.Subscribe(this, 804,
                                         [&](const std::shared_ptr<Timer>& t, auto&) { added.push_back(t); });
    Timer::AddTimer(user, 60, TimerType::TIMER_ONE_SHOT, "a");
    ASSERT_TRUE(FramesUntil([&] { return added.size() == 1; }));
    EXPECT_EQ(added[0]->timestamp, 1060);
    EXPECT_EQ(added[0]->owner, user);
    EXPECT_EQ(added[0]->type, TimerType::TIMER_ONE_SHOT);
    EXPECT_EQ(added[0]->timer_id, "timer1");
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"timeout", "60"}}));

    // The type decides the name of the interval's field: timeout for one-shot, period for
    // periodic. An unknown type sends no interval, which leaves secret_key as the one field.
    Timer::AddTimer(user, 30, TimerType::TIMER_PERIODIC, "b");
    ASSERT_TRUE(FramesUntil([&] { return added.size() == 2; }));
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"period", "30"}}));
    Timer::AddTimer(user, 30, TimerType::TIMER_UNKNOWN, "c");
    ASSERT_TRUE(FramesUntil([&] { return added.size() == 3; }));
    TimerEv::OnTimerAddSuccess.Unsubscribe(this, 804);
    EXPECT_EQ(fake.last().fields.size(), 1u);

    std::shared_ptr<Timer> cancelled;
    TimerEv::OnTimerCancelSuccess.Subscribe(this, 805,
                                            [&](const std::shared_ptr<Timer>& t, auto&) { cancelled = t; });
    added[0]->Cancel("x");
    ASSERT_TRUE(FramesUntil([&] { return cancelled != nullptr; }));
    TimerEv::OnTimerCancelSuccess.Unsubscribe(this, 805);
    // The very object that was cancelled comes back, not a copy with the same id.
    EXPECT_EQ(cancelled, added[0]);
    EXPECT_EQ(fake.last().path, "timer/timer1/cancel");
}

TEST_F(ClockStorageTest, UnixTimeCutsTheFractionTowardZero) {
    using std::chrono::milliseconds;
    // Half a second either side of the epoch gives 0, where rounding down would make the earlier
    // one -1. Likewise -1.5 s gives -1 and not -2.
    EXPECT_EQ(Timer::ConvertToUnixTime(Timer::UNIX_EPOC + milliseconds(500)), 0);
    EXPECT_EQ(Timer::ConvertToUnixTime(Timer::UNIX_EPOC - milliseconds(500)), 0);
    EXPECT_EQ(Timer::ConvertToUnixTime(Timer::UNIX_EPOC - milliseconds(1500)), -1);
    EXPECT_EQ(Timer::ConvertToDateTime(1.25), Timer::UNIX_EPOC + milliseconds(1250));
}

TEST_F(ClockStorageTest, AStoreThenAFetchOfLatestRoundTripsTheEntriesInOrder) {
    OrderedMap<std::string, std::string> states;
    states.Set("PLAYERGAMEDATA", "eJzLSM3JyVcozy/KSQEAGgQEXQ==");
    // Quotes, backslashes and non-ASCII letters run through both JSON escaping and form escaping,
    // in the key as well as the value. alpha is set last and must stay last, so a store that sorts
    // its keys fails here.
    states.Set("quote\"back\\é", "ü \"x\" \\ /");
    states.Set("alpha", "");
    user->UpdateAppState(states, "latest", "put");
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"OnStateUpdated"})) << heard[0].error.err_msg;
    EXPECT_EQ(askedVersion, "latest");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"PLAYERGAMEDATA", "quote\"back\\é", "alpha"}));
    const auto sent = fake.last();
    ASSERT_EQ(sent.fields.size(), 5u);
    EXPECT_EQ(sent.fields[1], (std::pair<std::string, std::string>{"version", "latest"}));
    EXPECT_EQ(sent.fields[2], (std::pair<std::string, std::string>{"checksum_method", "sha1"}));
    // The states go out as exactly the text that StatesText builds, because the checksum is taken
    // over that text.
    EXPECT_EQ(sent.fields[3].second, UpdateStateRequest::StatesText(states));
    EXPECT_EQ(fake.State("username", "pilot7", "latest").size(), 3u);

    heard.clear();
    // The keys argument has three meanings: nullopt sends no keys field and brings every entry, a
    // list sends a JSON array and brings the entries named, and an empty list sends [] and brings
    // none.
    user->FetchAppState("latest", std::nullopt, "get");
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"OnStateRetrieved"}));
    EXPECT_TRUE(fake.last().Values("keys").empty());
    EXPECT_EQ(got->version, "latest");
    EXPECT_EQ(got->owner, user);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"PLAYERGAMEDATA", "quote\"back\\é", "alpha"}));
    EXPECT_EQ(got->entries[1].value, "ü \"x\" \\ /");
    EXPECT_TRUE(got->entries[0].last_modified.has_value());

    heard.clear();
    user->FetchAppState("latest", std::vector<std::string>{"PLAYERGAMEDATA"}, "one");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(fake.last().Values("keys"), (std::vector<std::string>{R"(["PLAYERGAMEDATA"])"}));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"PLAYERGAMEDATA"}));

    heard.clear();
    KSManager::FetchAppState(user, "latest", std::vector<std::string>{}, "none");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(fake.last().Values("keys"), (std::vector<std::string>{"[]"}));
    EXPECT_TRUE(got->entries.empty());
}

TEST_F(ClockStorageTest, TheChecksumIsTheSha1OfTheStatesTextAsSent) {
    EXPECT_EQ(UpdateStateRequest::StatesText({}), "[]");
    EXPECT_EQ(UpdateStateRequest::Checksum("[]"), "97d170e1550eee4afc0af065b78cda302a97674c");
    OrderedMap<std::string, std::string> one;
    one.Set("a", "x\"\\é");
    EXPECT_EQ(UpdateStateRequest::StatesText(one), R"([{"key":"a","value":"x\"\\é"}])");
    EXPECT_EQ(UpdateStateRequest::Checksum(UpdateStateRequest::StatesText(one)),
              "2fad38ac928b3a97a6c8906f7e17ab43e53a09b1");

    // An empty update goes through the peer's checksum check too.
    user->UpdateAppState({}, "v2", "empty");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnStateUpdated"}));
    EXPECT_EQ(fake.last().Values("checksum"),
              (std::vector<std::string>{"97d170e1550eee4afc0af065b78cda302a97674c"}));
}

TEST_F(ClockStorageTest, KeyListingAndBadStateReplies) {
    OrderedMap<std::string, std::string> states;
    states.Set("k1", "a");
    states.Set("k2", "b");
    user->UpdateAppState(states, "latest", "put");
    ASSERT_TRUE(HeardAtLeast(1));

    heard.clear();
    user->ListAppStateKeys("latest", "keys");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnStateKeysRetrieved"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(fake.last().path, "storage/username/pilot7/latest/keys");

    // Without "keys" the listing has no list at all, and the label asked for stands in for the version.
    heard.clear();
    fake.AnswerBadly(FakeBackend::Bad::MissingMember);
    user->ListAppStateKeys("v9", "keys2");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnStateKeysRetrieved"}));
    EXPECT_EQ(keys, std::nullopt);
    EXPECT_EQ(askedVersion, "v9");

    for (auto bad : {FakeBackend::Bad::MissingMember, FakeBackend::Bad::MistypedMember,
                     FakeBackend::Bad::ProfileLocked}) {
        heard.clear();
        fake.AnswerBadly(bad);
        user->FetchAppState("latest", std::nullopt, "bad");
        ASSERT_TRUE(HeardAtLeast(1));
        // A locked profile raises its global event before this failure, so the first event heard
        // may not be the one wanted; three more frames let the rest arrive, and just the last is
        // checked.
        Frames(3);
        EXPECT_EQ(heard.back().event, "OnStateRetrievalFailed");
        EXPECT_EQ(heard.back().tag, "bad");
    }
}

TEST_F(ClockStorageTest, EntriesTakeWhatIsThereAndRefuseMistypedTexts) {
    // A missing value reads as JSON null and a missing last_modified as unset, without an error.
    auto e = KSAppStateEntry::Read(nlohmann::json::parse(R"({"key": "k"})"));
    EXPECT_EQ(e.key, "k");
    EXPECT_TRUE(e.value.is_null());
    EXPECT_EQ(e.last_modified, std::nullopt);
    // A value may be nested JSON and is kept as it is; a null last_modified counts as missing.
    e = KSAppStateEntry::Read(
        nlohmann::json::parse(R"({"key": "k", "value": [1, {"a": 2}], "last_modified": null})"));
    EXPECT_EQ(e.value, nlohmann::json::parse(R"([1, {"a": 2}])"));
    // In contrast to a missing member, a key of the wrong type throws, and so does an entry that
    // is no object.
    EXPECT_THROW(KSAppStateEntry::Read(nlohmann::json::parse(R"({"key": 5})")), ReplyMemberError);
    EXPECT_THROW(KSAppStateEntry::Read(nlohmann::json::parse(R"("text")")), ReplyMemberError);
}

}  // namespace
