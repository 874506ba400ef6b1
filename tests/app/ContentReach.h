#pragma once
// What of the shipped content a player can reach, and what its components leave unset. Shared by the reach
// and wired checks, which run it on the source tree and on small fixtures.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"

namespace contentreach {

namespace fs = std::filesystem;

/// Sample and developer scenes: whatever only they place is not placed for a player, even where code names
/// them (the command line starts any scene by name).
inline const std::set<std::string> kDeveloperScenes{"MenuTreeTest", "PanelFrameworkTest", "DebugTools",
                                                    "NavalTest",    "WavesTest",          "sample"};

/// The source tree: the folder that holds assets/.
inline fs::path SourceRoot() {
    return fs::path(HOVREN_ASSETS_DIR).parent_path();
}

inline std::string ShortName(const std::string& name) {
    const auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The content documents under `assets`: scenes by name, resources by their load path (no extension).
struct Content {
    std::map<std::string, nlohmann::json> scenes, resources;
    /// The scene the game starts in: the first of the build list.
    std::string firstScene;
};

inline Content ReadContent(const fs::path& assets) {
    Content c;
    const auto build = nlohmann::json::parse(ReadText(assets / "scenes/build.json"), nullptr, false);
    if (!build.is_discarded() && build.contains("scenes") && build["scenes"].is_array() &&
        !build["scenes"].empty() && build["scenes"][0].is_string())
        c.firstScene = build["scenes"][0].get<std::string>();
    if (fs::is_directory(assets / "scenes"))
        for (const auto& e : fs::directory_iterator(assets / "scenes")) {
            if (!e.is_regular_file() || e.path().extension() != ".json" || e.path().stem() == "build")
                continue;
            auto doc = nlohmann::json::parse(ReadText(e.path()), nullptr, false);
            if (!doc.is_discarded()) c.scenes[e.path().stem().string()] = std::move(doc);
        }
    const fs::path res = assets / "Resources";
    if (fs::is_directory(res))
        for (const auto& e : fs::recursive_directory_iterator(res)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            auto doc = nlohmann::json::parse(ReadText(e.path()), nullptr, false);
            if (doc.is_discarded()) continue;
            auto rel = fs::relative(e.path(), res);
            rel.replace_extension();
            c.resources[rel.generic_string()] = std::move(doc);
        }
    return c;
}

/// Adds the texts of the non-empty string literals of `code` to `out`: from a '"' to the next one on its
/// line, a backslash taking the character after it (not a line end) along. A '"' that no second one closes on
/// its line opens nothing, and the scan goes on at the next character. (A hand scan: a regular expression
/// over the whole tree is most of the checks' time under the sanitizers.)
inline void AddStringLiterals(const std::string& code, std::set<std::string>& out) {
    const std::size_t n = code.size();
    for (std::size_t open = code.find('"'); open != std::string::npos; open = code.find('"', open)) {
        std::size_t at = open + 1;
        bool closed = false;
        while (at < n && code[at] != '\n') {
            if (code[at] == '"') {
                closed = true;
                break;
            }
            if (code[at] == '\\') {
                if (at + 1 >= n || code[at + 1] == '\n' || code[at + 1] == '\r') break;
                ++at;
            }
            ++at;
        }
        if (!closed) {
            ++open;
            continue;
        }
        if (at > open + 1) out.insert(code.substr(open + 1, at - open - 1));
        open = at + 1;
    }
}

/// The string literals of the code under `dirs`.
inline std::set<std::string> CodeTexts(const std::vector<fs::path>& dirs) {
    std::set<std::string> out;
    for (const auto& dir : dirs) {
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            AddStringLiterals(ReadText(entry.path()), out);
        }
    }
    return out;
}

inline void CollectTexts(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_string())
        out.insert(node.get<std::string>());
    else if (node.is_structured())
        for (const auto& value : node) CollectTexts(value, out);
}

/// A reachable document: "scenes/NAME" or a resource's load path.
using DocName = std::string;
inline DocName SceneDoc(const std::string& scene) {
    return "scenes/" + scene;
}

/// The documents a player reaches: the first scene, then every scene and resource that reached content or the
/// code names, transitively. A text names a scene by its name and a resource by its load path; a text ending
/// in "/" (a load path the code completes at run time) names every resource directly in that folder.
inline std::set<DocName> Reachable(const Content& c, const std::set<std::string>& codeTexts) {
    std::set<DocName> reached;
    std::vector<const nlohmann::json*> pending;
    auto reach = [&](const std::string& text) {
        if (c.scenes.count(text) && !kDeveloperScenes.count(text) && reached.insert(SceneDoc(text)).second)
            pending.push_back(&c.scenes.at(text));
        if (auto it = c.resources.find(text); it != c.resources.end() && reached.insert(text).second)
            pending.push_back(&it->second);
        if (!text.empty() && text.back() == '/')
            for (auto it = c.resources.lower_bound(text);
                 it != c.resources.end() && it->first.rfind(text, 0) == 0; ++it)
                if (it->first.find('/', text.size()) == std::string::npos && reached.insert(it->first).second)
                    pending.push_back(&it->second);
    };
    reach(c.firstScene);
    for (const auto& t : codeTexts) reach(t);
    while (!pending.empty()) {
        const auto* doc = pending.back();
        pending.pop_back();
        std::set<std::string> texts;
        CollectTexts(*doc, texts);
        for (const auto& t : texts) reach(t);
    }
    return reached;
}

