/*
 * Builds a timeline from tweens and callbacks and plays it as one tween. The insert methods place
 * items by start time and stretch m_duration; Startup sorts them once, then ApplyProgress moves
 * the children to each new position and fires the callbacks passed on the way. Items belong in
 * before the first run, since the sort is not repeated.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> s(new Sequence());
    Tweens::Register(s);
    s->SetEase(Ease::Linear);
    return s;
}

// An endless tween counts as one loop, so the timeline stays finite: 2 s a loop with a 0.5 s delay
// takes 2.5 s.
float Sequence::Length(const Tween& t) {
    const float d = t.Duration(true);
    return (std::isinf(d) ? t.Duration(false) : d) + t.Delay();
}

// Pausing makes the child's own Update return at once; inSequence keeps it from auto-killing at
// its end, so the sequence can still move it back.
void Sequence::Adopt(const std::shared_ptr<Tween>& t) {
    t->inSequence = true;
    t->Pause();
}

std::shared_ptr<Sequence> Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    if (!tween || tween.get() == this) return Self();
    Adopt(tween);
    m_items.push_back({tween, at, nullptr});
    m_lastStart = at;
    m_duration = std::max(m_duration, at + Length(*tween));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Append(std::shared_ptr<Tween> tween) {
    return Insert(m_duration, std::move(tween));
}

std::shared_ptr<Sequence> Sequence::Join(std::shared_ptr<Tween> tween) {
    const float at = m_lastStart;
    Insert(at, std::move(tween));
    return Self();
}

// Shifts the existing items before inserting at 0, which also makes a following Join start at 0.
std::shared_ptr<Sequence> Sequence::Prepend(std::shared_ptr<Tween> tween) {
    if (!tween) return Self();
    const float len = Length(*tween);
    PrependInterval(len);
    return Insert(0.0f, std::move(tween));
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float interval) {
    m_duration += std::max(0.0f, interval);
    return Self();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float interval) {
    interval = std::max(0.0f, interval);
    for (auto& i : m_items) i.start += interval;
    m_lastStart += interval;
    m_duration += interval;
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback fn) {
    return InsertCallback(m_duration, std::move(fn));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, Callback fn) {
    m_items.push_back({nullptr, at, std::move(fn)});
    m_duration = std::max(m_duration, at);
    return Self();
}

void Sequence::Startup() {
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::ApplyProgress(float pos, int loopIndex) {
    if (loopIndex != m_lastLoop) {
        m_lastLoop = loopIndex;
        // Unless yoyo, a new loop starts over: children go back in reverse order without
        // callbacks, and -1 lets callbacks placed at 0 fire again.
        if (m_loopType != LoopType::Yoyo) {
            for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
                if (it->tween) it->tween->GotoElapsed(0.0f, false);
            m_lastPos = -1.0f;
        }
    }
    const float prev = m_lastPos;
    m_lastPos = pos;
    const bool forward = pos >= prev;
    auto apply = [&](Item& i) {
        // Half-open ranges fire once per crossing: a step from 0.4 to 0.5 fires a callback at 0.5,
        // the next step to 0.6 does not.
        if (i.callback) {
            const bool crossed =
                forward ? (i.start > prev && i.start <= pos) : (i.start >= pos && i.start < prev);
            if (crossed) Fire(i.callback);
            return;
        }
        // Start 1 and delay 0.5 turn position 2 into local time 0.5.
        const float local =
            std::clamp(pos - i.start - i.tween->Delay(), 0.0f, Length(*i.tween) - i.tween->Delay());
        const float prevLocal = prev < 0.0f ? -1.0f
                                            : std::clamp(prev - i.start - i.tween->Delay(), 0.0f,
                                                         Length(*i.tween) - i.tween->Delay());
        if (local == prevLocal && i.tween->IsInitialized()) return;
        i.tween->GotoElapsed(local, true);
    };
    if (forward)
        for (auto& i : m_items) apply(i);
    else
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) apply(*it);
}

}  // namespace engine
