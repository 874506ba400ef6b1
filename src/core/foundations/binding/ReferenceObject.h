#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace RuntarEngine::ControlSystem {

/// An engine object given directly, or found by path on first use (a built-in resource or a scene object).
class ReferenceObject {
public:
    using Lookup = std::function<engine::Object*(const std::string& path)>;

    engine::Ref<engine::Object> m_Object;
    std::string m_ObjectPath;
    bool lazyLoad = false;
    bool fromResource = false;
    engine::Ref<engine::Object> runtarObject;

    virtual ~ReferenceObject() = default;

    /// Entry 0 loads the built-in resource at the path; entry 1 finds the active scene object with that name
    /// or hierarchy path.
    static const std::vector<Lookup>& GetObject();

    /// The resolved object, cached; an empty result is looked up again on the next read.
    engine::Object* RuntarObject();
    /// The resolved object exists and has not been destroyed.
    bool isValid() { return RuntarObject() != nullptr; }

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_Object", &ReferenceObject::m_Object},
                               std::pair{"m_ObjectPath", &ReferenceObject::m_ObjectPath},
                               std::pair{"lazyLoad", &ReferenceObject::lazyLoad},
                               std::pair{"fromResource", &ReferenceObject::fromResource});
    }
};

}  // namespace RuntarEngine::ControlSystem
