#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// Tweens and callbacks on one timeline; the sequence drives them, and they no longer run on their own.
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    /// At the end of the timeline.
    std::shared_ptr<Sequence> Append(std::shared_ptr<Tween> tween);
    /// At the start of the last appended or joined tween.
    std::shared_ptr<Sequence> Join(std::shared_ptr<Tween> tween);
    /// At the start; everything else moves later.
    std::shared_ptr<Sequence> Prepend(std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> Insert(float atPosition, std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> AppendInterval(float interval);
    std::shared_ptr<Sequence> PrependInterval(float interval);
    std::shared_ptr<Sequence> AppendCallback(Callback fn);
    std::shared_ptr<Sequence> InsertCallback(float atPosition, Callback fn);

protected:
    void Startup() override;
    void ApplyProgress(float position, int loopIndex) override;

private:
    struct Item {
        std::shared_ptr<Tween> tween;  // empty for a callback
        float start = 0.0f;
        Callback callback;
    };
    std::shared_ptr<Sequence> Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    void Adopt(const std::shared_ptr<Tween>& t);
    static float Length(const Tween& t);
    std::vector<Item> m_items;
    float m_lastStart = 0.0f;
    float m_lastPos = -1.0f;
    int m_lastLoop = 0;
};

}  // namespace engine
