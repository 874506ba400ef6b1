#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/Debug.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::string PathOf(const GameObject* go) {
    return go ? go->transform()->HierarchyPath() : std::string("?");
}

// Deeper nesting is refused: building recurses once per level, through templates too.
constexpr int kMaxDepth = 256;
int g_nesting = 0;  // objects being built now, across the documents of templates they use (main thread)

struct Nesting {
    Nesting() { ++g_nesting; }
    ~Nesting() { --g_nesting; }
};

// Templates naming templates can multiply: each level naming the next twice doubles what one load makes.
// One load (a scene or a template with the templates it uses) makes at most this many objects; the rest of it
// is refused with one line.
constexpr std::size_t kMaxObjectsPerLoad = 100000;
int g_loads = 0;         // loads under way, the outermost first (main thread)
std::size_t g_made = 0;  // objects the outermost load has made
bool g_refused = false;  // the outermost load went over its bound (and said so)

std::size_t CountObjects(const Transform* t) {
    std::size_t n = 1;
    for (const Transform* c : t->children()) n += CountObjects(c);
    return n;
}

// Whether `more` objects still fit the load's bound; the first refusal logs its line.
bool Fits(std::size_t more, LoadContext& ctx) {
    if (!g_refused && g_made + more <= kMaxObjectsPerLoad) return true;
    if (!g_refused) {
        ctx.component.clear();
        ctx.field.clear();
        ctx.Error("the load would make more than " + std::to_string(kMaxObjectsPerLoad) +
                  " objects; the rest of it is refused");
    }
    g_refused = true;
    return false;
}

// A member of an object node, found with one search and no key string made; nullptr when it has none.
const nlohmann::json* MemberOf(const nlohmann::json& node, std::string_view key) {
    const auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// The members of an object node that building it reads, found in one pass over the node's few members
// instead of a search of them for each of the eleven names.
struct ObjectNodeMembers {
    const nlohmann::json* templatePath = nullptr;
    const nlohmann::json* transform = nullptr;
    const nlohmann::json* name = nullptr;
    const nlohmann::json* tag = nullptr;
    const nlohmann::json* layer = nullptr;
    const nlohmann::json* active = nullptr;
    const nlohmann::json* position = nullptr;
    const nlohmann::json* rotation = nullptr;
    const nlohmann::json* scale = nullptr;
    const nlohmann::json* components = nullptr;
    const nlohmann::json* children = nullptr;

    explicit ObjectNodeMembers(const nlohmann::json& node) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string_view key = it.key();
            const nlohmann::json* value = &it.value();
            switch (key.size()) {
                case 3:
                    if (key == "tag") tag = value;
                    break;
                case 4:
                    if (key == "name") name = value;
                    break;
                case 5:
                    if (key == "layer")
                        layer = value;
                    else if (key == "scale")
                        scale = value;
                    break;
                case 6:
                    if (key == "active") active = value;
                    break;
                case 8:
                    if (key == "template")
                        templatePath = value;
                    else if (key == "position")
                        position = value;
                    else if (key == "rotation")
                        rotation = value;
                    else if (key == "children")
                        children = value;
                    break;
                case 9:
                    if (key == "transform") transform = value;
                    break;
                case 10:
                    if (key == "components") components = value;
                    break;
                default:
                    break;
            }
        }
    }
};

// Reads the member `key` (nullptr when the node has none) into `out`.
template <class T>
void ReadInto(const nlohmann::json* value, const char* key, T& out, LoadContext& ctx) {
    if (!value) return;
    ctx.field = key;
    try {
        FieldCodec<T>::Read(*value, out, ctx);
    } catch (const std::exception& e) {
        ctx.Error(e.what());
    }
    ctx.field.clear();
}

// A fault found before the object exists, logged once it does (so the line names it).
struct EarlyFault {
    std::string component, field, message;
};

// A text member, or `fallback` and a fault when the member is there but holds something else.
std::string TextMember(const nlohmann::json* value, const char* key, const std::string& fallback,
                       const std::string& component, std::vector<EarlyFault>& faults) {
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    faults.push_back({component, key, std::string("expected a text, not ") + value->type_name()});
    return fallback;
}

}  // namespace

ContentLoader::LoadScope::LoadScope() {
    if (g_loads++ == 0) {
        g_made = 0;
        g_refused = false;
    }
}

