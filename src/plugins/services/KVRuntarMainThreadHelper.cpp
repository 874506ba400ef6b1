#include "plugins/services/KVRuntarMainThreadHelper.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins {

ENGINE_COMPONENT(KVRuntarMainThreadHelper) {}

std::mutex KVRuntarMainThreadHelper::s_instanceLock;
KVRuntarMainThreadHelper* KVRuntarMainThreadHelper::_instance = nullptr;
std::shared_ptr<KVRuntarMainThreadHelper::Queue> KVRuntarMainThreadHelper::s_queue;
engine::Event<bool> KVRuntarMainThreadHelper::OnApplicationPaused;

KVRuntarMainThreadHelper* KVRuntarMainThreadHelper::CreateInstance() {
    {
        std::lock_guard guard(s_instanceLock);
        if (_instance) return _instance;
    }
    auto* go = engine::GameObject::Create(OBJECT_NAME);
    auto* helper = go->AddComponent<KVRuntarMainThreadHelper>();
    engine::Object::DontDestroyOnLoad(go);
    std::lock_guard guard(s_instanceLock);
    _instance = helper;
    s_queue = helper->m_queue;
    return _instance;
}

std::shared_ptr<KVRuntarMainThreadHelper::Queue> KVRuntarMainThreadHelper::Current() {
    std::lock_guard guard(s_instanceLock);
    return s_queue;
}

void KVRuntarMainThreadHelper::ExecuteActionOnMainThread(Action action) {
    auto queue = Current();
    if (!queue) {
        engine::Debug::Log("KVRuntarMainThreadHelper->>ExecuteActionOnMainThread->>Not Initialized");
        return;
    }
    std::lock_guard guard(queue->lock);
    queue->actions.push_back(std::move(action));
    queue->pending = true;
}

void KVRuntarMainThreadHelper::ExecuteLogsOnMainThread(Action action, const std::string& logText) {
    if (KVUtils::Diagnostics::Debug::IsEditor()) {
        if (action) action();
        return;
    }
    auto queue = Current();
    if (!queue) {
        engine::Debug::Log("KVRuntarMainThreadHelper->>ExecuteOnMainThread->>Not Initialized");
        engine::Debug::Log("KV_Logger: " + logText);
        return;
    }
    std::lock_guard guard(queue->lock);
    queue->actions.push_back(std::move(action));
    queue->pending = true;
}

void KVRuntarMainThreadHelper::Update() {
    if (!m_queue->pending) return;
    {
        std::lock_guard guard(m_queue->lock);
        currentActions.clear();
        currentActions.swap(m_queue->actions);
        m_queue->pending = false;
    }
    for (auto& action : currentActions) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            KVUtils::Diagnostics::Debug::LogException(e);
        } catch (...) {
            KVUtils::Diagnostics::Debug::LogException("unknown failure in a queued action");
        }
    }
    currentActions.clear();
}

void KVRuntarMainThreadHelper::OnApplicationPause(bool paused) {
    OnApplicationPaused.Raise(paused);
}

void KVRuntarMainThreadHelper::OnDestroy() {
    std::lock_guard guard(s_instanceLock);
    if (_instance == this) {
        _instance = nullptr;
        s_queue.reset();
    }
}

}  // namespace KVPlugins
