#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ContentReach.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// Every component in the content a player reaches has each reference field its type registers (an object, a
// component, a template, a list or record of them, a bound call) set by content, or the field is listed with
// its reason in ComponentWiredExceptions.txt beside this file: per Type.field, or Type.field@doc:/path for
// one placement. An empty field that a component's work reads leaves that work undone without a word.

namespace {

namespace fs = std::filesystem;
using namespace contentreach;

/// The temporary groups: fields being wired elsewhere now, and fields not yet judged against their Parts.
/// Their lines need no reason.
const std::string kBeingWired = "Being wired";
const std::string kNotJudged = "Not judged yet";

struct Verdict {
    std::vector<std::string> faults;  // each a line the test fails on
    std::vector<std::string> stale;   // listed entries now set everywhere
};

/// Whether `name` ("Type.field") is a reference field some registered type holds.
bool IsReferenceField(const std::string& name) {
    const auto dot = name.find('.');
    if (dot == std::string::npos) return false;
    const auto* info = engine::TypeRegistry::Find(name.substr(0, dot));
    for (const auto* t = info; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.reference && f.name == name.substr(dot + 1)) return true;
    return false;
}

/// Matches the unset fields with the listed ones.
Verdict Judge(const std::set<Unset>& unset, const std::vector<Listed>& listed) {
    Verdict v;
    std::map<std::string, const Listed*> byName;
    std::map<std::string, std::vector<std::string>> byGroup;
    for (const auto& e : listed) {
        const std::string at = "line " + std::to_string(e.line) + " " + e.name + ": ";
        if (!byName.emplace(e.name, &e).second) v.faults.push_back(at + "listed twice");
        const std::string field = e.name.substr(0, e.name.find('@'));
        if (!IsReferenceField(field))
            v.faults.push_back(at + "no registered type holds that reference field");
        if (e.reason.empty() && e.group != kBeingWired && e.group != kNotJudged)
            v.faults.push_back(at + "give the reason");
        byGroup[e.group].push_back(e.name);
    }
    for (const auto& [group, names] : byGroup)
        if (!std::is_sorted(names.begin(), names.end()))
            v.faults.push_back("group \"" + group + "\" is not sorted");
    std::set<std::string> used;
    for (const auto& u : unset) {
        const std::string one = u.field + "@" + u.where;
        if (byName.count(one))
            used.insert(one);
        else if (byName.count(u.field))
            used.insert(u.field);
        else
            v.faults.push_back(
                u.field + " at " + u.where +
                " is unset: wire it, or list it in ComponentWiredExceptions.txt with its reason");
    }
    for (const auto& e : listed)
        if (!used.count(e.name)) v.stale.push_back("line " + std::to_string(e.line) + " " + e.name);
    return v;
}

class ComponentWired : public testsupport::EngineTest {};

TEST_F(ComponentWired, EveryReachedReferenceFieldIsSetOrListedWithItsReason) {
    const auto root = SourceRoot();
    const auto content = ReadContent(root / "assets");
    const auto reached = Reachable(content, CodeTexts({root / "src", root / "app"}));
    ASSERT_GT(reached.size(), 100u) << "the shipped content was not read";
    const auto listed = ReadListed(root / "tests/app/ComponentWiredExceptions.txt");
    const auto verdict = Judge(UnsetReferences(content, reached), listed);
    std::map<std::string, int> temporary;
    for (const auto& e : listed)
        if (e.group == kBeingWired || e.group == kNotJudged) ++temporary[e.group];
    for (const auto& [group, count] : temporary)
        std::cout << "ComponentWiredExceptions.txt: " << count << " fields in \"" << group << "\"\n";
    for (const auto& line : verdict.stale)
        std::cout << "ComponentWiredExceptions.txt " << line << ": now set everywhere; delete the line\n";
    for (const auto& fault : verdict.faults) ADD_FAILURE() << fault;
}

// The check itself, on a small tree: a toggle in the first scene with its group unset and its graphic set;
// a toggle made from a template whose placement sets the group the template leaves empty; a toggle in a
// template nobody names, and one in a developer scene, which are not checked at all.
TEST_F(ComponentWired, TheCheckNamesEachUnsetReferenceOfReachedContentAndJudgesTheList) {
    testsupport::TempDir dir("wired");
    const fs::path assets = dir.path() / "assets";
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "Resources/Prefabs");
    auto write = [&](const fs::path& file, const char* text) { std::ofstream(assets / file) << text; };
    write("scenes/build.json", R"({"scenes": ["start"]})");
    write("scenes/start.json", R"({"objects": [
        {"name": "Menu", "children": [{"name": "Sound", "components": [
            {"type": "Toggle", "isOn": true, "graphic": {"ref": "/Menu"}, "onValueChanged": []}]}]},
        {"name": "Placed", "template": "Prefabs/Switch", "components": [
            {"type": "Toggle", "group": {"ref": "/Menu"}}]}]})");
    write("Resources/Prefabs/Switch.json", R"({"object": {"name": "Switch", "components": [
        {"type": "Toggle", "graphic": {"ref": "/Switch"}, "onValueChanged": [{"method": "M"}]}]}})");
    write("Resources/Prefabs/Nobody.json", R"({"object": {"components": [{"type": "Toggle"}]}})");
    write("scenes/sample.json", R"({"objects": [{"components": [{"type": "Toggle"}]}]})");

    const auto content = ReadContent(assets);
    const auto reached = Reachable(content, {"Prefabs/Switch", "sample"});
    EXPECT_EQ(reached, (std::set<DocName>{"scenes/start", "Prefabs/Switch"}));

    // Toggle's own reference fields and those of its selectable base; never its plain isOn.
    std::set<std::string> unsetAtSound, unsetAtPlaced, unsetInTemplate;
    for (const auto& u : UnsetReferences(content, reached)) {
        if (u.where == "scenes/start:/Menu/Sound") unsetAtSound.insert(u.field);
        if (u.where == "scenes/start:/Placed") unsetAtPlaced.insert(u.field);
        if (u.where == "Prefabs/Switch:/Switch") unsetInTemplate.insert(u.field);
    }
    EXPECT_TRUE(unsetAtSound.count("Toggle.group"));
    EXPECT_TRUE(unsetAtSound.count("Toggle.onValueChanged")) << "an empty list of calls is unset";
    EXPECT_FALSE(unsetAtSound.count("Toggle.graphic"));
    EXPECT_FALSE(unsetAtSound.count("Toggle.isOn"));
    EXPECT_FALSE(unsetAtPlaced.count("Toggle.group"));
    EXPECT_FALSE(unsetAtPlaced.count("Toggle.graphic")) << "the template sets it";
    EXPECT_FALSE(unsetAtPlaced.count("Toggle.onValueChanged"));
    EXPECT_TRUE(unsetInTemplate.count("Toggle.group"));
    EXPECT_TRUE(unsetAtSound.count("Selectable.targetGraphic"))
        << "the base type's reference fields are checked too, named by the base";

    // The list: one entry per field, one for a single placement; a stale entry is reported, not failed.
    const std::set<Unset> two{{"Toggle.group", "scenes/start:/Menu/Sound"},
                              {"Toggle.group", "Prefabs/Switch:/Switch"}};
    auto listed = [](std::vector<std::pair<std::string, std::string>> lines, const std::string& group) {
        std::vector<Listed> out;
        for (const auto& [name, reason] : lines)
            out.push_back({name, reason, group, static_cast<int>(out.size())});
        return out;
    };
    auto all =
        Judge(two, listed({{"Toggle.graphic", "drawn by code"}, {"Toggle.group", "set by code"}}, "Read"));
    EXPECT_TRUE(all.faults.empty()) << all.faults.front();
    EXPECT_EQ(all.stale, std::vector<std::string>{"line 0 Toggle.graphic"});
    auto one = Judge(two, listed({{"Toggle.group@Prefabs/Switch:/Switch", "set where placed"}}, "Read"));
    ASSERT_EQ(one.faults.size(), 1u);
    EXPECT_NE(one.faults[0].find("Toggle.group at scenes/start:/Menu/Sound is unset"), std::string::npos);
    EXPECT_EQ(Judge(two, listed({{"Toggle.group", ""}}, "Read")).faults.size(), 1u) << "a reason is needed";
    EXPECT_TRUE(Judge(two, listed({{"Toggle.group", ""}}, kBeingWired)).faults.empty());
    EXPECT_TRUE(Judge(two, listed({{"Toggle.group", ""}}, kNotJudged)).faults.empty());
    EXPECT_EQ(Judge({}, listed({{"Toggle.isOn", "plain"}, {"Toggle.nothing", "none"}}, "Read")).faults.size(),
              2u)
        << "entries must name reference fields";
    EXPECT_EQ(Judge({}, listed({{"Toggle.group", "a"}, {"Toggle.graphic", "b"}}, "Read")).faults.size(), 1u)
        << "a group must be sorted";
}

}  // namespace