inline const nlohmann::json* Document(const Content& c, const DocName& name) {
    if (name.rfind("scenes/", 0) == 0) {
        auto it = c.scenes.find(name.substr(7));
        return it == c.scenes.end() ? nullptr : &it->second;
    }
    auto it = c.resources.find(name);
    return it == c.resources.end() ? nullptr : &it->second;
}

/// Calls `visit(object, path)` for every object of a scene ("objects") or template ("object") document, with
/// the object's path of names from the document's root ("/Canvas/Play").
inline void ForEachObject(const nlohmann::json& doc,
                          const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& o,
                                                                              const std::string& parent) {
        if (!o.is_object()) return;
        const std::string path = parent + "/" +
                                 (o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>()
                                                                              : std::string("GameObject"));
        visit(o, path);
        if (auto it = o.find("children"); it != o.end() && it->is_array())
            for (const auto& child : *it) walk(child, path);
    };
    if (!doc.is_object()) return;
    if (auto it = doc.find("objects"); it != doc.end() && it->is_array())
        for (const auto& o : *it) walk(o, "");
    if (auto it = doc.find("object"); it != doc.end()) walk(*it, "");
}

inline std::vector<const nlohmann::json*> Components(const nlohmann::json& object) {
    std::vector<const nlohmann::json*> out;
    if (auto it = object.find("components"); it != object.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_object() && c.contains("type") && c["type"].is_string()) out.push_back(&c);
    return out;
}

/// Component types placed on any object of the documents `docs`.
inline std::set<std::string> PlacedTypes(const Content& c, const std::set<DocName>& docs) {
    std::set<std::string> out;
    for (const auto& name : docs)
        if (const auto* doc = Document(c, name))
            ForEachObject(*doc, [&](const nlohmann::json& o, const std::string&) {
                for (const auto* comp : Components(o))
                    out.insert(ShortName((*comp)["type"].get<std::string>()));
            });
    return out;
}

/// A value content has set: present, and not null, an empty list or an empty table.
inline bool IsSet(const nlohmann::json& component, const std::string& field) {
    auto it = component.find(field);
    return it != component.end() && !it->is_null() && !(it->is_structured() && it->empty());
}

struct Unset {
    std::string field;  // "Type.field"
    std::string where;  // "document:/object/path"
    bool operator<(const Unset& o) const { return std::tie(field, where) < std::tie(o.field, o.where); }
};

/// The reference fields left unset on the components of the documents `docs`, each named by the type that
/// registers it (a base type's field once for all its derived types). An object made from a
/// template and overriding one of the template's components counts as setting what either sets; the
/// template's own placement is checked on its own document.
inline std::set<Unset> UnsetReferences(const Content& c, const std::set<DocName>& docs) {
    std::set<Unset> out;
    for (const auto& name : docs) {
        const auto* doc = Document(c, name);
        if (!doc) continue;
        ForEachObject(*doc, [&](const nlohmann::json& o, const std::string& path) {
            const nlohmann::json* templateRoot = nullptr;
            if (auto t = o.find("template"); t != o.end() && t->is_string())
                if (auto r = c.resources.find(t->get<std::string>()); r != c.resources.end())
                    if (auto root = r->second.find("object"); root != r->second.end()) templateRoot = &*root;
            for (const auto* comp : Components(o)) {
                const std::string typeName = (*comp)["type"].get<std::string>();
                const auto* info = engine::TypeRegistry::Find(typeName);
                if (!info || info->isTransform) continue;
                const nlohmann::json* base = nullptr;
                if (templateRoot)
                    for (const auto* tc : Components(*templateRoot))
                        if (ShortName((*tc)["type"].get<std::string>()) == ShortName(typeName)) base = tc;
                for (const auto* t = info; t; t = t->base)
                    for (const auto& f : t->fields)
                        if (f.reference && !IsSet(*comp, f.name) && !(base && IsSet(*base, f.name)))
                            out.insert({t->name + "." + f.name, name + ":" + path});
            }
        });
    }
    return out;
}

/// "## group" headings over lines of a first word (a name) and the rest (its reason); "#" lines are comments.
struct Listed {
    std::string name, reason, group;
    int line = 0;
};

inline std::vector<Listed> ReadListed(const fs::path& file) {
    std::vector<Listed> out;
    std::ifstream in(file);
    std::string line, group;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind("## ", 0) == 0) {
            group = line.substr(3);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Listed e;
        words >> e.name;
        std::getline(words >> std::ws, e.reason);
        e.group = group;
        e.line = n;
        out.push_back(e);
    }
    return out;
}

}  // namespace contentreach