ContentLoader::LoadScope::~LoadScope() {
    --g_loads;
}

void LoadSite::Error(const std::string& message) const {
    std::string line = file + ": object '" + PathOf(object) + "'";
    if (!component.empty()) line += " component '" + component + "'";
    if (!field.empty()) line += " field '" + field + "'";
    Debug::LogError(line + ": " + message);
}

void LoadContext::RunFixups() {
    auto fixups = std::move(m_fixups);
    m_fixups.clear();
    for (auto& f : fixups) f();
}

GameObject* LoadSite::ResolveObject(const nlohmann::json& spec) const {
    if (const nlohmann::json* asset = MemberOf(spec, "asset")) {
        if (!asset->is_string()) {
            Error("asset reference must be a path");
            return nullptr;
        }
        const auto& path = asset->get_ref<const std::string&>();
        auto* go = Resources::Load<GameObject>(path);
        if (!go) Error("no template at '" + path + "'");
        return go;
    }
    const nlohmann::json* ref = MemberOf(spec, "ref");
    if (!ref || !ref->is_string()) {
        Error("reference must be {\"ref\": path}");
        return nullptr;
    }
    const std::string& path = ref->get_ref<const std::string&>();
    Transform* found = nullptr;
    if (!path.empty() && path[0] == '/') {
        if (root) {
            std::string_view rest(path);
            rest.remove_prefix(1);
            const auto slash = rest.find('/');
            const std::string_view first = rest.substr(0, slash);
            // The document root, or any root of the same scene.
            std::vector<GameObject*> candidates{root};
            if (root->scene())
                for (auto* r : root->scene()->roots)
                    if (r->IsAlive()) candidates.push_back(r);
            for (auto* r : candidates) {
                if (r->name() != first) continue;
                found = slash == std::string_view::npos ? r->transform()
                                                        : r->transform()->Find(rest.substr(slash + 1));
                if (found) break;
            }
        }
    } else if (object) {
        found = object->transform()->Find(path);
    }
    if (!found) {
        Error("no object at '" + path + "'");
        return nullptr;
    }
    return found->gameObject();
}

Object* LoadSite::ResolveAny(const nlohmann::json& spec, const std::string& typeName) const {
    const nlohmann::json* asset = MemberOf(spec, "asset");
    if (asset && asset->is_string() && typeName != "GameObject" && typeName != "Transform") {
        // A data asset, a text asset or a template's component.
        if (Object* a = Resources::Load(asset->get_ref<const std::string&>())) return a;
    }
    GameObject* go = ResolveObject(spec);
    if (!go) return nullptr;
    if (const nlohmann::json* component = MemberOf(spec, "component"); component && component->is_string()) {
        const std::string& name = component->get_ref<const std::string&>();
        Component* c = go->GetComponent(name);
        if (!c) Error("'" + PathOf(go) + "' has no component " + name);
        return c;
    }
    return go;
}

namespace {

// A type's content fields by name, its bases' included, each with its place in the order they are read (the
// type's own first, each level's in registration order). A node names a few of the many fields of its
// type: looking its members up costs a few hashes where looking every field up in it cost a search each.
struct FieldIndex {
    std::vector<std::pair<const FieldEntry*, std::size_t>> levels;  // each level's fields when indexed
    std::vector<const FieldEntry*> order;
    std::unordered_map<std::string, std::vector<std::uint32_t>> byName;
};

bool IsCurrent(const FieldIndex& index, const TypeInfo& type) {
    std::size_t i = 0;
    for (const TypeInfo* t = &type; t; t = t->base, ++i)
        if (i >= index.levels.size() || index.levels[i].first != t->fields.data() ||
            index.levels[i].second != t->fields.size())
            return false;
    return i == index.levels.size();
}

// Made at a type's first read, and again when its chain's fields have changed since (a registration after
// it).
const FieldIndex& IndexOfFields(const TypeInfo& type) {
    static std::mutex mutex;
    static std::unordered_map<const TypeInfo*, FieldIndex> indices;
    const std::lock_guard lock(mutex);
    FieldIndex& index = indices[&type];
    if (!IsCurrent(index, type)) {
        index = FieldIndex{};
        for (const TypeInfo* t = &type; t; t = t->base) {
            index.levels.emplace_back(t->fields.data(), t->fields.size());
            for (const auto& f : t->fields) {
                index.byName[f.name].push_back(static_cast<std::uint32_t>(index.order.size()));
                index.order.push_back(&f);
            }
        }
    }
    return index;
}

}  // namespace

