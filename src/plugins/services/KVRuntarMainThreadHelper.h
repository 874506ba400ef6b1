#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace KVPlugins {

/// The main-thread queue: work finished on other threads is posted here from any thread and runs on
/// the main thread once per frame, in posting order. An action posted while a batch runs waits for the
/// next frame. Kept across scene changes.
class KVRuntarMainThreadHelper : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* OBJECT_NAME = "KVRuntarMainThreadHelper";

    /// Creates the queue's scene object when there is none; returns the component.
    static KVRuntarMainThreadHelper* CreateInstance();
    static KVRuntarMainThreadHelper* Instance() { return CreateInstance(); }
    /// Any thread: queues the action, or drops it with a log line when the queue does not exist.
    static void ExecuteActionOnMainThread(Action action);
    /// Runs at once in the editor; otherwise as ExecuteActionOnMainThread, or logs the text when there is
    /// no queue.
    static void ExecuteLogsOnMainThread(Action action, const std::string& logText);

    static engine::Event<bool> OnApplicationPaused;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Queue {
        std::mutex lock;  // owned by `actions`
        std::vector<Action> actions;
        std::atomic<bool> pending{false};  // lets an idle frame skip the lock
    };

    static std::shared_ptr<Queue> Current();

    std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
    std::vector<Action> currentActions;

    static std::mutex s_instanceLock;
    static KVRuntarMainThreadHelper* _instance;
    static std::shared_ptr<Queue> s_queue;
};

}  // namespace KVPlugins
