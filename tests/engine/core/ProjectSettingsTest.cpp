/*
 * Loads layer tables from JSON documents and checks how LayerMask then maps names to numbers and
 * back. A successful load replaces the whole table. A failed one returns false, logs one line
 * naming the file and leaves a fallback table that has "Default" at 0 but neither "Ground" nor
 * "TeamEnemy". Prefabs resolve their layer names through whichever table is current, so a load has
 * to come before the content that relies on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ProjectSettings.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ProjectSettingsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The layer table is process-wide: later tests see the shipped one again.
        ProjectSettings::LoadLayers(ProjectSettings::DefaultFile());
        EngineTest::TearDown();
    }
    // Returns the path to hand to LoadLayers. The same file name is used on each call, so a
    // document must be loaded before the next one is written.
    std::string Settings(const std::string& text) {
        WriteContent("ProjectSettings.json", text);
        return content() + "/ProjectSettings.json";
    }
};

TEST_F(ProjectSettingsTest, TheShippedDocumentNamesTheGameLayers) {
    ASSERT_TRUE(ProjectSettings::LoadLayers(ProjectSettings::DefaultFile()));
    EXPECT_FALSE(Logged("ProjectSettings"));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("TeamAlly"), 15);
    EXPECT_EQ(LayerMask::NameToLayer("TeamEnemy"), 16);
    EXPECT_EQ(LayerMask::NameToLayer("Building"), 26);
    // A number without a name gives an empty string, while a name without a number gives -1.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // A mask has one bit per layer: layers 13 and 16 give 8192 + 65536 = 73728.
    EXPECT_EQ(LayerMask::GetMask({"TeamHovren", "TeamEnemy"}), (1 << 13) | (1 << 16));
}

TEST_F(ProjectSettingsTest, LayersResolveFromTheDocumentInContentToo) {
    ASSERT_TRUE(
        ProjectSettings::LoadLayers(Settings(R"({"layers": {"0": "Default", "7": "Sky", "31": "Last"}})")));
    EXPECT_EQ(LayerMask::NameToLayer("Sky"), 7);
    EXPECT_EQ(LayerMask::LayerToName(31), "Last");
    EXPECT_EQ(LayerMask::NameToLayer("TeamEnemy"), -1);  // the shipped names are gone with their document
    WriteContent("Resources/Prefabs/Cloud.json", R"({"object": {"name": "Cloud", "layer": "Sky"}})");
    auto* cloud = Resources::Load<GameObject>("Prefabs/Cloud");
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->layer(), 7);
}

TEST_F(ProjectSettingsTest, AMissingOrMalformedDocumentLogsAndLeavesTheBuiltInLayers) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* fault;
    };
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {R"({"layers": {"8": "Ground")", "not a JSON document"},
        {R"(["Default"])", "not a JSON object"},
        {R"({"tags": []})", "\"layers\" is missing"},
        {R"({"layers": ["Default", "Ground"]})", "not an object"},
        {R"({"layers": {"32": "Beyond"}})", "\"32\" is not between 0 and 31"},
        {R"({"layers": {"-1": "Below"}})", "\"-1\" is not between 0 and 31"},
        {R"({"layers": {"8x": "Ground"}})", "\"8x\" is not between 0 and 31"},
        {R"({"layers": {"8": 8}})", "layer 8 has no name"},
        {R"({"layers": {"8": ""}})", "layer 8 has no name"},
        {R"({"layers": {"8": "Ground", "9": "Ground"}})", "\"Ground\" is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        const std::string file = c.text ? Settings(c.text) : content() + "/NoSuchSettings.json";
        // Cases that write a document share one path, so earlier complaints about it are already
        // in the log; only the increase by one shows that this load reported exactly once.
        const int before = CountLogged("ProjectSettings: " + file);
        EXPECT_FALSE(ProjectSettings::LoadLayers(file));
        EXPECT_EQ(CountLogged("ProjectSettings: " + file), before + 1);
        EXPECT_TRUE(Logged(c.fault));
        EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
        // Holds even for documents that name "Ground" validly before the fault, such as the one
        // using it for both 8 and 9: a faulty document is not applied in part.
        EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
        EXPECT_EQ(LayerMask::NameToLayer("TeamEnemy"), -1);
    }
    // Content naming a layer the fallback lacks loads, with the layer reported unknown.
    WriteContent("Resources/Prefabs/Tank.json", R"({"object": {"name": "Tank", "layer": "TeamEnemy"}})");
    // Relies on the fallback table left by the last failed load above.
    auto* tank = Resources::Load<GameObject>("Prefabs/Tank");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->layer(), 0);
    EXPECT_TRUE(Logged("unknown layer"));
}

}  // namespace
