/*
 * Steps a camera with two image effects and a pre-render hook through whole frames, then checks
 * the order of the callbacks and the commands that Graphics recorded. The components push a word
 * onto one shared call list, and the tests compare that list with the expected order. The fixture
 * builds the same camera object for each test, which then disables parts of it or redirects its
 * output before running a frame. Targets are compared by address, which shows how one pass feeds
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The list is a function-local static, so it is built on first use and lives until the process
// ends; what one test pushed is still there for the next unless it is cleared.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// Halves the frame through its material's pass 1, then composites with pass 0.
class TestBlurPass : public Behaviour {
public:
    Material mat{Shader::Find("Test/Blur")};
    void OnRenderImage(RenderTexture* src, RenderTexture* dst) override {
        Calls().push_back("blur");
        // The 800x600 screen gives a 400x300 target here; the division is integral, so an odd size
        // would round down.
        RenderTexture* half = RenderTexture::GetTemporary(src->width() / 2, src->height() / 2);
        Graphics::Blit(src, half, &mat, 1);
        Graphics::Blit(half, dst, &mat, 0);
        // The release has to come after the second blit, which still reads from this target.
        // Leaving it out would keep the in-use count above zero at the end of a frame.
        RenderTexture::ReleaseTemporary(half);
    }
};
ENGINE_COMPONENT(TestBlurPass) {}

class TestTintPass : public Behaviour {
public:
    void OnRenderImage(RenderTexture* src, RenderTexture* dst) override {
        Calls().push_back("tint");
        Graphics::Blit(src, dst);
    }
};
ENGINE_COMPONENT(TestTintPass) {}

class TestPreRender : public Behaviour {
public:
    void OnPreRender() override { Calls().push_back("pre"); }
};
ENGINE_COMPONENT(TestPreRender) {}

class ImagePassTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
        Screen::SetSize(800, 600);
        go = GameObject::Create("Main Camera");
        cam = go->AddComponent<Camera>();
        pre = go->AddComponent<TestPreRender>();
        // Blur goes on before tint because the tests expect passes to run in the order their
        // components were added.
        blur = go->AddComponent<TestBlurPass>();
        tint = go->AddComponent<TestTintPass>();
    }
    GameObject* go = nullptr;
    Camera* cam = nullptr;
    TestPreRender* pre = nullptr;
    TestBlurPass* blur = nullptr;
    TestTintPass* tint = nullptr;
};

using K = RenderCommand::Kind;

TEST_F(ImagePassTest, PassesRunInComponentOrderEachFrameAndChainTheirTargets) {
    for (int frame = 0; frame < 3; ++frame) {
        Calls().clear();
        Frames(1);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"pre", "blur", "tint"}));
        const auto& cmds = Graphics::commands();
        // One camera render, the blur pass with its two blits, and the tint pass with its one make
        // 1 + 3 + 2 = 6. Getting six on each of the three frames also shows that the list starts
        // afresh per frame. The assertion stops the test before the indexing below could run past
        // a shorter list.
        ASSERT_EQ(cmds.size(), 6u);
        EXPECT_EQ(cmds[0].kind, K::CameraRender);
        EXPECT_EQ(cmds[1].kind, K::ImagePass);
        EXPECT_EQ(cmds[1].component, blur);
        EXPECT_EQ(cmds[1].source, cmds[0].destination);  // the rendered frame
        EXPECT_EQ(cmds[2].kind, K::Blit);
        EXPECT_EQ(cmds[2].material, &blur->mat);
        EXPECT_EQ(cmds[2].pass, 1);
        EXPECT_EQ(cmds[2].destination->width(), 400);
        EXPECT_EQ(cmds[3].pass, 0);
        EXPECT_EQ(cmds[3].destination, cmds[1].destination);
        EXPECT_EQ(cmds[4].kind, K::ImagePass);
        EXPECT_EQ(cmds[4].component, tint);
        EXPECT_EQ(cmds[4].source, cmds[1].destination);  // the blur's output feeds the tint
        EXPECT_EQ(cmds[4].destination, nullptr);         // the last pass draws to the screen
        EXPECT_EQ(cmds[5].kind, K::Blit);
        for (const auto& c : cmds) EXPECT_EQ(c.camera, cam);
        EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    }
    // Frames reuse the pooled targets rather than making new ones.
    int made = RenderTexture::temporariesCreated();
    Frames(2);
    EXPECT_EQ(RenderTexture::temporariesCreated(), made);
}

TEST_F(ImagePassTest, DisabledPassIsSkippedAndTheOtherDrawsFromTheFrame) {
    blur->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"pre", "tint"}));
    const auto& cmds = Graphics::commands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[1].component, tint);
    EXPECT_EQ(cmds[1].source, cmds[0].destination);
    EXPECT_EQ(cmds[1].destination, nullptr);

    tint->SetEnabled(false);
    // Running a frame does not empty the call list, so the words of the previous frame must go
    // first.
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"pre"}));
    // With no pass enabled the camera needs no intermediate target, so its own render is the only
    // command.
    ASSERT_EQ(Graphics::commands().size(), 1u);
    EXPECT_EQ(Graphics::commands()[0].destination, nullptr);  // straight to the screen
}

TEST_F(ImagePassTest, DisabledCameraOrInactiveObjectRendersNothing) {
    cam->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Graphics::commands().empty());
    // The camera is switched back on so that the inactive object is the only thing left to stop
    // the rendering.
    cam->SetEnabled(true);
    go->SetActive(false);
    Frames(1);
    EXPECT_TRUE(Graphics::commands().empty());
}

TEST_F(ImagePassTest, LastPassDrawsIntoTheCameraTargetAndManualRenderRunsTheChain) {
    RenderTexture target(256, 128, 24);
    cam->SetTargetTexture(&target);
    cam->SetEnabled(false);  // rendered by hand only
    Frames(1);
    EXPECT_TRUE(Graphics::commands().empty());
    Shader* replace = Shader::Find("Test/Replace");
    // This renders at once and in spite of the disabled camera: the commands are read below
    // without another frame being run.
    cam->RenderWithShader(replace, "");
    const auto& cmds = Graphics::commands();
    ASSERT_EQ(cmds.size(), 6u);
    EXPECT_EQ(cmds[0].replacementShader, replace);
    // The intermediate frame takes its size from the camera's target, 256 wide, and not from the
    // 800 wide screen.
    EXPECT_EQ(cmds[0].destination->width(), 256);
    EXPECT_EQ(cmds[4].destination, &target);
    EXPECT_EQ(Camera::current(), nullptr);
    // The target is a local variable, so the camera must drop its pointer before the test body
    // ends.
    cam->SetTargetTexture(nullptr);
}

}  // namespace
