/*
 * Finds, loads and caches the assets under one root folder. `Load` answers from the cache when it
 * can; otherwise it finds the file, marks it as being read and lets `LoadFile` build a template,
 * data asset or text asset from it. Cache entries are plain pointers: templates belong to the
 * world, while the other assets belong to the cache's `owned` list. Since the world can destroy a
 * template at any time, entries are checked with `IsPresent` before being handed out.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/Debug.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/HeldResources.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Cache {
    std::string root;
    // Keyed by path and requested kind, so one object can stand under several keys, such as ("a",
    // Any) and ("a", Template).
    std::map<std::pair<std::string, Resources::Kind>, Object*> byPath;
    std::vector<std::unique_ptr<Object>> owned;  // text and data assets (templates live in the world)
    std::set<fs::path> loading;                  // files being read now: one that names itself is refused
    int resetHook = 0;
};

Cache& C() {
    // Built on first use, which is also when the environment is read; a later change to the
    // variable has no effect. The hook is registered by the same first call.
    static Cache c = [] {
        Cache c;
        const char* env = std::getenv("HOVREN_ASSETS");
        c.root = std::string(env ? env : HOVREN_ASSETS_DIR) + "/Resources";
        return c;
    }();
    static const WorldHook hook(World::Phase::Reset, [] {
        // Forgets the templates without destroying them, unlike `Clear`.
        C().byPath.clear();
        C().owned.clear();
    });
    return c;
}

// Tried in this order, so with both a.json and a.txt in the folder, "a" finds a.json. The empty
// entry comes last and lets a path carry its own extension.
const char* kExtensions[] = {".json", ".txt", ".csv", ".xml", ".bytes", ".html", ""};

// Resources stay inside their folder: no "..", no absolute path (which would replace the root).
bool InsideRoot(const std::string& path) {
    // The test is on plain text, so a name such as "a..b" is refused too.
    return path.find("..") == std::string::npos && !fs::path(path).has_root_path();
}

std::optional<fs::path> FindFile(const std::string& path) {
    if (!InsideRoot(path)) return std::nullopt;
    for (const char* ext : kExtensions) {
        // The extension is appended, not substituted: "v1.2" looks for "v1.2.json".
        fs::path p = fs::path(C().root) / (path + ext);
        // The `error_code` overload keeps a missing or unreadable path from throwing, so the
        // search moves on to the next extension.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

Object* Own(std::unique_ptr<Object> o) {
    C().owned.push_back(std::move(o));
    // The vector may reallocate as it grows, but the object is on the heap and the returned
    // pointer stays valid.
    return C().owned.back().get();
}

Object* LoadFile(const std::string& path, const fs::path& file, Resources::Kind kind) {
    const std::string name = file.stem().string();
    auto text = ContentLoader::ReadTextFile(file.string());
    if (!text) return nullptr;
    // Asked for as text, even a .json file is wrapped unparsed. A file with another extension can
    // only be text, so a request for a template or data asset gets nullptr with no log line here.
    if (kind == Resources::Kind::Text || file.extension() != ".json")
        return kind == Resources::Kind::Any || kind == Resources::Kind::Text
                   ? Own(std::make_unique<TextAsset>(name, *text))
                   : nullptr;
    const auto parsed = ContentLoader::ParseJson(file.string(), std::move(*text));
    if (!parsed) return nullptr;
    const nlohmann::json& doc = *parsed;
    // "object" is tested before "type", so a document with both becomes a template when any kind
    // is accepted; a request for data skips this branch.
    if (doc.is_object() && doc.contains("object") && kind != Resources::Kind::Data) {
        World& w = World::Get();
        GameObject* go = ContentLoader::BuildDocument(doc["object"], w.assetScene(), file.string());
        // The file's stem serves as the name only when the document gives none.
        if (go && !doc["object"].contains("name")) go->SetName(name);
        if (go) w.Unstage(go);
        return go;
    }
    if (doc.is_object() && doc.contains("type") && doc["type"].is_string() &&
        kind != Resources::Kind::Template) {
        const std::string tn = doc["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(tn);
        if (!type || !type->create) {
            Debug::LogError(file.string() + ": unknown data asset type '" + tn + "'");
            return nullptr;
        }
        auto made = type->create();
        // The registry also creates types that are not data assets; `made` still owns such an
        // object and frees it on return.
        auto* so = dynamic_cast<DataAsset*>(made.get());
        if (!so) {
            Debug::LogError(file.string() + ": '" + tn + "' is not a data asset type");
            return nullptr;
        }
        so->SetName(name);
        so->SetTypeInfo(type);
        LoadContext ctx;
        ctx.file = file.string();
        ctx.component = tn;
        ContentLoader::ReadFields(*so, *type, doc, ctx);
        // Must run before returning: the fixups point into `doc`, which dies with `parsed` at the
        // end of this function.
        ctx.RunFixups();
        return Own(std::move(made));
    }
    if (kind == Resources::Kind::Any) return Own(std::make_unique<TextAsset>(name, *text));
    Debug::LogError(file.string() + ": not a " +
                    (kind == Resources::Kind::Template ? "template" : "data asset"));
    return nullptr;
}

}  // namespace

Object* Resources::Load(const std::string& path, Kind kind) {
    auto& c = C();
    auto key = std::make_pair(path, kind);
    // An entry whose object has been destroyed counts as a miss, and the path is loaded again.
    if (auto it = c.byPath.find(key); it != c.byPath.end() && IsPresent(it->second)) return it->second;
    // One asset per file: the same path loaded as another kind hands out the object already made.
    for (auto& [k, o] : c.byPath) {
        if (k.first != path || !IsPresent(o)) continue;
        const bool fits = kind == Kind::Any || (kind == Kind::Template && dynamic_cast<GameObject*>(o)) ||
                          (kind == Kind::Text && dynamic_cast<TextAsset*>(o)) ||
                          (kind == Kind::Data && dynamic_cast<DataAsset*>(o));
        // The object is also stored under the new key, so the next request of this kind skips the
        // scan. Example: "a" loaded as Any gave a template; asking for it as Template returns that
        // same object.
        if (fits) return c.byPath[key] = o;
    }
    auto file = FindFile(path);
    if (!file) {
        Debug::LogWarning("Resources: nothing at '" + path + "'");
        return nullptr;
    }
    // Reached when a load started from within `LoadFile` comes back to a file still being read,
    // directly or through others (a needs b, b needs a). Without this check the loads would
    // recurse without end.
    if (c.loading.count(*file)) {
        Debug::LogError("Resources: '" + path + "' uses itself; refused");
        return nullptr;
    }
    struct Mark {
        std::set<fs::path>& set;
        fs::path file;
        // Runs on every way out, exceptions included; a mark left behind would make later loads of
        // the file be refused.
        ~Mark() { set.erase(file); }
    } mark{c.loading, *c.loading.insert(*file).first};
    Object* o = LoadFile(path, *file, kind);
    // A failure is not remembered, so the next call tries the file again.
    if (o) c.byPath[key] = o;
    return o;
}

bool Resources::IsLoading(const std::string& path) {
    auto file = FindFile(path);
    // Compares files rather than the given strings, so "a" and "a.json" match when both lead to
    // the same file.
    return file && C().loading.count(*file);
}

std::vector<Object*> Resources::LoadAll(const std::string& folder, Kind kind) {
    std::vector<Object*> out;
    fs::path dir = fs::path(C().root) / folder;
    std::error_code ec;
    if (!InsideRoot(folder) || !fs::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    // a.json and a.txt share the stem "a"; without this step the same object would be listed
    // twice.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (auto& n : names) {
        std::string p = folder.empty() ? n : folder + "/" + n;
        if (Object* o = Load(p, kind)) out.push_back(o);
    }
    return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, Kind kind) {
    auto req = std::make_shared<ResourceRequest>();
    World::Get().AtEndOfFrame([req, path, kind] {
        // The load itself is synchronous and only postponed to the end of the frame. `asset` is
        // set before `Complete`, and a failed load still completes, with a null asset. The
        // captured pointer keeps the request alive if the caller drops it.
        req->asset = Load(path, kind);
        req->Complete();
    });
    return req;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    World::Get().AtEndOfFrame([op] { op->Complete(); });
    return op;
}

void Resources::UnloadAsset(Object* asset) {
    auto& c = C();
    // Removes each key leading to the asset, since it may be cached under several kinds. A text or
    // data asset stays in `owned`, so pointers to it remain valid, but the next `Load` makes a new
    // object.
    for (auto it = c.byPath.begin(); it != c.byPath.end();)
        it = it->second == asset ? c.byPath.erase(it) : std::next(it);
}

std::vector<Object*> HeldResources() {
    std::vector<Object*> out;
    std::set<Object*> seen;
    for (auto& [k, o] : C().byPath)
        if (IsPresent(o) && seen.insert(o).second) out.push_back(o);
    return out;
}

bool Resources::Exists(const std::string& path) {
    return FindFile(path).has_value();
}

void Resources::SetRoot(const std::string& dir) {
    // Used exactly as given: "/Resources" is added only to the initial root.
    C().root = dir;
    Clear();
}

std::string Resources::Root() {
    return C().root;
}

void Resources::Clear() {
    auto& c = C();
    // Templates live in the world, so dropping their pointers would not remove them; they are
    // destroyed explicitly. Text and data assets are freed with `owned`, which invalidates
    // pointers still held to them.
    for (auto& [k, o] : c.byPath)
        if (auto* go = dynamic_cast<GameObject*>(o); go && IsPresent(go)) World::Get().DestroyImmediate(go);
    c.byPath.clear();
    c.owned.clear();
}

}  // namespace engine
