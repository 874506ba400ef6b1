#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

std::size_t SkipWord(const std::string& text, std::size_t at) {
    while (at < text.size() && IsWordChar(text[at])) ++at;
    return at;
}

// The code is scanned by hand: regular expressions over the whole tree were most of the test's time under the
// sanitizers. Each scan takes its matches from left to right, the next one starting after the last.

/// Text constants under "Prefabs/": "Prefabs/..." up to its closing quote, with no blank inside and not
/// ending in '/'.
void AddPrefabPaths(const std::string& text, std::set<std::string>& paths) {
    const std::string open = "\"Prefabs/";
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"' && !IsSpace(text[end])) ++end;
        if (end == text.size() || text[end] != '"' || end == at + open.size() || text[end - 1] == '/')
            continue;
        paths.insert(text.substr(at + 1, end - at - 1));
        at = end;
    }
}

/// Named text constants: a whole word not starting with a digit, '=' and a text on one line (`name =
/// "text"`); a later one of a name replaces an earlier one.
void AddTextConstants(const std::string& text, std::map<std::string, std::string>& constants) {
    for (std::size_t at = 0; at < text.size();) {
        if (!IsWordChar(text[at])) {
            ++at;
            continue;
        }
        const std::size_t wordEnd = SkipWord(text, at);
        if (std::isdigit(static_cast<unsigned char>(text[at]))) {
            at = wordEnd;
            continue;
        }
        std::size_t p = SkipSpace(text, wordEnd);
        if (p < text.size() && text[p] == '=') {
            p = SkipSpace(text, p + 1);
            if (p < text.size() && text[p] == '"') {
                const std::size_t close = text.find_first_of("\"\n", p + 1);
                if (close != std::string::npos && text[close] == '"') {
                    constants[text.substr(at, wordEnd - at)] = text.substr(p + 1, close - p - 1);
                    at = close + 1;
                    continue;
                }
            }
        }
        at = wordEnd;
    }
}

/// The names handed to a resource load: `Load<...>(name)`, the name perhaps qualified (`a::b::name`).
void AddLoadedNames(const std::string& text, std::set<std::string>& names) {
    for (auto at = text.find("Load"); at != std::string::npos; at = text.find("Load", at + 1)) {
        std::size_t p = SkipSpace(text, at + 4);
        if (p >= text.size() || text[p] != '<') continue;
        p = text.find_first_of(">()", p + 1);
        if (p == std::string::npos || text[p] != '>') continue;
        p = SkipSpace(text, p + 1);
        if (p >= text.size() || text[p] != '(') continue;
        p = SkipSpace(text, p + 1);
        // Words joined by "::"; the last one, followed by ')', is the name.
        std::size_t word = p, end = SkipWord(text, p);
        while (end > word && text.compare(end, 2, "::") == 0 && end + 2 < text.size() &&
               IsWordChar(text[end + 2])) {
            word = end + 2;
            end = SkipWord(text, word);
        }
        const std::size_t close = SkipSpace(text, end);
        if (end == word || std::isdigit(static_cast<unsigned char>(text[word])) || close >= text.size() ||
            text[close] != ')')
            continue;
        names.insert(text.substr(word, end - word));
        at = close;
    }
}

// Whole template paths written in the game's code: text constants under "Prefabs/", and the named
// constants that the code hands to a resource load. A path that ends in '/' is a folder the code completes
// from data.
std::set<std::string> TemplatePathsInCode() {
    std::set<std::string> paths, loadedNames;
    std::map<std::string, std::string> constants;
    for (const char* folder : {"src", "app"}) {
        for (const auto& e : fs::recursive_directory_iterator(kSources / folder)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // The engine layer's comments show example paths; it loads only what the game names.
            if (e.path().string().find("/platform/engine/") != std::string::npos) continue;
            const std::string text = ReadText(e.path());
            AddPrefabPaths(text, paths);
            AddTextConstants(text, constants);
            AddLoadedNames(text, loadedNames);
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

// The scan of the code for template paths, on what its matches turn on: a quote the path must close, a blank
// or a trailing '/', a whole word before '=', a text that ends on its line, the name's qualification.
TEST(TemplatePathScan, TakesPathsConstantsAndLoadedNamesAsWritten) {
    std::set<std::string> paths;
    AddPrefabPaths(R"("Prefabs/" "Prefabs/Menu/" "Prefabs/A B" "Prefabs/Ok""Prefabs/Next" "Prefabs/Open)",
                   paths);
    EXPECT_EQ(paths, (std::set<std::string>{"Prefabs/Ok", "Prefabs/Next"}));

    std::map<std::string, std::string> constants;
    AddTextConstants(
        "kA = \"a\"; 9b = \"b\"; c == \"c\"; kD =\n \"d\"; kE = \"e\nf\"; x.kF=\"\"; kA = \"g = \"h\"",
        constants);
    EXPECT_EQ(constants, (std::map<std::string, std::string>{{"kA", "g = "}, {"kD", "d"}, {"kF", ""}}));

    std::set<std::string> names;
    AddLoadedNames(
        "Load<T>(kA); Load <T> ( ns::Cls::kB ); Load<T>(ns::); Load<f(x)>(kC); Load<T>(9d); "
        "Load<T>(a ::kE); Load<Load<T>>(kF); xLoad<T>(kG)",
        names);
    EXPECT_EQ(names, (std::set<std::string>{"kA", "kB", "kG"}));
}

}  // namespace
