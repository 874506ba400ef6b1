#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/WeaponUpgradeLoadout.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = HOVREN_ASSETS_DIR;
const fs::path kSourceRoot = fs::path(HOVREN_ASSETS_DIR).parent_path();

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool LooksLikeKey(const std::string& s) {
    static const std::regex key("(key|KEY|Key)_[A-Za-z0-9_]*[A-Za-z0-9]");
    return std::regex_match(s, key);
}

// Names of the key form that are not texts: game variables read from the server and a preferences key.
bool IsNotAText(const std::string& key) {
    return key.rfind("KEY_GAMEVAR_", 0) == 0 || key == "Key_LAST_SAVED_GAME_VERSION";
}

/// The key literals of `text` in order ("key_...", "KEY_..." or "Key_..." of letters, digits and '_'), each
/// with whether a '+' follows it. A hand scan: a regular expression over the whole tree was most of the
/// test's time under the sanitizers.
std::vector<std::pair<std::string, bool>> KeyLiterals(const std::string& text) {
    std::vector<std::pair<std::string, bool>> out;
    auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (auto at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        const std::string head = text.substr(at + 1, 4);
        if (head != "key_" && head != "KEY_" && head != "Key_") continue;
        std::size_t end = at + 5;
        while (end < text.size() && nameChar(text[end])) ++end;
        if (end == text.size() || text[end] != '"') continue;
        std::size_t next = end + 1;
        while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
        const bool completed = next < text.size() && text[next] == '+';
        out.emplace_back(text.substr(at + 1, end - at - 1), completed);
        at = completed ? next : end;
    }
    return out;
}

/// Every whole key literal in the code, with the file it appears in; a literal followed by "+" is the first
/// part of a key the code completes, and is expanded in the test below.
std::map<std::string, std::string> KeysInCode() {
    std::map<std::string, std::string> keys;
    for (const char* folder : {"src", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            for (const auto& [key, completed] : KeyLiterals(ReadFile(entry.path())))
                if (!completed && LooksLikeKey(key) && !IsNotAText(key))
                    keys.emplace(key, fs::relative(entry.path(), kSourceRoot).string());
        }
    return keys;
}

void CollectContentKeys(const nlohmann::json& node, const std::string& file,
                        std::map<std::string, std::string>& keys) {
    if (node.is_string()) {
        const auto& s = node.get_ref<const std::string&>();
        if (LooksLikeKey(s) && !IsNotAText(s)) keys.emplace(s, file);
    } else if (node.is_object()) {
        // A mission's name is the key of its title.
        if (node.contains("m_missionCategory") && node.contains("m_missionType") && node.contains("m_name") &&
            node["m_name"].is_string())
            keys.emplace(node["m_name"].get<std::string>(), file);
        for (const auto& [name, child] : node.items()) CollectContentKeys(child, file, keys);
    } else if (node.is_array()) {
        for (const auto& child : node) CollectContentKeys(child, file, keys);
    }
}

std::map<std::string, std::string> KeysInContent() {
    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto doc = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        if (doc.is_discarded()) continue;  // the content loader's own tests cover broken documents
        CollectContentKeys(doc, fs::relative(entry.path(), kSourceRoot).string(), keys);
    }
    return keys;
}

/// The objects of a content document: a scene's list, or a template's one object.
std::vector<const nlohmann::json*> RootsOf(const nlohmann::json& doc) {
    std::vector<const nlohmann::json*> roots;
    if (!doc.is_object()) return roots;
    if (auto objects = doc.find("objects"); objects != doc.end() && objects->is_array())
        for (const auto& node : *objects) roots.push_back(&node);
    if (auto object = doc.find("object"); object != doc.end()) roots.push_back(&*object);
    return roots;
}

bool HasComponent(const nlohmann::json& node, const std::string& type) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    return std::any_of(components->begin(), components->end(), [&](const nlohmann::json& c) {
        return c.is_object() && c.value("type", std::string()) == type;
    });
}

/// What a search of labels found: the labels that read a key, and those of them on an object without a
/// Localize (which alone turns a key into the player's language), as "path: text".
struct KeyLabels {
    std::size_t keys = 0;
    std::vector<std::string> raw;
};

