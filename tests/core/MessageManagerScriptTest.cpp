/*
 * Checks the static event lists of MessageManagerScript, reached here through the alias MM, and
 * the calls that raise them. A test subscribes a handler, either as an object with a member
 * function or as an owner pointer with an integer id and a lambda, raises the event and compares
 * what the handlers recorded. The lists are process-wide state shared by the tests, so the
 * fixture's TearDown empties those used here. Later tests cover calls that filter before
 * delivering: the sound and music settings, empty HUD texts, callback requests and the slot raised
 * when a ProjectileScript is switched off.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "combat/weapons/ProjectileScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/AudioSettings.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using MM = MessageManagerScript;

/// Records which of its handlers ran, in order, into a shared log.
struct Listener {
    std::string id;
    std::vector<std::string>* log;
    void OnStart() { log->push_back(id); }
    void OnZoomOff(bool playSound) { log->push_back(id + (playSound ? ":true" : ":false")); }
};

// Subscriptions refer to `log`, `a`, `b` or a test's own locals, none of which outlive the test,
// so a list left filled would let a later raise call into dead objects. A test that subscribes to
// a further list has to add that list to TearDown.
class MessageManagerScriptTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The hub's lists outlive scenes by design; leave them as a fresh process would have them.
        MM::MissionStartEventList.Clear();
        MM::PlayerZOOMOffEventList.Clear();
        MM::PauseGameEventList.Clear();
        MM::PlaySoundEventList.Clear();
        MM::PlayMusicEventList.Clear();
        MM::SendHUDMessage.Clear();
        MM::SearchCampaignCarouselList.Clear();
        MM::MissionSelectedList.Clear();
        MM::RequestChallengeSkipCost.Clear();
        MM::EnemyProjectileEndEvent.Clear();
        testsupport::EngineTest::TearDown();
    }
    std::vector<std::string> log;
    // Both listeners write to the one log, so its order shows the order of calls across them.
    Listener a{"A", &log};
    Listener b{"B", &log};
};

TEST_F(MessageManagerScriptTest,
       RaisesCallHandlersInSubscriptionOrderAndUnsubscribeRemovesTheLatestEqualEntry) {
    MM::MissionStartEvent();  // nobody subscribed: nothing happens

    // Subscribing the same object and method twice adds a second entry, and each entry is called:
    // the list is A, B, A.
    MM::MissionStartEventList.Subscribe(&a, &Listener::OnStart);
    MM::MissionStartEventList.Subscribe(&b, &Listener::OnStart);
    MM::MissionStartEventList.Subscribe(&a, &Listener::OnStart);
    MM::MissionStartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));

    // A, B, A less one A leaves A, B: the later A went.
    log.clear();
    MM::MissionStartEventList.Unsubscribe(&a, &Listener::OnStart);
    MM::MissionStartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    // A, B becomes B and then stays B, as the second call finds no A left; the third empties the
    // list.
    MM::MissionStartEventList.Unsubscribe(&a, &Listener::OnStart);
    MM::MissionStartEventList.Unsubscribe(&a, &Listener::OnStart);  // not subscribed: harmless
    MM::MissionStartEventList.Unsubscribe(&b, &Listener::OnStart);
    EXPECT_TRUE(MM::MissionStartEventList.empty());
}

TEST_F(MessageManagerScriptTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    // First handler unsubscribes itself and the last one, and subscribes a newcomer.
    struct Meddler {
        std::vector<std::string>* log;
        Listener* last;
        Listener* newcomer;
        void OnStart() {
            log->push_back("M");
            // These changes happen while the list is being raised. The running raise keeps to the
            // entries it began with, so B is still called although already unsubscribed, and C is
            // not called yet.
            MM::MissionStartEventList.Unsubscribe(this, &Meddler::OnStart);
            MM::MissionStartEventList.Unsubscribe(last, &Listener::OnStart);
            MM::MissionStartEventList.Subscribe(newcomer, &Listener::OnStart);
        }
    };
    Listener c{"C", &log};
    Meddler m{&log, &b, &c};
    MM::MissionStartEventList.Subscribe(&m, &Meddler::OnStart);
    MM::MissionStartEventList.Subscribe(&a, &Listener::OnStart);
    MM::MissionStartEventList.Subscribe(&b, &Listener::OnStart);

    MM::MissionStartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"M", "A", "B"}));
    log.clear();
    // M and B are gone and C stands at the end, which gives A, C.
    MM::MissionStartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "C"}));
}

TEST_F(MessageManagerScriptTest, AThrowingHandlerEndsThatRaiseOnly) {
    MM::MissionStartEventList.Subscribe(&a, &Listener::OnStart);
    bool fail = true;
    // `fail` is captured by reference, so the same subscription throws on the first raise and
    // passes on the second.
    MM::MissionStartEventList.Subscribe(this, 1, [&] {
        if (fail) throw std::runtime_error("handler failed");
    });
    MM::MissionStartEventList.Subscribe(&b, &Listener::OnStart);

    // The exception leaves the raise and reaches its caller: A has run, B has not. The list keeps
    // its three entries, which is why clearing `fail` is enough for B to be reached next time.
    EXPECT_THROW(MM::MissionStartEvent(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    fail = false;
    log.clear();
    MM::MissionStartEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MessageManagerScriptTest, NestedRaisesRunToTheirEndBeforeTheOuterRaiseGoesOn) {
    // X = pause, Y = mission start; the first pause handler raises mission start, then zoom-off on itself.
    int depth = 0;
    MM::PauseGameEventList.Subscribe(this, 1, [&] {
        log.push_back("X1");
        MM::MissionStartEvent();
        // The post-increment lets only the first run raise pause again; without that limit the
        // handler would raise itself without end.
        if (depth++ == 0) MM::PauseGameEvent();  // the same event, nested once
    });
    MM::PauseGameEventList.Subscribe(this, 2, [&] { log.push_back("X2"); });
    MM::MissionStartEventList.Subscribe(&a, &Listener::OnStart);
    MM::MissionStartEventList.Subscribe(&b, &Listener::OnStart);

    // The outer X1 raises A, B and then the nested pause, which logs X1, A, B and its own X2. Only
    // then does the outer raise reach its second handler and log the last X2.
    MM::PauseGameEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"X1", "A", "B", "X1", "A", "B", "X2", "X2"}));
}

TEST_F(MessageManagerScriptTest, ConcurrentSubscriptionsAreAllKept) {
    constexpr int kPerThread = 500;
    // The two elements serve as distinct owner addresses; their values are not read.
    std::vector<int> owners(2);
    auto subscribeMany = [](const void* owner) {
        for (int i = 0; i < kPerThread; ++i) MM::MissionStartEventList.Subscribe(owner, i, [] {});
    };
    std::thread t1(subscribeMany, &owners[0]);
    std::thread t2(subscribeMany, &owners[1]);
    // Both threads have to end before the size is read. Two owners with 500 ids each give 1000
    // entries, and a lost insertion would show as fewer.
    t1.join();
    t2.join();
    EXPECT_EQ(MM::MissionStartEventList.size(), 2u * kPerThread);
}

TEST_F(MessageManagerScriptTest, ArgumentsReachTheHandler) {
    MM::PlayerZOOMOffEventList.Subscribe(&a, &Listener::OnZoomOff);
    MM::PlayerZOOMOffEvent(true);
    MM::PlayerZOOMOffEvent(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A:true", "A:false"}));
    MM::PlayerZOOMOffEventList.Unsubscribe(&a, &Listener::OnZoomOff);
    EXPECT_TRUE(MM::PlayerZOOMOffEventList.empty());
}

TEST_F(MessageManagerScriptTest, SoundEventsFollowTheGameSettingsSoundToggle) {
    int delivered = 0;
    // The address is made up and the handler only compares it. There is no AudioSource behind it,
    // so nothing on this path may dereference it.
    auto* source = reinterpret_cast<engine::AudioSource*>(0x10);
    MM::PlaySoundEventList.Subscribe(this, 1, [&](engine::AudioSource* s) {
        EXPECT_EQ(s, source);
        ++delivered;
    });
    // No game state yet: nothing says muted.
    MM::PlaySoundEvent(source);
    EXPECT_EQ(delivered, 1);

    auto* game = engine::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    game->DataWarehouseReady();
    // The ASSERT makes sure that the toggle is set on the very manager that Get hands out.
    ASSERT_EQ(SingletonManager<GlobalManager>::Get(), game);
    game->m_gameData->SetSfxEnabled(false);
    MM::PlaySoundEvent(source);
    EXPECT_EQ(delivered, 1);
    game->m_gameData->SetSfxEnabled(true);
    MM::PlaySoundEvent(source);
    EXPECT_EQ(delivered, 2);
}

TEST_F(MessageManagerScriptTest, MusicEventsFollowTheStoredMuteFlag) {
    int delivered = 0;
    MM::PlayMusicEventList.Subscribe(this, 1, [&](engine::AudioClip*) { ++delivered; });
    // The flag is consulted at the raise, not at the subscription: with the same handler in place,
    // 1 stops delivery and 0 lets it through.
    engine::PlayerPrefs::SetInt("MuteMusic", 1);
    MM::PlayMusicEvent(nullptr);
    EXPECT_EQ(delivered, 0);
    engine::PlayerPrefs::SetInt("MuteMusic", 0);
    MM::PlayMusicEvent(nullptr);
    EXPECT_EQ(delivered, 1);
    // The flag lives in the preference store, which clearing the event lists does not touch.
    engine::PlayerPrefs::DeleteKey("MuteMusic");
}

TEST_F(MessageManagerScriptTest, HudMessagesDeliverOnlyNonEmptyTexts) {
    std::vector<std::pair<std::string, float>> got;
    MM::SendHUDMessage.Subscribe(
        this, 1, [&](const std::string& msg, float priority) { got.emplace_back(msg, priority); });
    // The empty text is dropped despite its priority of 3, so `got` holds the second message
    // alone.
    MM::SetHUDMessage("", 3);
    MM::SetHUDMessage("Incoming", 2.5f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "Incoming");
    EXPECT_FLOAT_EQ(got[0].second, 2.5f);
}

TEST_F(MessageManagerScriptTest, CarouselAndMissionSelectionDeliverOneElementLists) {
    std::vector<std::vector<std::string>> got;
    // Copies of this lambda go to both lists and share `got` by reference, so the order in `got`
    // is the order of the two calls.
    auto record = [&](const std::vector<std::string>& names) { got.push_back(names); };
    MM::SearchCampaignCarouselList.Subscribe(this, 1, record);
    MM::MissionSelectedList.Subscribe(this, 2, record);
    MM::SearchCampaignCarousel("Tier2");
    MM::MissionSelected("BaseStrike");
    EXPECT_EQ(got, (std::vector<std::vector<std::string>>{{"Tier2"}, {"BaseStrike"}}));
}

TEST_F(MessageManagerScriptTest, CallbackRequestsWithoutSubscriberNeverCallBack) {
    bool called = false;
    MM::RequestSkipCost([&](int) { called = true; });
    EXPECT_FALSE(called);
    // The subscriber answers through the callback it is handed, so 25 has reached `cost` by the
    // time RequestSkipCost returns.
    MM::RequestChallengeSkipCost.Subscribe(this, 1, [](const MM::SkipCostCallback& cb) { cb(25); });
    int cost = 0;
    MM::RequestSkipCost([&](int c) { cost = c; });
    EXPECT_EQ(cost, 25);
}

TEST_F(MessageManagerScriptTest, EnemyProjectileSlotIsCalledDirectlyWhenSet) {
    auto* hero = engine::GameObject::Create("Hovren");
    hero->SetTag("Hovren");
    auto* tower = engine::GameObject::Create("Tower");
    // Makes a new shot aimed at `target`; switching its game object off is what ends it. Only a
    // shot at the tagged hero counts, so the one at the tower leaves `calls` at 0.
    auto shotAt = [](engine::GameObject* target) {
        auto* shot = engine::GameObject::Create("Shot")->AddComponent<ProjectileScript>();
        shot->SetTarget(target);
        return shot;
    };
    shotAt(hero)->gameObject()->SetActive(false);  // nobody listens: nothing to call

    int calls = 0;
    MM::EnemyProjectileEndEvent.Subscribe(this, 1, [&] { ++calls; });
    shotAt(tower)->gameObject()->SetActive(false);
    EXPECT_EQ(calls, 0);
    auto* atHero = shotAt(hero);
    atHero->gameObject()->SetActive(false);
    EXPECT_EQ(calls, 1);
    atHero->gameObject()->SetActive(true);  // a reused shot has no target until it is fired again
    atHero->gameObject()->SetActive(false);
    EXPECT_EQ(calls, 1);
    MM::EnemyProjectileEndEvent.Unsubscribe(this, 1);
    EXPECT_TRUE(MM::EnemyProjectileEndEvent.empty());
}

}  // namespace
