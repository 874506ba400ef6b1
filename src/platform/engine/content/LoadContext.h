#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Object;

/// Where in a content document a value is being read: for error lines and reference lookups.
class LoadSite {
public:
    std::string file;
    GameObject* root = nullptr;    // the document's root object (absolute paths start here)
    GameObject* object = nullptr;  // the object whose component is being read
    std::string component;
    std::string field;

    /// Logs one line naming the file, object, component and field.
    void Error(const std::string& message) const;

    /// The object a reference names: {"ref": "Child/Sub"} relative to the reading object ("" or "." is the
    /// object itself, ".." its parent), {"ref": "/Root/Child"} from the document's root, or {"asset": "path"}
    /// for a resource template. Logs and returns nullptr when nothing matches.
    GameObject* ResolveObject(const nlohmann::json& spec) const;
    /// The component of type `typeName` (or the asset) a reference names.
    Object* ResolveAny(const nlohmann::json& spec, const std::string& typeName) const;
};

/// A document being read: its site, and references resolved once every object of it exists. The fixups
/// read the document's nodes where they stand: whoever runs them keeps the document until then.
class LoadContext : public LoadSite {
public:
    void Defer(std::function<void()> fixup) { m_fixups.push_back(std::move(fixup)); }
    void RunFixups();

private:
    std::vector<std::function<void()>> m_fixups;
};

}  // namespace engine