/// Searches the labels below `node` for texts that read a key (a term of the table, or of the key form). A
/// node made from a template (`templates`: the templates' root objects by asset path) has the template's
/// components too.
void RawKeyTexts(const nlohmann::json& node, const std::string& path,
                 const std::map<std::string, const nlohmann::json*>& templates, KeyLabels& out) {
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string("?"));
    bool localized = HasComponent(node, "Localize");
    if (auto from = node.find("template");
        from != node.end() && from->is_object() && from->contains("asset")) {
        auto found = templates.find(from->value("asset", std::string()));
        localized = localized || (found != templates.end() && HasComponent(*found->second, "Localize"));
    }
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const auto& c : *components) {
            if (!c.is_object() || !c.contains("text") || !c["text"].is_string()) continue;
            const auto& text = c["text"].get_ref<const std::string&>();
            if (text.empty() || !(LooksLikeKey(text) || LocalizationManager::TryGetTranslation(text)))
                continue;
            ++out.keys;
            if (!localized) out.raw.push_back(here + ": " + text);
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) RawKeyTexts(child, here, templates, out);
}

/// The shipped table, read the way the game merges it.
class LocalisationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();  // a new world starts with no language sources
        LocalizationManager::UpdateSources();
        const std::string error = LocalizationManager::Sources().front()->ImportCSV(
            ReadFile(kAssets /
                     "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/LocalizationData/"
                     "LocalizationCSV.csv"),
            LanguageSource::UpdateMode::Merge, ',', "");
        ASSERT_EQ(error, "");
    }
    void TearDown() override { engine::World::Reset(); }

    static void ExpectText(const std::string& key, const std::string& where) {
        const auto text = LocalizationManager::TryGetTranslation(key);
        EXPECT_TRUE(text.has_value()) << key << " (used in " << where << ") has no English text";
        if (!text) return;
        EXPECT_NE(*text, key);
        // Long enough for a message box, never a paragraph a popup cannot hold.
        EXPECT_LE(text->size(), 140u) << key << ": " << *text;
    }
};

TEST_F(LocalisationTableTest, EveryKeyTheCodeAndTheContentNameHasAText) {
    const auto code = KeysInCode();
    const auto content = KeysInContent();
    // The collection itself finds what it must: keys passed straight to the lookup, kept in constants, and
    // named by scene, template and data documents.
    for (const char* known : {"key_victory", "key_proceed", "KEY_MainBossName_tier_1", "key_closemsg"})
        EXPECT_TRUE(code.count(known)) << known;
    for (const char* known : {"key_vaultfull", "key_ftue_100", "key_obj_destroy_tanks", "T1_BOSS"})
        EXPECT_TRUE(content.count(known)) << known;
    EXPECT_GT(code.size() + content.size(), 380u);
    for (const auto& [key, where] : code) ExpectText(key, where);
    for (const auto& [key, where] : content) ExpectText(key, where);
}

TEST_F(LocalisationTableTest, KeysTheCodeCompletesAtRunTimeHaveTexts) {
    using C = TypeInfoScript::ConsumableType;
    for (C type : {C::LA_ROCKETDAMAGE, C::LA_MGDAMAGE, C::LA_MISSILESTRIKE, C::HA_MISSILEDAMAGE,
                   C::HA_RAPIDCANNON, C::HA_AIRSTRIKE})
        ExpectText("key_consumable_" + ConsumableLoadOut::TypeName(type), "consumable names");
    for (int i = 0; i < WeaponUpgradeLoadout::kSlots; ++i) {
        ExpectText(std::string("key_") + WeaponUpgradeLoadout::PropName(i), "upgrade property names");
        ExpectText(std::string("key_help_") + WeaponUpgradeLoadout::PropName(i), "upgrade property help");
    }
    // Weapon classes, in the lower case the screens build them in.
    for (const char* group : {"machinegun", "cannon", "howitzer", "rocket", "missile", "bomb", "amr"})
        ExpectText(std::string("KEY_") + group, "weapon class names");
    for (const char* currency : {"grind", "premium", "intel"})
        ExpectText(std::string("key_") + currency, "crates");
    for (int tier = 1; tier <= 4; ++tier) {
        ExpectText("KEY_MainBossName_tier_" + std::to_string(tier), "tier boss names");
        ExpectText("key_tierUnlockedInfo_" + std::to_string(tier), "tier unlocked popup");
        ExpectText("key_tierCompleteInfo_" + std::to_string(tier), "tier unlocked popup");
    }
    for (int day = 1; day <= 5; ++day)
        ExpectText("key_LPN_ReturndayMsg" + std::to_string(day), "notifications");
}

