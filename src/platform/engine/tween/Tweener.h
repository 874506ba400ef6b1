#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween of one value through a getter and a setter: start (read when the tween first runs) to end.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// Value between a and b at eased progress t (t may leave [0, 1] for overshooting eases).
    using Interpolate = std::function<T(const T& a, const T& b, float t)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration, Interpolate lerp)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_lerp(std::move(lerp)), m_end(endValue) {
        m_duration = duration;
    }

    /// Turns the tween around: the value jumps to the end value (or current + it when relative) and tweens
    /// back.
    std::shared_ptr<Tweener> From(bool isRelative = false) {
        const T current = m_getter();
        T from = m_end;
        if constexpr (requires(T a, T b) { a + b; })
            if (isRelative) from = current + m_end;
        m_start = from;
        m_end = current;
        m_fromDone = true;
        m_setter(from);
        return std::static_pointer_cast<Tweener>(shared_from_this());
    }
    /// The end value counts from the start value.
    std::shared_ptr<Tweener> SetRelative(bool relative = true) {
        m_relative = relative;
        return std::static_pointer_cast<Tweener>(shared_from_this());
    }
    std::shared_ptr<Tweener> ChangeEndValue(T value) {
        m_end = value;
        return std::static_pointer_cast<Tweener>(shared_from_this());
    }
    std::shared_ptr<Tweener> ChangeStartValue(T value) {
        m_start = value;
        m_fromDone = true;
        return std::static_pointer_cast<Tweener>(shared_from_this());
    }

    const T& startValue() const { return m_start; }
    const T& endValue() const { return m_end; }

protected:
    void Startup() override {
        if (m_fromDone) return;
        m_start = m_getter();
        if constexpr (requires(T a, T b) { a + b; })
            if (m_relative) m_end = m_start + m_end;
    }

    void ApplyProgress(float position, int loopIndex) override {
        T value = m_lerp(m_start, m_end, EasedAt(position));
        if constexpr (requires(T a, T b, float f) { a + (b - a) * f; }) {
            if (m_loopType == LoopType::Incremental && loopIndex > 0)
                value = value + (m_end - m_start) * static_cast<float>(loopIndex);
        }
        m_setter(value);
    }

private:
    Getter m_getter;
    Setter m_setter;
    Interpolate m_lerp;
    T m_start{};
    T m_end;
    bool m_relative = false;
    bool m_fromDone = false;
};

}  // namespace engine
