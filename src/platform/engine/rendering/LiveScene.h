#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PassScratch.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

/// True for a component that runs in a loaded scene (templates held as assets never simulate).
inline bool RunsInLoadedScene(const Component* c) {
    if (!IsPresent(c) || !c->gameObject()) return false;
    const SceneData* s = c->gameObject()->scene();
    return s && !s->isAssets && c->IsRunning();
}

/// Every live T, advanced by the frame's delta in `phase` while it runs in a loaded scene. Components add
/// themselves when created and remove themselves when destroyed; the list outlives components torn down at
/// exit.
template <class T, World::Phase phase>
std::vector<T*>& AdvancedEachFrame() {
    static auto* live = new std::vector<T*>;
    static const WorldHook hook(phase, [] {
        // The pass walks a copy kept between frames, a pass run inside a step one of its own depth.
        static auto* kept = new PassScratch<std::vector<T*>>;
        typename PassScratch<std::vector<T*>>::Run run(*kept);
        std::vector<T*>& list = run.get();
        list.assign(live->begin(), live->end());
        for (std::size_t i = 0; i < list.size(); ++i) {
            T* item = list[i];
            // Still listed (an earlier one's step may remove it): mostly still in its place.
            const bool listed = (i < live->size() && (*live)[i] == item) ||
                                std::find(live->begin(), live->end(), item) != live->end();
            if (listed && RunsInLoadedScene(item)) item->Advance(Time::deltaTime());
        }
    });
    return *live;
}

}  // namespace engine
