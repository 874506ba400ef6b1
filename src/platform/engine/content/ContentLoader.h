#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/LoadContext.h"

namespace engine {

class GameObject;
class Object;
class Transform;
class TypeInfo;
struct SceneData;

/// Builds scene objects and assets from content documents (JSON).
///
/// An object node: {"name", "tag", "layer" (number or layer name), "active", "position", "rotation",
/// "scale", "transform": {"type": "RectTransform", fields...}, "components": [{"type": T, "enabled": b,
/// fields...}], "children": [nodes], "template": "Resources/path" (start from a copy of that template)}.
/// What cannot be read is logged with file, object and field, and the rest loads.
class ContentLoader {
public:
    /// One load: the documents built while it lasts (the templates they use too) share one bound on the
    /// objects they make. A scene load holds one around its roots; each document holds one.
    class LoadScope {
    public:
        LoadScope();
        ~LoadScope();
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;
    };

    /// Builds a node and its children into `scene` under `parent`; the result is staged (no callbacks yet).
    /// The node's references are resolved from it by ctx's fixups: it outlives them.
    static GameObject* BuildObject(const nlohmann::json& node, SceneData* scene, Transform* parent,
                                   LoadContext& ctx);
    /// Builds a whole document (fixups included); returns the root, staged.
    static GameObject* BuildDocument(const nlohmann::json& node, SceneData* scene, const std::string& file);
    /// Sets the registered fields of `target` from `node`; unknown members are ignored. As for BuildObject,
    /// the node outlives ctx's fixups.
    static void ReadFields(Object& target, const TypeInfo& type, const nlohmann::json& node,
                           LoadContext& ctx);
    /// When a file's document is kept for its next reads of the same text.
    enum class Keep {
        FromSecondRead,  // what is read once (a level, most templates) keeps no document
        FromFirstRead,   // files the game comes back to (scenes): the first parse serves them all
    };
    /// Parses a JSON file; logs and returns nothing when it is missing or malformed. Scenes and templates
    /// are loaded again and again: once a file's document is kept, the same text is not parsed again (the
    /// file is read each time, so a changed one is).
    static std::shared_ptr<const nlohmann::json> ReadJsonFile(const std::string& path,
                                                              Keep keep = Keep::FromSecondRead);
    /// Same, for the text already read from `path`.
    static std::shared_ptr<const nlohmann::json> ParseJson(const std::string& path, std::string text,
                                                           Keep keep = Keep::FromSecondRead);
    static std::optional<std::string> ReadTextFile(const std::string& path);
};

}  // namespace engine
