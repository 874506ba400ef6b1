/*
 * Describes a device through global system values, runs the quality code and checks the levels,
 * detail limits, screen sizes and switched-off objects that follow. The device name and memory
 * size give a quality level, the level gives a shader detail limit, and the start-up component
 * applies that limit together with a lowered resolution and a frame rate. Resolution changes scale
 * a size that was recorded once. The optimizers look at processor count and platform instead. Much
 * of this state is static, so inputs must be in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "rendering/DeviceOptimizer.h"
#include "rendering/IdentifiedDevice.h"
#include "rendering/QualityCheck.h"
#include "rendering/QualityLevel.h"
#include "rendering/ResolutionManager.h"
#include "rendering/SingleOptimizer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Screen;
using engine::Shader;
using engine::SystemInfo;

// Records, late in the frame, whether the watched objects are still active.
class ActiveProbe : public engine::Behaviour {
public:
    std::vector<GameObject*> watched;
    std::vector<bool> seen;
    void LateUpdate() override {
        // Only the first LateUpdate records, so a later frame cannot add entries to the halfway
        // picture.
        if (!seen.empty()) return;
        for (auto* go : watched) seen.push_back(go->activeSelf());
    }
};

class QualityTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is static and outlives a test, so it is cleared both before and after: left on,
        // it would lift a later test's Mali-400 from level 0 to 5.
        QualityLevel::ForceHighQuality = false;
    }
    void TearDown() override {
        QualityLevel::ForceHighQuality = false;
        EngineTest::TearDown();
    }
    // Both system values are written before Initialize, which works out the level from them. The
    // default of 1024 MB lies below the memory limits tested here, 1500 for Tegra and 1700 for the
    // preset.
    static void Classify(const std::string& device, int memoryMb = 1024) {
        SystemInfo::SetGraphicsDeviceName(device);
        SystemInfo::SetSystemMemorySize(memoryMb);
        QualityLevel::Initialize();
    }
};

TEST_F(QualityTest, DeviceNamesGiveTheirFamilysQualityAndDetailLimit) {
    struct Case {
        const char* name;
        int memory;
        int quality;
        int lod;
    };
    // Letter case does not matter, as the Adreno 405 row shows. Tegra needs more than 1500 MB, so
    // 1500 gives level 0 and 1501 gives 5. A name with no number, with a number too large for a
    // 32-bit int, or from an unlisted family falls back to level 0 and limit 200.
    const Case cases[] = {
        {"Adreno (TM) 330", 1024, 3, 300}, {"ADRENO (tm) 405", 1024, 2, 200},
        {"Adreno (TM) 640", 1024, 5, 500}, {"PowerVR SGX 544MP", 1024, 3, 300},
        {"Mali-400 MP", 1024, 0, 200},     {"Mali-450 MP", 1024, 2, 200},
        {"Mali-T628", 1024, 3, 300},       {"Mali-T760", 1024, 5, 500},
        {"Mali-G72", 1024, 0, 200},        {"NVIDIA Tegra 3", 1024, 0, 200},
        {"NVIDIA Tegra 3", 1500, 0, 200},  {"NVIDIA Tegra 3", 1501, 5, 500},
        {"Mali-400 MP", 4096, 0, 200},     {"Intel HD 620", 4096, 0, 200},
        {"Adreno", 1024, 0, 200},          {"Adreno 99999999999", 1024, 0, 200},
    };
    for (const auto& c : cases) {
        Classify(c.name, c.memory);
        EXPECT_EQ(QualityLevel::m_iQualityLevel, c.quality) << c.name << " " << c.memory;
        EXPECT_EQ(QualityLevel::m_iShaderLODLevel, c.lod) << c.name << " " << c.memory;
    }
    Classify("Mali-T760");
    EXPECT_TRUE(QualityLevel::m_bIsMali);
    EXPECT_FALSE(QualityLevel::m_bIsTegra);
}

TEST_F(QualityTest, ForcedHighQualityAndMemoryPickLevelAndPreset) {
    // Forcing turns a Mali-400, level 0 in the table above, into level 5 with limit 500. The
    // engine preset is chosen apart from that: between these two calls only the memory differs,
    // and more than 1700 MB is needed for preset 2.
    QualityLevel::ForceHighQuality = true;
    Classify("Mali-400 MP", 1700);
    EXPECT_EQ(QualityLevel::m_iQualityLevel, 5);
    EXPECT_EQ(QualityLevel::m_iShaderLODLevel, 500);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1) << "exactly 1700 MB is the low preset";
    Classify("Mali-400 MP", 1701);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);

    // The level is written directly, past the name lookup, to reach a value that no device in the
    // table gives.
    QualityLevel::m_iQualityLevel = 9;
    QualityLevel::AdjustQualitySettings();
    EXPECT_EQ(QualityLevel::m_iShaderLODLevel, 300) << "unknown levels get the medium limit";
}

TEST_F(QualityTest, StencilSupportDecidesTheKeywordAndSoftVegetation) {
    SystemInfo::SetSupportsStencil(0);
    // Switched on beforehand so that the check below proves Initialize turns the keyword off, and
    // not merely that nothing turned it on.
    Shader::EnableKeyword("STENCIL_SUPPORTED");
    Classify("Adreno (TM) 330");
    EXPECT_FALSE(Shader::IsKeywordEnabled("STENCIL_SUPPORTED"));
    EXPECT_FALSE(engine::QualitySettings::softVegetation());
    SystemInfo::SetSupportsStencil(8);
    Classify("Adreno (TM) 330");
    EXPECT_TRUE(Shader::IsKeywordEnabled("STENCIL_SUPPORTED"));
}

TEST_F(QualityTest, StartupComponentAppliesTheLimitResolutionAndFrameRate) {
    SystemInfo::SetGraphicsDeviceName("Adreno (TM) 330");
    Screen::SetSize(1921, 1081);
    // No frame is run: adding the component to an active object is enough for the checks below, so
    // the device name and screen size must be set before it.
    GameObject::Create("Quality")->AddComponent<QualityCheck>();
    EXPECT_EQ(Shader::globalMaximumLOD(), 300);
    EXPECT_TRUE(Logged("Current Quality Settings: 3"));
    EXPECT_TRUE(Logged("Shader LOD: 300"));
    EXPECT_EQ(Screen::width(), 1344);  // 0.7 of 1921, truncated
    // 0.7 * 1081 = 756.7, cut to 756 like the width.
    EXPECT_EQ(Screen::height(), 756);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // The double negative passes only when isHD() is true, so level 3 counts as HD.
    EXPECT_FALSE(IdentifiedDevice::isHD() == false);

    QualityCheck::ChangeQualitySettings(QualityCheck::LOW);
    EXPECT_EQ(Shader::globalMaximumLOD(), 200);
    EXPECT_FALSE(IdentifiedDevice::isHD());
    // These values are ignored, so the limit keeps the 200 that LOW gave it.
    for (int ignored : {0, 4, -1}) {
        QualityCheck::ChangeQualitySettings(ignored);
        EXPECT_EQ(Shader::globalMaximumLOD(), 200) << ignored;
    }
    QualityCheck::ChangeQualitySettings(QualityCheck::HIGH);
    EXPECT_EQ(Shader::globalMaximumLOD(), 500);
}

TEST_F(QualityTest, ResolutionScalesTheSizeRecordedFirst) {
    Screen::SetSize(2000, 1000);
    // The first call records 2000 by 1000, and factors apply to that record: 0.7 gives 1400 by
    // 700, and 1.0 then brings back the full size instead of staying at 1400.
    ResolutionManager::SetLowResolution();
    EXPECT_EQ(Screen::width(), 1400);
    EXPECT_EQ(Screen::height(), 700);
    ResolutionManager::SetResolution(1.0f);
    EXPECT_EQ(Screen::width(), 2000);
    EXPECT_EQ(Screen::height(), 1000);
    Screen::SetSize(1000, 2000);  // turned to portrait: the recorded size still counts
    ResolutionManager::SetLowResolution();
    EXPECT_EQ(Screen::width(), 1400);
    EXPECT_EQ(Screen::height(), 700);
    // 0.55 * 2000 = 1100 and 0.55 * 1000 = 550. Had the portrait size been taken, the width would
    // be 550.
    ResolutionManager::SetResolution(0.55f);
    EXPECT_EQ(Screen::width(), 1100);
    EXPECT_EQ(Screen::height(), 550);
    ResolutionManager::SetHighResolution();
    EXPECT_EQ(Screen::width(), 2000);
}

TEST_F(QualityTest, ResolutionBeforeInitRecordsTheNativeSizeFirst) {
    Screen::SetSize(1000, 500);
    // SetResolution is the first call here, so it must record 1000 by 500 before it scales. If it
    // recorded afterwards, the later factor of 1.0 would give 500.
    ResolutionManager::SetResolution(0.5f);
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 250);
    ResolutionManager::SetResolution(1.0f);
    EXPECT_EQ(Screen::width(), 1000) << "scales the native size, not the last one set";
}

TEST_F(QualityTest, OptimizersActOnlyOnWeakAndroidPhones) {
    using L = DeviceOptimizer::OptimizeLevel;
    // Android, a low processor count and a level of Medium or High must come together. Two
    // processors are few enough and three are too many; the checks that expect false each break
    // one of the conditions.
    SystemInfo::SetProcessorCount(2);
    EXPECT_FALSE(DeviceOptimizer::ShouldOptimize(L::Low));
    EXPECT_TRUE(DeviceOptimizer::ShouldOptimize(L::Medium));
    EXPECT_TRUE(DeviceOptimizer::ShouldOptimize(L::High));
    SystemInfo::SetProcessorCount(3);
    EXPECT_FALSE(DeviceOptimizer::ShouldOptimize(L::High));
    SystemInfo::SetProcessorCount(2);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_FALSE(DeviceOptimizer::ShouldOptimize(L::High));
    // Back to Android, because on another platform the Tree check below would pass whatever its
    // level.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);

    auto* lowOnly = GameObject::Create("Tree");
    // The object stays inactive until its level is set, because the component acts as soon as the
    // object is activated; no frame is run before the checks.
    lowOnly->SetActive(false);
    lowOnly->AddComponent<SingleOptimizer>()->optimizeLevel = L::Low;
    lowOnly->SetActive(true);
    EXPECT_TRUE(lowOnly->activeSelf());
    auto* medium = GameObject::Create("Bush");
    medium->SetActive(false);
    medium->AddComponent<SingleOptimizer>()->optimizeLevel = L::Medium;
    medium->SetActive(true);
    EXPECT_FALSE(medium->activeSelf());
}

TEST_F(QualityTest, DisableItemsWaitsAfterEverySixtiethItem) {
    SystemInfo::SetProcessorCount(2);
    auto* host = GameObject::Create("Optimizer");
    // Inactive while the list is filled, so that Start sees all 62 items.
    host->SetActive(false);
    auto* optimizer = host->AddComponent<DeviceOptimizer>();
    std::vector<GameObject*> items;
    // 62 is the smallest count that leaves one item after the wait: indexes 0 to 60 are handled
    // before it and index 61 after it.
    for (int i = 0; i < 62; ++i) {
        items.push_back(GameObject::Create("Item" + std::to_string(i)));
        optimizer->itemsToDisable.emplace_back(items.back());
    }
    // LateUpdate falls between Start and the end of the frame, so the probe sees the state during
    // the wait: item 60 off, item 61 still on.
    auto* probe = GameObject::Create("Probe")->AddComponent<ActiveProbe>();
    probe->watched = {items[60], items[61]};
    host->SetActive(true);
    Frames(1);  // Start runs up to the wait after item 60; the rest follows at the end of the frame
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_FALSE(probe->seen[0]);
    EXPECT_TRUE(probe->seen[1]);
    for (auto* item : items) EXPECT_FALSE(item->activeSelf()) << item->name();
}

}  // namespace
