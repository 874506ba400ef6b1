#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ContentReach.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// Every registered component type must be reachable in the shipped game: placed in a scene or template a
// player reaches (from the first scene through what code and content name), or added by the game's own code
// (src/, app/: the roads live there). Those that are not are named, with their reason, in
// ComponentReachExceptions.txt beside this file.

namespace {

namespace fs = std::filesystem;
using namespace contentreach;

/// The type names `code` adds to objects: AddComponent<T>, SingletonBehaviour<T> or TypeRegistry::Find("T"),
/// T a qualified name that does not start with a digit. The template parameter "T" itself is no type.
void AddAddedTypes(const std::string& code, std::set<std::string>& out) {
    auto nameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
    };
    for (const auto& [open, close] : {std::pair<std::string, std::string>{"AddComponent<", ">"},
                                      {"SingletonBehaviour<", ">"},
                                      {"TypeRegistry::Find(\"", "\")"}}) {
        for (auto at = code.find(open); at != std::string::npos; at = code.find(open, at + 1)) {
            const std::size_t from = at + open.size();
            std::size_t to = from;
            while (to < code.size() && nameChar(code[to])) ++to;
            if (to == from || std::isdigit(static_cast<unsigned char>(code[from])) ||
                code.compare(to, close.size(), close) != 0)
                continue;
            const std::string name = code.substr(from, to - from);
            if (name != "T") out.insert(ShortName(name));
        }
    }
}

/// Component types the code under `dirs` adds to objects: by type, by a self-making singleton, or by name.
std::set<std::string> AddedTypes(const std::vector<fs::path>& dirs) {
    std::set<std::string> out;
    for (const auto& dir : dirs) {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            AddAddedTypes(ReadText(entry.path()), out);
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

/// The types placed in the content a player reaches, or added by the game's code.
std::set<std::string> ReachedInTree(const fs::path& root) {
    const auto content = ReadContent(root / "assets");
    auto reached = PlacedTypes(content, Reachable(content, CodeTexts({root / "src", root / "app"})));
    for (const auto& t : AddedTypes({root / "src", root / "app"})) reached.insert(t);
    return reached;
}

class ComponentReach : public testsupport::EngineTest {};

TEST_F(ComponentReach, EveryComponentTypeIsPlacedAddedOrListedWithItsReason) {
    const auto types = PlaceableComponentTypes();
    ASSERT_GT(types.size(), 300u) << "the game's registrations are not loaded";
    const auto unreached = Unreached(types, ReachedInTree(SourceRoot()));
    const auto exceptions = ReadListed(SourceRoot() / "tests/app/ComponentReachExceptions.txt");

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
            << ": no scene or template a player reaches places it and no game code adds it; "
               "place it, or list it in ComponentReachExceptions.txt with its reason";
}

// The check itself, on a small tree. Reached: what the first scene places, a template its field names, a
// scene the code loads by name and the template a content text names inside it, a resource in a folder the
// code completes at run time, and what code adds by type, by a singleton or by name. Not reached: a template
// nobody names, one in a sub-folder of the completed folder, a scene outside the build's start that nothing
// names, and a developer scene even though the code names it.
TEST_F(ComponentReach, TheScanFollowsWhatPlayersReachAndNamesTheRest) {
    testsupport::TempDir dir("reach");
    const fs::path root = dir.path();
    for (const char* d : {"assets/scenes", "assets/Resources/Prefabs/Menu/Old", "src/menu", "app"})
        fs::create_directories(root / d);
    auto write = [&](const char* file, const char* text) { std::ofstream(root / file) << text; };
    write("assets/scenes/build.json", R"({"scenes": ["start", "sample"]})");
    write("assets/scenes/start.json", R"({"objects": [{"name": "A", "components": [
        {"type": "engine::Canvas"}, {"type": "PopupHolder", "m_popup": {"asset": "Prefabs/Popup"}}]}]})");
    write(
        "assets/Resources/Prefabs/Popup.json",
        R"({"object": {"name": "P", "children": [{"name": "C", "components": [{"type": "engine::Camera"}]}]}})");
    write("assets/scenes/level.json", R"({"objects": [{"name": "L", "template": "Prefabs/Named"}]})");
    write("assets/Resources/Prefabs/Named.json",
          R"({"object": {"name": "N", "components": [{"type": "Light"}]}})");
    write("assets/Resources/Prefabs/Menu/Shop.json", R"({"object": {"components": [{"type": "Slider"}]}})");
    write("assets/Resources/Prefabs/Menu/Old/Shop.json",
          R"({"object": {"components": [{"type": "Toggle"}]}})");
    write("assets/Resources/Prefabs/Nobody.json", R"({"object": {"components": [{"type": "Dropdown"}]}})");
    write("assets/scenes/island.json", R"({"objects": [{"components": [{"type": "Mask"}]}]})");
    write("assets/scenes/sample.json", R"({"objects": [{"components": [{"type": "Button"}]}]})");
    write("assets/Resources/Broken.json", R"({"object": )");
    write("src/menu/Maker.cpp",
          "go->AddComponent<engine::AudioSource>();\n"
          "class Store : public SingletonBehaviour<StoreThing> {};\n"
          "template <class T> void F() { go->AddComponent<T>(); }\n"
          "void Open() { Load(std::string(\"Prefabs/Menu/\") + name); LoadScene(\"level\"); }\n");
    write("app/Road.cpp", R"(engine::TypeRegistry::Find("BoxCollider"); LoadScene("sample");)");

    const auto reached = ReachedInTree(root);
    EXPECT_EQ(reached, (std::set<std::string>{"AudioSource", "BoxCollider", "Camera", "Canvas", "Light",
                                              "PopupHolder", "Slider", "StoreThing"}));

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

// The code scan reads literals as the compiler does: an escaped quote stays inside, a quote no second one
// closes on its line (nor an escape of the line's end) opens nothing, and a quote in a character literal
// opens a text up to the next one.
TEST_F(ComponentReach, TheCodeScanReadsLiteralsAndAddedTypesAsWritten) {
    struct Case {
        std::string code;
        std::set<std::string> texts, added;
    };
    const std::vector<Case> cases = {
        {R"(f("Prefabs/A", "", "say \"hi\""))", {"Prefabs/A", R"(say \"hi\")"}, {}},
        {"a(\"open\nb(\"shut\")", {"shut"}, {}},
        {R"(c == '"' ? "x" : "y")", {"' ? ", " : "}, {}},
        {"q(\"line \\\nend\") r(\"z\")", {") r("}, {}},
        {"go->AddComponent<engine::Light>(); AddComponent<T>(); AddComponent<9x>();", {}, {"Light"}},
        {R"(TypeRegistry::Find("Mask"); TypeRegistry::Find("Slider" ); SingletonBehaviour<a::Hub>)",
         {"Mask", "Slider"},
         {"Mask", "Hub"}},
        {"AddComponent<AddComponent<Toggle>>", {}, {"Toggle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::set<std::string> texts, added;
        AddStringLiterals(c.code, texts);
        AddAddedTypes(c.code, added);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(added, c.added);
    }
}

}  // namespace
