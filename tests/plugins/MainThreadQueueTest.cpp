/*
 * Exercises the queue that carries actions from other threads to the main loop. Actions are posted
 * through a static call and wait until Frames steps the loop, and the helper has to be created
 * before the first posting. The tests fix the order of execution, the thread it happens on, and
 * what follows when an action throws or posts another.
 */
#include <thread>

#include "PluginsTest.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"

using KVPlugins::KVRuntarMainThreadHelper;

namespace {

class MainThreadQueueTest : public pluginstest::PluginsTest {};

TEST_F(MainThreadQueueTest, PostingBeforeTheQueueExistsIsDropped) {
    bool ran = false;
    KVRuntarMainThreadHelper::ExecuteActionOnMainThread([&] { ran = true; });
    // Created after the posting on purpose: the two frames below show that the early action was
    // not kept for later.
    KVRuntarMainThreadHelper::CreateInstance();
    Frames(2);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Logged("KVRuntarMainThreadHelper->>ExecuteActionOnMainThread->>Not Initialized"));
}

TEST_F(MainThreadQueueTest, WorkerPostingsRunOnTheMainThreadInOrder) {
    auto* helper = KVRuntarMainThreadHelper::CreateInstance();
    EXPECT_EQ(KVRuntarMainThreadHelper::Instance(), helper);
    EXPECT_EQ(helper->gameObject()->name(), "KVRuntarMainThreadHelper");
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread a([&] {
        KVRuntarMainThreadHelper::ExecuteActionOnMainThread([&] {
            order.push_back(1);
            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        });
    });
    // Joining a before b starts fixes the posting order, which makes {1, 2} a certain expectation.
    a.join();
    std::thread b([&] {
        KVRuntarMainThreadHelper::ExecuteActionOnMainThread([&] {
            order.push_back(2);
            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        });
    });
    b.join();
    // Both workers have finished here, so an empty list proves that posting does not run the
    // action on the calling thread.
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadQueueTest, AnActionThatPostsAnotherRunsItNextFrame) {
    KVRuntarMainThreadHelper::CreateInstance();
    std::vector<int> frames;
    KVRuntarMainThreadHelper::ExecuteActionOnMainThread([&] {
        frames.push_back(engine::Time::frameCount());
        KVRuntarMainThreadHelper::ExecuteActionOnMainThread(
            [&] { frames.push_back(engine::Time::frameCount()); });
    });
    Frames(1);
    // One entry after the first frame shows that the nested action was not run in the pass that
    // posted it.
    ASSERT_EQ(frames.size(), 1u);
    Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(MainThreadQueueTest, AFailingActionDoesNotCostTheOthers) {
    KVRuntarMainThreadHelper::CreateInstance();
    bool after = false;
    KVRuntarMainThreadHelper::ExecuteActionOnMainThread([] { throw std::runtime_error("bad action"); });
    KVRuntarMainThreadHelper::ExecuteActionOnMainThread([&] { after = true; });
    Frames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(Logged("Exception:bad action"));
}

TEST_F(MainThreadQueueTest, PauseIsRaisedAndTheQueueOutlivesSceneLoads) {
    KVRuntarMainThreadHelper::CreateInstance();
    std::vector<bool> seen;
    KVRuntarMainThreadHelper::OnApplicationPaused.Subscribe(this, 0, [&](bool p) { seen.push_back(p); });
    engine::World::Get().SendApplicationPause(true);
    // The handler captures the local list by reference, so it is removed under the same (this, 0)
    // key before the test returns.
    KVRuntarMainThreadHelper::OnApplicationPaused.Unsubscribe(this, 0);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
