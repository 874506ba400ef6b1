#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// Every registered component type must be reachable in the shipped game: placed by a scene or template
// under assets/, or added by the game's own code (src/, app/: the roads live there). Those that are not
// are named, with their reason, in ComponentReachExceptions.txt beside this file.

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(HOVREN_ASSETS_DIR).parent_path();

std::string ShortName(const std::string& name) {
    const auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

void CollectPlaced(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const auto& c : *it)
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.insert(ShortName(c["type"].get<std::string>()));
        for (const auto& [key, value] : node.items()) CollectPlaced(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectPlaced(value, out);
    }
}

/// Component types named on any object of the content documents under `assets`.
std::set<std::string> PlacedTypes(const fs::path& assets) {
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_discarded()) CollectPlaced(doc, out);
    }
    return out;
}

/// Component types the code under `dirs` adds to objects: by type, by a self-making singleton, or by name.
std::set<std::string> AddedTypes(const std::vector<fs::path>& dirs) {
    static const std::regex added(
        R"re(AddComponent<([A-Za-z_:][A-Za-z0-9_:]*)>|SingletonBehaviour<([A-Za-z_:][A-Za-z0-9_:]*)>|TypeRegistry::Find\("([A-Za-z_:][A-Za-z0-9_:]*)"\))re");
    std::set<std::string> out;
    for (const auto& dir : dirs) {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), added), end; it != end; ++it)
                for (std::size_t g = 1; g < it->size(); ++g)
                    if ((*it)[g].matched && (*it)[g].str() != "T") out.insert(ShortName((*it)[g].str()));
        }
    }
    return out;
}

/// The registered types that make scene components and can be made from content; an abstract type cannot be
/// placed, and runs through the types derived from it.
std::vector<const engine::TypeInfo*> PlaceableComponentTypes() {
    std::set<const engine::TypeInfo*> seen;
    std::vector<const engine::TypeInfo*> out;
    for (const auto& name : engine::TypeRegistry::Names()) {
        const auto* info = engine::TypeRegistry::Find(name);
        if (!info || !info->create || !seen.insert(info).second) continue;
        const auto sample = info->create();
        if (dynamic_cast<engine::Component*>(sample.get()) && !info->isTransform) out.push_back(info);
    }
    return out;
}

/// The types among `types` that are neither reached nor a registered base of a reached type.
std::set<std::string> Unreached(const std::vector<const engine::TypeInfo*>& types,
                                const std::set<std::string>& reached) {
    std::set<const engine::TypeInfo*> bases;
    for (const auto* info : types)
        if (reached.count(info->name))
            for (const auto* b = info->base; b; b = b->base) bases.insert(b);
    std::set<std::string> out;
    for (const auto* info : types)
        if (!reached.count(info->name) && !bases.count(info)) out.insert(info->name);
    return out;
}

struct Exception {
    std::string name, reason, group;
    int line = 0;
};

/// Lines "Name reason" under "## group" headings; "#" lines are comments.
std::vector<Exception> ReadExceptions(const fs::path& file) {
    std::vector<Exception> out;
    std::ifstream in(file);
    std::string line, group;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind("## ", 0) == 0) {
            group = line.substr(3);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Exception e;
        words >> e.name;
        std::getline(words >> std::ws, e.reason);
        e.group = group;
        e.line = n;
        out.push_back(e);
    }
    return out;
}

std::set<std::string> ReachedInTree(const fs::path& root) {
    auto reached = PlacedTypes(root / "assets");
    for (const auto& t : AddedTypes({root / "src", root / "app"})) reached.insert(t);
    return reached;
}

class ComponentReach : public testsupport::EngineTest {};

TEST_F(ComponentReach, EveryComponentTypeIsPlacedAddedOrListedWithItsReason) {
    const auto types = PlaceableComponentTypes();
    ASSERT_GT(types.size(), 300u) << "the game's registrations are not loaded";
    const auto unreached = Unreached(types, ReachedInTree(kSourceRoot));
    const auto exceptions = ReadExceptions(kSourceRoot / "tests/app/ComponentReachExceptions.txt");

    std::set<std::string> registered;
    for (const auto* info : types) registered.insert(info->name);
    std::map<std::string, std::vector<std::string>> byGroup;
    std::set<std::string> listed;
    for (const auto& e : exceptions) {
        SCOPED_TRACE("exceptions line " + std::to_string(e.line) + ": " + e.name);
        EXPECT_TRUE(listed.insert(e.name).second) << "listed twice";
        EXPECT_TRUE(registered.count(e.name)) << "no placeable component type of that name: delete the line";
        EXPECT_FALSE(registered.count(e.name) && !unreached.count(e.name))
            << "now placed or added: delete its line";
        EXPECT_FALSE(e.reason.empty() && e.group.rfind("Not placed", 0) == 0) << "give the reason";
        byGroup[e.group].push_back(e.name);
    }
    for (const auto& [group, names] : byGroup)
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "group \"" << group << "\" is not sorted";
    for (const auto& name : unreached)
        EXPECT_TRUE(listed.count(name))
            << name
            << ": no shipped scene or template places it and no game code adds it; "
               "place it, or list it in ComponentReachExceptions.txt with its reason";
}

// The check itself, on a small tree: one type placed by a template's child, one added by code, one by a
// singleton, one by name; a base reached through its derived type, and what is reached nowhere.
TEST_F(ComponentReach, TheScanFindsPlacementsAdditionsAndBasesAndNamesTheRest) {
    testsupport::TempDir dir("reach");
    const fs::path root = dir.path();
    fs::create_directories(root / "assets/Resources/Prefabs");
    fs::create_directories(root / "src/menu");
    fs::create_directories(root / "app");
    std::ofstream(root / "assets/Resources/Prefabs/Popup.json")
        << R"({"object": {"name": "P", "children": [{"name": "C", "components": [{"type": "engine::Camera"}]}]}})";
    std::ofstream(root / "assets/Resources/Broken.json") << R"({"object": )";
    std::ofstream(root / "src/menu/Maker.cpp") << "go->AddComponent<engine::AudioSource>();\n"
                                                  "class Store : public SingletonBehaviour<StoreThing> {};\n"
                                                  "template <class T> void F() { go->AddComponent<T>(); }\n";
    std::ofstream(root / "app/Road.cpp") << R"(engine::TypeRegistry::Find("BoxCollider");)";

    const auto reached = ReachedInTree(root);
    EXPECT_EQ(reached, (std::set<std::string>{"AudioSource", "BoxCollider", "Camera", "StoreThing"}));

    // A base counts as reached through any type derived from it, never the other way round.
    engine::TypeInfo base(typeid(int)), derived(typeid(long)), other(typeid(short));
    base.name = "Base";
    derived.name = "Derived";
    derived.base = &base;
    other.name = "Other";
    const std::vector<const engine::TypeInfo*> types{&base, &derived, &other};
    EXPECT_EQ(Unreached(types, {"Derived"}), std::set<std::string>{"Other"});
    EXPECT_EQ(Unreached(types, {"Base"}), (std::set<std::string>{"Derived", "Other"}));
}

}  // namespace
