/*
 * Checks the vision modes, the buttons that go with them, the zoom scope and a camera that copies
 * its parent. Mode tests set a mode on the controller, call SetShaderParams and read global shader
 * keywords and values as well as the post-processing component. Button and scope tests raise
 * static events and read labels, active flags and sounds. Shader keywords are shared by the whole
 * process, so the fixture sets them before a test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManagerScript.h"
#include "audio/GameSoundScript.h"
#include "combat/hovren/FlirButtonScript.h"
#include "combat/hovren/MimicParentCameraScript.h"
#include "combat/hovren/PlayerToggleFLIRButtonScript.h"
#include "combat/hovren/VisionModeController.h"
#include "combat/hovren/ZoomButtonScript.h"
#include "combat/hovren/ZoomScopeScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "rendering/PostProcessingScriptable.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Shader;

// Setup, teardown and the keyword listing loop over this array, so a mode left out of it would be
// neither reset nor checked.
constexpr EVisionModes kModes[] = {EVisionModes::Simple_Mode, EVisionModes::NightVision,
                                   EVisionModes::HeatVision,  EVisionModes::FLIR,
                                   EVisionModes::FLIR_Black,  EVisionModes::ENV};

/// A sound component that counts its plays.
class CountingZoomSound : public GameSoundScript {
public:
    int plays = 0;
    // Does not call the base method, so a play leaves nothing but the count.
    void PlaySound() override { ++plays; }
};
ENGINE_COMPONENT(CountingZoomSound) {
    type.Base<GameSoundScript>();
}

class VisionModesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Starting with the six keywords on forces a mode to switch the other five off. A
        // controller that only enabled its own keyword would fail.
        for (auto mode : kModes) Shader::EnableKeyword(VisionModeController::Keyword(mode));
    }
    void TearDown() override {
        // Keywords outlive the scene objects, so without this they would leak into tests that run
        // later.
        for (auto mode : kModes) Shader::DisableKeyword(VisionModeController::Keyword(mode));
        testsupport::EngineTest::TearDown();
    }
    // The result follows the order of kModes, and comparing it with a one-element list proves both
    // that the keyword is on and that the others are off.
    static std::vector<std::string> EnabledModeKeywords() {
        std::vector<std::string> on;
        for (auto mode : kModes)
            if (Shader::IsKeywordEnabled(VisionModeController::Keyword(mode)))
                on.push_back(VisionModeController::Keyword(mode));
        return on;
    }
};

TEST_F(VisionModesTest, EachModeSetsExactlyItsKeywordAndHandsItToThePostProcessing) {
    PostProcessSettings settings;
    // Three different values, so that choosing the wrong mode's brightness shows up.
    settings.m_fNVBrightness = 0.4f;
    settings.m_fFlirBrightness = 0.7f;
    settings.m_fThermalBrightness = 1.5f;
    engine::Material material(Shader::Find("Hidden/PostProcessing"));
    auto* cam = GameObject::Create("Camera");
    auto* pp = cam->AddComponent<PostProcessingScriptable>();
    pp->m_PPSettings = &settings;
    pp->m_Material = &material;
    auto* vision = cam->AddComponent<VisionModeController>();
    Frames(1);
    // Fatal, because the checks below depend on the controller having found the component during
    // that frame.
    ASSERT_EQ(vision->m_ppObj.get(), pp) << "found on the first frame";

    const std::vector<std::pair<EVisionModes, std::string>> cases = {
        {EVisionModes::Simple_Mode, "SIMPLE_MODE"}, {EVisionModes::NightVision, "NIGHTVISION"},
        {EVisionModes::HeatVision, "HEATVISION"},   {EVisionModes::FLIR, "FLIR"},
        {EVisionModes::FLIR_Black, "FLIR_BLACK"},   {EVisionModes::ENV, "ENV"}};
    for (const auto& [mode, keyword] : cases) {
        // Setting the field changes nothing by itself in this test; SetShaderParams is called
        // after it to apply the mode.
        vision->m_visionMode = mode;
        vision->SetShaderParams();
        EXPECT_EQ(EnabledModeKeywords(), std::vector<std::string>{keyword});
        EXPECT_EQ(settings.m_PPvisionMode, mode);
    }
    // The loop ended on ENV, so heat vision is applied again. Its 1.5 goes to the component, while
    // the night and FLIR values, 0.4 and 0.7, are published globally even though neither mode is
    // active.
    vision->m_visionMode = EVisionModes::HeatVision;
    vision->SetShaderParams();
    EXPECT_FLOAT_EQ(pp->m_fBrightness, 1.5f) << "the mode's own brightness was chosen";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_NVBrightness"), 0.4f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FlirBrightness"), 0.7f);
}

TEST_F(VisionModesTest, WithoutPostProcessingTheKeywordsStillSwitchAndBrightnessIsOne) {
    // Primed with 0.2 so that the later 1.0 must have been written by the controller and cannot be
    // a leftover.
    Shader::SetGlobalFloat("_NVBrightness", 0.2f);
    Shader::SetGlobalFloat("_FlirBrightness", 0.2f);
    engine::Texture2D lut(4, 1);
    auto* vision = GameObject::Create("Camera")->AddComponent<VisionModeController>();
    vision->m_HeatLUT = &lut;
    Frames(1);
    vision->m_visionMode = EVisionModes::HeatVision;
    vision->SetShaderParams();
    EXPECT_EQ(EnabledModeKeywords(), std::vector<std::string>{"HEATVISION"});
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_NVBrightness"), 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FlirBrightness"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalTexture("_HeatLookup"), &lut);
    vision->ToggleHackEffect();  // no post-processing: nothing to switch, no failure
}

TEST_F(VisionModesTest, HackAndJamEffectsSwitchOverEachTime) {
    auto* cam = GameObject::Create("Camera");
    auto* pp = cam->AddComponent<PostProcessingScriptable>();
    engine::Material material(Shader::Find("Hidden/PostProcessing"));
    pp->m_Material = &material;
    auto* vision = cam->AddComponent<VisionModeController>();
    Frames(1);
    vision->ToggleHackEffect();
    EXPECT_TRUE(pp->m_bHacker);
    vision->ToggleHackEffect();
    EXPECT_FALSE(pp->m_bHacker);
    // The second hack call has switched that effect off again, so this also shows that jamming
    // does not turn it back on.
    vision->ToggleJamEffect();
    EXPECT_TRUE(pp->m_bJammer);
    EXPECT_FALSE(pp->m_bHacker);
}

TEST_F(VisionModesTest, VisionButtonRaisesTheToggleAndItsLabelFollowsTheThermalFlag) {
    int toggles = 0;
    // The callback refers to a local counter; it is removed again before the second half of the
    // test.
    MessageManagerScript::PlayerToggleFLIREventList.Subscribe(this, 1, [&] { ++toggles; });
    GameObject::Create("VisionButton")->AddComponent<PlayerToggleFLIRButtonScript>()->OnPlayerToggleFLIR();
    MessageManagerScript::PlayerToggleFLIREventList.Unsubscribe(this, 1);
    EXPECT_EQ(toggles, 1);

    auto* button = GameObject::Create("FlirButton");
    // Inactive until the references are filled in; activation then writes the label, which is
    // checked before any event.
    button->SetActive(false);
    auto* label = GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* overlay = GameObject::Create("Disabled");
    auto* onSound = GameObject::Create("On")->AddComponent<CountingZoomSound>();
    auto* offSound = GameObject::Create("Off")->AddComponent<CountingZoomSound>();
    auto* flir = button->AddComponent<FlirButtonScript>();
    flir->m_LabelFlir = label;
    flir->m_FlirDisabled = overlay;
    flir->m_FlirOnSoundRef = onSound;
    flir->m_FlirOffSoundRef = offSound;
    button->SetActive(true);
    const std::string off = "key_Flir <color=#FF8000FF>KEY_Off</color>";
    const std::string on = "key_Flir <color=#00FF00FF>KEY_On</color>";
    EXPECT_EQ(label->text(), off);

    // The event names run opposite to the label: the off event shows KEY_On, hides the overlay and
    // plays the off sound, and the on event does the reverse.
    MessageManagerScript::PlayerFLIROffEvent();  // first press from normal vision
    EXPECT_EQ(label->text(), on);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(offSound->plays, 1);
    MessageManagerScript::PlayerFLIROnEvent();
    EXPECT_EQ(label->text(), off);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(onSound->plays, 1);

    flir->m_FlirDisabled = {};  // without the overlay only the sound follows
    MessageManagerScript::PlayerFLIROffEvent();
    // The off event would have changed the label to KEY_On if the overlay were present. It stays
    // as it was, while the off sound goes from one play to two.
    EXPECT_EQ(label->text(), off);
    EXPECT_EQ(offSound->plays, 2);

    engine::Object::DestroyImmediate(button);
    MessageManagerScript::PlayerFLIROnEvent();  // unsubscribed: nothing reaches the destroyed button
    // The sound sits on an object of its own, so it survives the button and its count can still be
    // read; it keeps the one play from before.
    EXPECT_EQ(onSound->plays, 1);
}

TEST_F(VisionModesTest, ZoomButtonAndScopeFollowZoomOnOffAndDisable) {
    engine::AudioClip zoomClip;
    zoomClip.SetName("cannon_zoom");
    auto* player = GameObject::Create("AudioManager");
    auto* source = player->AddComponent<engine::AudioSource>();
    auto* sounds = player->AddComponent<AudioManagerScript>();
    sounds->AudioClips.emplace_back(&zoomClip);
    // Fatal, because the zoom sound is later looked for on this one source.
    ASSERT_EQ(sounds->audioSources.size(), 1u);  // gathered from its own object

    auto* button = GameObject::Create("ZoomButton");
    button->SetActive(false);
    auto* zoom = button->AddComponent<ZoomButtonScript>();
    auto* overlay = GameObject::Create("ZoomDisabled");
    auto* offSound = GameObject::Create("ZoomOff")->AddComponent<CountingZoomSound>();
    zoom->m_ZoomDisabled = overlay;
    zoom->m_ZoomOffSoundRef = offSound;
    zoom->m_ZoomOnSoundRef = offSound;  // only its presence matters: zoom-on plays the scene's clip
    button->SetActive(true);
    auto* scopeTexture = GameObject::Create("Scope");
    scopeTexture->SetActive(false);
    // The script sits on a separate active object and only refers to the scope, which itself
    // starts inactive.
    GameObject::Create("ZoomScope")->AddComponent<ZoomScopeScript>()->m_ScopeTexture = scopeTexture;

    MessageManagerScript::PlayerZOOMDisableEvent();
    EXPECT_FALSE(button->activeSelf());
    // The button is inactive at this point and must still receive the event. Unsubscribing when it
    // is disabled would leave it hidden for good.
    MessageManagerScript::PlayerZOOMOnEvent();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(scopeTexture->activeSelf());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), &zoomClip);
    // Stopped by hand so that the next check on the source reflects the off event alone.
    source->Stop();

    MessageManagerScript::PlayerZOOMOffEvent(false);  // silent reset: the button's own off sound
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(scopeTexture->activeSelf());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(offSound->plays, 1);
    // With true the sound comes from the scene's audio source instead, so the button's own off
    // sound stays at one play.
    MessageManagerScript::PlayerZOOMOffEvent(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(offSound->plays, 1);
}

TEST_F(VisionModesTest, MimicCameraTakesTheParentCamerasFieldOfView) {
    auto* parent = GameObject::Create("MainCamera");
    auto* parentCam = parent->AddComponent<engine::Camera>();
    auto* child = GameObject::Create("IdentCamera");
    // The parent link and both cameras are in place before the first frame, which is when the
    // script looks for them.
    child->transform()->SetParent(parent->transform());
    auto* childCam = child->AddComponent<engine::Camera>();
    child->AddComponent<MimicParentCameraScript>();
    parentCam->SetFieldOfView(33.0f);
    Frames(2);  // the first frame finds the cameras, the next copies
    EXPECT_FLOAT_EQ(childCam->fieldOfView(), 33.0f);
}

}  // namespace
