#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// What a frame pass fills and walks (a list, a few lists), kept from frame to frame so that the pass
/// allocates nothing once its lists have grown. A pass run again inside itself (a step that asks for it)
/// takes the next depth's, so the outer run's stay as they are.
template <class T>
class PassScratch {
public:
    /// One run of the pass, holding its depth's scratch until it ends.
    class Run {
    public:
        explicit Run(PassScratch& scratch) : m_scratch(scratch) {
            auto& levels = scratch.m_levels;
            if (scratch.m_depth == levels.size()) levels.push_back(std::make_unique<T>());
            m_mine = levels[scratch.m_depth++].get();
        }
        ~Run() { --m_scratch.m_depth; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        T& get() const { return *m_mine; }

    private:
        PassScratch& m_scratch;
        T* m_mine;
    };

private:
    // Each depth's own allocation: a deeper run that adds one moves no outer run's scratch.
    std::vector<std::unique_ptr<T>> m_levels;
    std::size_t m_depth = 0;
};

}  // namespace engine
