#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = HOVREN_ASSETS_DIR;
const fs::path kSources = kAssets.parent_path();

// Faults of the shipped scenes that another area still owes.
const std::vector<std::string> kOwedSceneFaults = {};

// Faults of the shipped templates and data assets that another area still owes, by a part of the logged line.
// Each entry names its owner; an entry that no longer matches anything fails the test, so the list only
// shrinks.
const std::vector<std::string> kOwedFaults = {};

// Template paths the code loads that are not shipped yet, with the owner of each.
const std::vector<std::string> kOwedTemplates = {};

/// The shipped content read from the tree, each error line the engine logs while building it kept.
class ShippedContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot((kAssets / "Resources").string());
        engine::SceneManager::SetScenesFolder((kAssets / "scenes").string());
        m_sink = engine::Debug::SetSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception)
                m_errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Debug::SetSink(m_sink);
        EngineTest::TearDown();
    }

    /// Builds a scene's objects the way a scene load does, without starting them: only what the content
    /// itself gets wrong is logged.
    void BuildScene(const fs::path& file) {
        auto doc = engine::ContentLoader::ReadJsonFile(file.string());
        if (!doc) return;
        auto* scene = engine::World::Get().NewScene(file.stem().string());
        engine::LoadContext ctx;
        ctx.file = file.string();
        // The build list names the scenes; it is no scene itself.
        if (doc->contains("scenes") && !doc->contains("objects")) return;
        if (!doc->contains("objects") || !(*doc)["objects"].is_array()) {
            m_errors.push_back(file.string() + ": no \"objects\" list");
            return;
        }
        for (auto& node : (*doc)["objects"]) {
            ctx.root = nullptr;
            engine::ContentLoader::BuildObject(node, scene, nullptr, ctx);
        }
        ctx.RunFixups();
    }

    /// The error lines not owed by another area; an owed entry that matched nothing is reported too.
    std::vector<std::string> Unowed(const std::vector<std::string>& owed) const {
        std::vector<std::string> out;
        std::set<std::string> used;
        for (const auto& e : m_errors) {
            auto it = std::find_if(owed.begin(), owed.end(),
                                   [&](const std::string& o) { return e.find(o) != std::string::npos; });
            if (it == owed.end())
                out.push_back(e);
            else
                used.insert(*it);
        }
        for (const auto& o : owed)
            if (!used.count(o)) out.push_back("owed entry no longer met (remove it): " + o);
        return out;
    }

    std::vector<std::string> m_errors;

private:
    engine::Debug::Sink m_sink;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

std::vector<fs::path> JsonFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whole template paths written in the game's code: text constants under "Prefabs/", and the named
// constants that the code hands to a resource load. A path that ends in '/' is a folder the code completes
// from data.
std::set<std::string> TemplatePathsInCode() {
    static const std::regex prefab(R"re("(Prefabs/[^"\s]*[^"/\s])")re");
    static const std::regex constant(R"re(\b([A-Za-z_][A-Za-z_0-9]*)\s*=\s*"([^"\n]*)")re");
    static const std::regex loaded(
        R"re(Load\s*<[^>()]*>\s*\(\s*(?:[A-Za-z_0-9]+::)*([A-Za-z_][A-Za-z_0-9]*)\s*\))re");
    std::set<std::string> paths, loadedNames;
    std::map<std::string, std::string> constants;
    for (const char* folder : {"src", "app"}) {
        for (const auto& e : fs::recursive_directory_iterator(kSources / folder)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // The engine layer's comments show example paths; it loads only what the game names.
            if (e.path().string().find("/platform/engine/") != std::string::npos) continue;
            const std::string text = ReadText(e.path());
            for (std::sregex_iterator it(text.begin(), text.end(), prefab), end; it != end; ++it)
                paths.insert((*it)[1]);
            for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
                constants[(*it)[1]] = (*it)[2];
            for (std::sregex_iterator it(text.begin(), text.end(), loaded), end; it != end; ++it)
                loadedNames.insert((*it)[1]);
        }
    }
    for (const auto& name : loadedNames)
        if (auto it = constants.find(name);
            it != constants.end() && !it->second.empty() && it->second.back() != '/')
            paths.insert(it->second);
    return paths;
}

TEST_F(ShippedContentTest, EverySceneBuildsWithEachReferenceResolved) {
    const auto scenes = JsonFiles(kAssets / "scenes");
    ASSERT_GT(scenes.size(), 10u);
    for (const auto& file : scenes) BuildScene(file);
    // The executable registers a few types of its own (the engine's demo beacon, the level autopilot).
    static const std::regex registered(R"re(ENGINE_COMPONENT\((\w+)\))re");
    for (const auto& e : fs::directory_iterator(kSources / "app")) {
        const std::string text = ReadText(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), registered), end; it != end; ++it) {
            const std::string line = "component '" + (*it)[1].str() + "': unknown component type";
            std::erase_if(m_errors, [&](const std::string& l) { return l.find(line) != std::string::npos; });
        }
    }
    const auto faults = Unowed(kOwedSceneFaults);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ShippedContentTest, EveryTemplateAndDataAssetLoadsWithEachReferenceResolved) {
    const fs::path root = kAssets / "Resources";
    int templates = 0;
    for (const auto& file : JsonFiles(root)) {
        std::string path = fs::relative(file, root).replace_extension().generic_string();
        auto* loaded = engine::Resources::Load(path);
        if (!loaded) m_errors.push_back(path + ": did not load");
        if (dynamic_cast<engine::GameObject*>(loaded)) ++templates;
    }
    EXPECT_GT(templates, 50);
    const auto faults = Unowed(kOwedFaults);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ShippedContentTest, EveryTemplateTheCodeLoadsIsShipped) {
    const auto paths = TemplatePathsInCode();
    // The strike weapons are among them: the search finds what the HUD loads.
    ASSERT_TRUE(paths.count("Prefabs/GameObjects/Weapons/PlayerWeapon_Bomb_AirStrike"));
    std::vector<std::string> missing;
    for (const auto& p : paths) {
        if (std::find(kOwedTemplates.begin(), kOwedTemplates.end(), p) != kOwedTemplates.end()) {
            EXPECT_FALSE(fs::exists(kAssets / "Resources" / (p + ".json")))
                << p << " is shipped now: remove it from the owed list";
            continue;
        }
        // Under "Prefabs/" a template; a named constant may name any kind of resource.
        const bool shipped = p.rfind("Prefabs/", 0) == 0
                                 ? nullptr != dynamic_cast<engine::GameObject*>(engine::Resources::Load(
                                                  p, engine::Resources::Kind::Template))
                                 : engine::Resources::Exists(p);
        if (!shipped) missing.push_back(p);
    }
    EXPECT_TRUE(missing.empty()) << Joined(missing);
}

}  // namespace
