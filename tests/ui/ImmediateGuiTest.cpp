#include <gtest/gtest.h>

#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A developer overlay: a draggable window holding a label and a button, and a faded texture over it all.
class Overlay : public Behaviour {
public:
    Rect window{100, 100, 200, 120};
    int presses = 0;
    int pressFrame = -1;
    Texture2D fade{4, 4};
    void OnGUI() override {
        ImmediateGui::SetDepth(5);
        window = ImmediateGui::Window(
            0, window,
            [this](int) {
                ImmediateGui::Label(Rect(0, 0, 200, 20), "12 FPS");
                if (ImmediateGui::Button(Rect(10, 40, 100, 30), "Toggle Show")) {
                    ++presses;
                    pressFrame = Time::frameCount();
                }
                ImmediateGui::DragWindow(Rect(0, 0, 200, 20));
            },
            "");
        ImmediateGui::SetDepth(-1000);
        ImmediateGui::SetColor(Color(0, 0, 0, 0.5f));
        ImmediateGui::DrawTexture(Rect(0, 0, 1920, 1080), &fade);
        ImmediateGui::SetColor(Color::white());
    }
};

class ImmediateGuiTest : public testsupport::EngineTest {
protected:
    /// Input points run from the bottom left; the interface's from the top left.
    static Vector2 At(float x, float yFromTop) { return Vector2(x, Screen::height() - yFromTop); }
    void Press(Vector2 at) {
        InputDriver::SetMouse(at);
        InputDriver::SetMouseButton(0, true);
        Frames(1);
    }
    void Release(Vector2 at) {
        InputDriver::SetMouse(at);
        InputDriver::SetMouseButton(0, false);
        Frames(1);
    }
};

TEST_F(ImmediateGuiTest, ControlsAreRecordedPerFrameWithWindowOffsetDepthAndTint) {
    GameObject::Create("gm")->AddComponent<Overlay>();
    Frames(2);
    const auto& cmds = ImmediateGui::commands();
    ASSERT_EQ(cmds.size(), 4u);  // this frame's only: the previous frame's were cleared
    EXPECT_EQ(cmds[0].kind, GuiCommand::Kind::Window);
    EXPECT_EQ(cmds[1].kind, GuiCommand::Kind::Label);
    EXPECT_EQ(cmds[1].rect, Rect(100, 100, 200, 20));  // placed inside the window
    EXPECT_EQ(cmds[1].windowId, 0);
    EXPECT_EQ(cmds[1].depth, 5);
    EXPECT_EQ(cmds[2].kind, GuiCommand::Kind::Button);
    EXPECT_EQ(cmds[2].rect, Rect(110, 140, 100, 30));
    EXPECT_EQ(cmds[2].style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(cmds[3].kind, GuiCommand::Kind::Texture);
    EXPECT_EQ(cmds[3].depth, -1000);
    EXPECT_EQ(cmds[3].windowId, -1);
    EXPECT_FLOAT_EQ(cmds[3].color.a, 0.5f);
    EXPECT_EQ(ImmediateGui::texts(), (std::vector<std::string>{"12 FPS", "Toggle Show"}));
}

TEST_F(ImmediateGuiTest, AButtonReportsAPressThatBeganAndEndedOnItOnce) {
    auto* overlay = GameObject::Create("gm")->AddComponent<Overlay>();
    const Vector2 onButton = At(150, 150), offButton = At(500, 500);
    Frames(1);
    Press(onButton);
    EXPECT_EQ(overlay->presses, 0);  // down alone is no press
    Frames(2);                       // held
    EXPECT_EQ(overlay->presses, 0);
    Release(onButton);
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(overlay->pressFrame, Time::frameCount());
    Frames(2);
    EXPECT_EQ(overlay->presses, 1);

    Press(onButton);  // dragged off before release
    Release(offButton);
    EXPECT_EQ(overlay->presses, 1);
    Press(offButton);  // begun elsewhere, released on it
    Release(onButton);
    EXPECT_EQ(overlay->presses, 1);

    // A finger works the same way.
    InputDriver::TouchBegin(0, At(111, 141));  // just inside the top-left corner
    Frames(1);
    InputDriver::TouchEnd(0);
    Frames(1);
    EXPECT_EQ(overlay->presses, 2);
}

TEST_F(ImmediateGuiTest, DraggingTheTitleAreaMovesTheWindow) {
    auto* overlay = GameObject::Create("gm")->AddComponent<Overlay>();
    Frames(1);
    Press(At(110, 105));
    InputDriver::SetMouse(At(160, 125));
    Frames(1);
    EXPECT_EQ(overlay->window, Rect(150, 120, 200, 120));
    Release(At(160, 125));
    InputDriver::SetMouse(At(600, 600));  // no longer held: the window stays
    Frames(1);
    EXPECT_EQ(overlay->window, Rect(150, 120, 200, 120));
    EXPECT_EQ(overlay->presses, 0);
}

}  // namespace
