#pragma once
#include <functional>
#include <vector>

namespace engine {

/// Something the engine finishes over one or more frames (scene load, resource load, unload).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return m_done; }
    float progress() const { return m_progress; }
    bool allowSceneActivation = true;
    int priority = 0;
    /// Called once when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    void SetProgress(float p) { m_progress = p; }
    void Complete();

private:
    bool m_done = false;
    float m_progress = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> m_completed;
};

}  // namespace engine
