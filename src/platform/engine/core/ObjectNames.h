#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::detail {

/// How many objects active in the hierarchy carry each name, kept as objects are shown, hidden, renamed and
/// destroyed: a search by a name that no active object carries answers without walking the scenes.
void CountObjectName(std::string_view name, int delta, GameObject* go);
bool AnyObjectNamed(std::string_view name);

/// `go` became active in the hierarchy, or stopped being: the name and tag indexes follow it.
void IndexActiveObject(GameObject* go, bool active);

/// The indexes' string keys, looked up by string view without making a string.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine::detail
