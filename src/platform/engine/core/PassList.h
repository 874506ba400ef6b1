#pragma once
#include <vector>

namespace engine {

/// The list a frame pass fills and walks, kept from frame to frame so that the pass allocates nothing once it
/// has grown; a pass run again inside itself (a step that asks for it) gets a list of its own for that run.
template <class T>
class PassList {
public:
    /// One run of the pass: `list()` is the kept list for the outermost run, a fresh one for a nested run.
    class Run {
    public:
        explicit Run(PassList& kept) : m_kept(kept), m_outer(!kept.m_busy) { kept.m_busy = true; }
        ~Run() {
            if (m_outer) m_kept.m_busy = false;
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        std::vector<T>& list() { return m_outer ? m_kept.m_list : m_own; }

    private:
        PassList& m_kept;
        bool m_outer;
        std::vector<T> m_own;
    };

private:
    std::vector<T> m_list;
    bool m_busy = false;
};

}  // namespace engine
