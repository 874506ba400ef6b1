#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"

namespace testsupport {

/// Records raises of engine events under a name, with the tag (the last text argument), as `Record`s: any
/// type with the text fields `event` and `tag`, so a suite can add what else its handlers keep. Every
/// subscription made here ends with `UnsubscribeAll` or with the recorder.
template <class Record>
class EventRecorder {
public:
    EventRecorder() = default;
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() { UnsubscribeAll(); }

    /// Records every raise of `event` under `name`; `also` then sees the arguments.
    template <class... P>
    void Listen(engine::Event<P...>& event, const std::string& name,
                std::function<void(P...)> also = nullptr) {
        On(event, std::function<void(P...)>([this, name, also](P... args) {
               Record record{};
               record.event = name;
               ((record.tag = TagOf(args)), ...);
               heard.push_back(record);
               if (also) also(args...);
           }));
    }
    /// Subscribes a callable until the recorder unsubscribes.
    template <class... P, class F>
    void On(engine::Event<P...>& event, F fn) {
        event.Subscribe(this, ++m_nextTag, std::function<void(P...)>(fn));
        m_unsubscribe.push_back([&event, this, t = m_nextTag] { event.Unsubscribe(this, t); });
    }
    void UnsubscribeAll() {
        for (auto& undo : m_unsubscribe) undo();
        m_unsubscribe.clear();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& h : heard) names.push_back(h.event);
        return names;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& h : heard) n += h.event == name;
        return n;
    }

    std::vector<Record> heard;

private:
    template <class T>
    static std::string TagOf(const T& v) {
        if constexpr (std::is_convertible_v<T, std::string>)
            return std::string(v);
        else
            return {};
    }
    int m_nextTag = 0;
    std::vector<std::function<void()>> m_unsubscribe;
};

}  // namespace testsupport