void ContentLoader::ReadFields(Object& target, const TypeInfo& type, const nlohmann::json& node,
                               LoadContext& ctx) {
    if (!node.is_object()) return;
    const FieldIndex& index = IndexOfFields(type);
    if (index.order.empty()) return;
    std::vector<std::pair<std::uint32_t, const nlohmann::json*>> named;
    named.reserve(node.size());
    for (auto it = node.begin(); it != node.end(); ++it)
        if (auto f = index.byName.find(it.key()); f != index.byName.end())
            for (const std::uint32_t place : f->second) named.emplace_back(place, &*it);
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, value] : named) {
        const FieldEntry& f = *index.order[place];
        ctx.field = f.name;
        try {
            f.read(target, *value, ctx);
        } catch (const std::exception& e) {
            ctx.Error(e.what());
        }
        ctx.field.clear();
    }
}

GameObject* ContentLoader::BuildObject(const nlohmann::json& node, SceneData* scene, Transform* parent,
                                       LoadContext& ctx) {
    World& w = World::Get();
    if (!node.is_object()) {
        ctx.object = parent ? parent->gameObject() : nullptr;
        ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    const Nesting nesting;
    ctx.object = parent ? parent->gameObject() : nullptr;
    if (!Fits(1, ctx)) return nullptr;
    GameObject* go = nullptr;
    std::vector<EarlyFault> faults;
    const ObjectNodeMembers members(node);
    const nlohmann::json* templateNode = members.templatePath;
    if (templateNode && templateNode->is_string()) {
        const std::string& path = templateNode->get_ref<const std::string&>();
        if (g_nesting >= kMaxDepth)
            faults.push_back(
                {"", "template",
                 "'" + path + "' would nest deeper than " + std::to_string(kMaxDepth) + " levels; refused"});
        else if (Resources::IsLoading(path))
            faults.push_back({"", "template", "'" + path + "' uses itself; refused"});
        else if (auto* tpl = Resources::Load<GameObject>(path)) {
            const std::size_t size = CountObjects(tpl->transform());
            if (!Fits(size, ctx)) return nullptr;
            go = w.CloneHierarchy(tpl, scene);
            g_made += size;
        } else if (g_refused) {
            return nullptr;  // the template was refused by the bound, which said so
        } else {
            faults.push_back({"", "template", "no template at '" + path + "'"});
        }
    }
    const TypeInfo* transformType = nullptr;
    const nlohmann::json* transformNode = nullptr;
    if (!go && members.transform && members.transform->is_object()) {
        transformNode = members.transform;
        std::string tn =
            TextMember(MemberOf(*transformNode, "type"), "type", "Transform", "transform", faults);
        transformType = TypeRegistry::Find(tn);
        if (!transformType || !transformType->isTransform) {
            faults.push_back({"transform", "type", "unknown transform type '" + tn + "'"});
            transformType = nullptr;
        }
    }
    const std::string name =
        TextMember(members.name, "name", go ? go->name() : std::string("GameObject"), "", faults);
    if (!go) {
        go = w.NewObject(name, scene, true, transformType);
        ++g_made;
    } else
        go->SetName(name);
    if (parent) go->transform()->SetParent(parent, false);
    if (!ctx.root && !parent) ctx.root = go;
    ctx.object = go;
    for (const auto& f : faults) {
        ctx.component = f.component;
        ctx.field = f.field;
        ctx.Error(f.message);
    }
    ctx.component.clear();
    ctx.field.clear();

    if (members.tag && members.tag->is_string()) go->SetTag(members.tag->get_ref<const std::string&>());
    if (members.layer) {
        const auto& l = *members.layer;
        int layer = l.is_number_integer() ? l.get<int>()
                    : l.is_string()       ? LayerMask::NameToLayer(l.get<std::string>())
                                          : -1;
        if (layer < 0 || layer > 31)
            ctx.Error("unknown layer " + (l.is_structured() ? std::string(l.type_name()) : l.dump()));
        else
            go->SetLayer(layer);
    }
    if (members.active && members.active->is_boolean()) go->m_activeSelf = members.active->get<bool>();

    Transform* t = go->transform();
    if (transformNode) {
        ctx.component = t->typeInfo().name;
        ReadFields(*t, t->typeInfo(), *transformNode, ctx);
        ctx.component.clear();
    }
    Vector3 pos = t->localPosition(), scale = t->localScale();
    Quaternion rot = t->localRotation();
    ReadInto(members.position, "position", pos, ctx);
    ReadInto(members.rotation, "rotation", rot, ctx);
    ReadInto(members.scale, "scale", scale, ctx);
    t->SetLocalPosition(pos);
    t->SetLocalRotation(rot);
    t->SetLocalScale(scale);

    if (const nlohmann::json* components = members.components) {
        if (!components->is_array())
            ctx.Error("\"components\" must be a list");
        else
            for (const auto& cn : *components) {
                ctx.object = go;
                ctx.component.clear();
                const nlohmann::json* typeNode = cn.is_object() ? MemberOf(cn, "type") : nullptr;
                if (!typeNode || !typeNode->is_string()) {
                    ctx.Error("a component needs a \"type\"");
                    continue;
                }
                const std::string& tn = typeNode->get_ref<const std::string&>();
                ctx.component = tn;
                const TypeInfo* type = TypeRegistry::Find(tn);
                if (!type) {
                    ctx.Error("unknown component type");
                    continue;
                }
                Component* c = nullptr;
                if (type->isTransform) {
                    c = t;  // fields of the transform given as a component
                } else if (templateNode) {
                    c = go->GetComponent(*type);  // override the template's component
                    if (!c) c = go->AddComponent(*type);
                } else {
                    c = go->AddComponent(*type);
                }
                if (!c) continue;
                ReadFields(*c, *type, cn, ctx);
                if (const nlohmann::json* enabled = MemberOf(cn, "enabled"); enabled && enabled->is_boolean())
                    if (auto* b = dynamic_cast<SwitchableComponent*>(c)) b->m_enabled = enabled->get<bool>();
            }
    }
    if (const nlohmann::json* children = members.children) {
        if (!children->is_array())
            ctx.Error("\"children\" must be a list");
        else if (g_nesting >= kMaxDepth) {
            ctx.field = "children";
            ctx.Error("nested deeper than " + std::to_string(kMaxDepth) +
                      " levels; the deeper objects are skipped");
            ctx.field.clear();
        } else {
            for (const auto& child : *children) BuildObject(child, scene, t, ctx);
        }
    }
    ctx.object = go;
    return go;
}

GameObject* ContentLoader::BuildDocument(const nlohmann::json& node, SceneData* scene,
                                         const std::string& file) {
    const LoadScope load;
    LoadContext ctx;
    ctx.file = file;
    GameObject* root = BuildObject(node, scene, nullptr, ctx);
    ctx.RunFixups();
    return root;
}

std::optional<std::string> ContentLoader::ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read into a text of the file's size, where a stream copy grew a buffer and copied it out again.
    std::string text;
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > 0) {
        text.resize(size);
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    // What is left (a file grown since, or one without a size) is read as it comes.
    if (in.good() && in.peek() != std::ifstream::traits_type::eof()) {
        std::stringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    return text;
}

std::shared_ptr<const nlohmann::json> ContentLoader::ReadJsonFile(const std::string& path, Keep keep) {
    auto text = ReadTextFile(path);
    if (!text) {
        Debug::LogError(path + ": file not found");
        return nullptr;
    }
    return ParseJson(path, std::move(*text), keep);
}

std::shared_ptr<const nlohmann::json> ContentLoader::ParseJson(const std::string& path, std::string text,
                                                               Keep keep) {
    // A file's text is kept from its first read, to tell a changed file, and its document from the read
    // `keep` names.
    struct Parsed {
        std::string text;
        std::shared_ptr<const nlohmann::json> doc;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Parsed> parsed;
    bool keepDoc = keep == Keep::FromFirstRead;
    {
        const std::lock_guard lock(mutex);
        if (auto it = parsed.find(path); it != parsed.end() && it->second.text == text) {
            if (it->second.doc) return it->second.doc;
            keepDoc = true;  // read before with this text: read again
        }
    }
    std::shared_ptr<const nlohmann::json> doc;
    try {
        doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        Debug::LogError(path + ": malformed JSON: " + e.what());
        return nullptr;
    }
    const std::lock_guard lock(mutex);
    parsed[path] = Parsed{std::move(text), keepDoc ? doc : nullptr};
    return doc;
}

}  // namespace engine