TEST_F(LocalisationTableTest, TextsKeepThePlaceholdersTheirCallersFill) {
    const std::map<std::string, std::set<std::string>> placeholders{
        {"key_baseUpgradeCompleteMsg", {"%a", "%b"}},
        {"key_oldprofilepopup_body", {"%a"}},
        {"key_existingprofile_desc", {"%type"}},
        {"key_Alreadylinked_desc", {"%type"}},
        {"key_sync_success", {"%type", "%username"}},
        {"key_sync_failed", {"%type", "%username"}},
        {"key_smartchoosemsg", {"%a"}},
        {"key_LPN_WeaponupgradeComplete", {"%a"}},
        {"key_cosumableMsg_1", {"{0}"}},
    };
    for (const auto& [key, marks] : placeholders) {
        const auto text = LocalizationManager::TryGetTranslation(key);
        ASSERT_TRUE(text) << key;
        for (const auto& mark : marks) EXPECT_NE(text->find(mark), std::string::npos) << key << ": " << *text;
    }
    // Texts that a number follows or precedes keep their space through the table's reader.
    for (const auto& [key, expected] :
         std::map<std::string, std::string>{{"key_Maximum", "Maximum "},
                                            {"key_Charactersallowed", " characters allowed."},
                                            {"key_lvl", "LVL "}}) {
        EXPECT_EQ(LocalizationManager::GetTranslation(key), expected) << key;
    }
}

// A label that ships a key shows the raw key unless a Localize on its object looks it up; one the code writes
// ships empty. The search finds such a label on a plain object and on one made from a template without a
// Localize, and passes one whose template has it.
TEST_F(LocalisationTableTest, NoShippedLabelShowsARawKey) {
    const auto localizedTemplate = nlohmann::json::parse(
        R"({"name":"Label","components":[{"type":"Text","text":"key_close"},{"type":"Localize","Term":"key_close"}]})");
    const auto plainTemplate = nlohmann::json::parse(R"({"name":"Label","components":[{"type":"Text"}]})");
    const std::map<std::string, const nlohmann::json*> fixtureTemplates{{"Localized", &localizedTemplate},
                                                                        {"Plain", &plainTemplate}};
    const auto fixture = nlohmann::json::parse(R"({"objects":[{"name":"Popup","children":[
        {"name":"Title","components":[{"type":"Text","text":"key_redeem"}]},
        {"name":"Done","components":[{"type":"Text","text":"key_done"},{"type":"Localize","Term":"key_done"}]},
        {"name":"Score","components":[{"type":"Text","text":"1200"}]},
        {"name":"Written","components":[{"type":"Text","text":""}]},
        {"name":"Close","template":{"asset":"Localized"},"components":[{"type":"Text","text":"key_close"}]},
        {"name":"Back","template":{"asset":"Plain"},"components":[{"type":"Text","text":"key_back"}]}]}]})");
    KeyLabels found;
    for (const auto* root : RootsOf(fixture)) RawKeyTexts(*root, "", fixtureTemplates, found);
    EXPECT_EQ(found.raw, (std::vector<std::string>{"/Popup/Title: key_redeem", "/Popup/Back: key_back"}));
    EXPECT_EQ(found.keys, 4u);

    std::map<std::string, nlohmann::json> documents;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto doc = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        if (!doc.is_discarded())
            documents.emplace(fs::relative(entry.path(), kAssets).string(), std::move(doc));
    }
    std::map<std::string, const nlohmann::json*> templates;
    for (const auto& [file, doc] : documents)
        if (file.rfind("Resources/", 0) == 0 && doc.is_object() && doc.contains("object"))
            templates.emplace(fs::path(file.substr(10)).replace_extension().string(), &doc["object"]);
    std::size_t keys = 0;
    std::string raw;
    for (const auto& [file, doc] : documents) {
        KeyLabels here;
        for (const auto* root : RootsOf(doc)) RawKeyTexts(*root, "", templates, here);
        keys += here.keys;
        for (const auto& text : here.raw) raw += file + " " + text + "\n";
    }
    EXPECT_GT(templates.size(), 100u) << "the shipped templates";
    EXPECT_GE(keys, 30u) << "the search reaches the shipped labels that read keys";
    EXPECT_EQ(raw, "");
}

// The scan for key literals: a key closed right after its name, in the three casings only, and a '+' after
// it across blanks and lines marks a key the code completes.
TEST(LocalisationKeyScan, TakesKeyLiteralsAndWhetherTheCodeCompletesThem) {
    const std::string code = "\"key_a\" \"KEY_b\"+\"Key_c\" \n+ \"kEY_d\" \"key_e \" \"key_\" \"x\"\"Key_f\"";
    const std::vector<std::pair<std::string, bool>> want{
        {"key_a", false}, {"KEY_b", true}, {"Key_c", true}, {"key_", false}, {"Key_f", false}};
    EXPECT_EQ(KeyLiterals(code), want);
}

}  // namespace
