#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::detail {

/// How many objects active in the hierarchy carry each name, kept as objects are shown, hidden, renamed and
/// destroyed: a search by a name that no active object carries answers without walking the scenes.
void CountObjectName(std::string_view name, int delta, GameObject* go);
bool AnyObjectNamed(std::string_view name);

}  // namespace engine::detail
