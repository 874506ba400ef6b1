#pragma once
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::detail {

/// The objects active in the hierarchy by tag, kept as objects are shown, hidden, retagged and destroyed, so
/// a search by tag costs what carries the tag rather than every object of the loaded scenes. A search
/// answers in the order a walk of the scenes meets the objects: the members are put back in that order
/// when one joined or left, or when an active object moved in the hierarchy since the last search.
class ObjectTags {
public:
    /// `go` (by its current tag) became active in the hierarchy, or stopped being.
    static void Join(GameObject* go);
    static void Leave(GameObject* go);
    /// An active object changed its place among its siblings, its parent or its scene.
    static void OrderChanged();
    /// The active objects carrying `tag`, in scene walk order; valid until the next change of objects.
    static const std::vector<GameObject*>& Tagged(std::string_view tag);
};

}  // namespace engine::detail
