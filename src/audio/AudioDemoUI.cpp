/*
 * Finds three audio sources by object name at start, lays out a grid of button rectangles on each
 * GUI pass, and runs a button's action when Press is given its label. The toggles act directly on
 * the sources found in Start, while the other buttons go through the AudioController instance. One
 * static button table drives both the layout and the check for known labels.
 */
#include "audio/AudioDemoUI.h"

#include "audio/AudioController.h"

namespace {

engine::AudioSource* SourceOf(const char* objectName) {
    auto* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}

void Flip(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->SetEnabled(!source->enabled());
}

}  // namespace

const std::vector<AudioDemoUI::Button>& AudioDemoUI::Buttons() {
    // Built once on first use, so the returned reference stays valid. The labels are also the keys
    // that Press compares, so a changed label must be changed there too.
    static const std::vector<Button> kButtons = {
        {"Toggle Audio SFX", 0, 0}, {"Toggle Audio VO", 0, 1},     {"Toggle Audio Music", 0, 2},
        {"SFX HA Mode", 1, 0},      {"SFX LA Mode", 1, 1},         {"VO HA Mode", 1, 2},
        {"VO LA Mode", 1, 3},       {"Pause Mode SnapShot", 1, 4}, {"Resume Mode SnapShot", 1, 5},
    };
    return kButtons;
}

// Overwrites whatever the three fields held. A missing object or source leaves null, which Flip
// ignores.
void AudioDemoUI::Start() {
    sfxAudioSource = SourceOf("SFX");
    voAudioSource = SourceOf("VO");
    musicAudioSource = SourceOf("Music");
}

void AudioDemoUI::OnGUI() {
    m_LaidOut.clear();
    for (const auto& b : Buttons()) m_LaidOut.push_back(ButtonRect(b.column, b.row));
}

// Each step adds one size and one gap. With position (10, 10), size (200, 40) and space (5, 5),
// column 1, row 2 starts at x = 10 + 200 + 5 = 215 and y = 10 + 80 + 10 = 100.
engine::Rect AudioDemoUI::ButtonRect(int column, int row) const {
    const float x = static_cast<float>(column), y = static_cast<float>(row);
    return {RectPos.x + x * RectSize.x + x * RectSpace.x, RectPos.y + y * RectSize.y + y * RectSpace.y,
            RectSize.x, RectSize.y};
}

bool AudioDemoUI::Press(const std::string& label) {
    auto* audio = AudioController::Instance();
    if (label == "Toggle Audio SFX") {
        Flip(sfxAudioSource);
    } else if (label == "Toggle Audio VO") {
        Flip(voAudioSource);
    } else if (label == "Toggle Audio Music") {
        Flip(musicAudioSource);
    } else if (!audio) {
        // Without the service a known label still counts as handled, though nothing runs. The
        // toggles are tested earlier because they do not need the service.
        for (const auto& b : Buttons())
            if (b.label == label) return true;
        return false;
    } else if (label == "SFX HA Mode") {
        audio->SetSFXHAMode();
    } else if (label == "SFX LA Mode") {
        audio->SetSFXLAMode();
    } else if (label == "VO HA Mode") {
        audio->SetVOHAMode();
    } else if (label == "VO LA Mode") {
        audio->SetVOLAMode();
    } else if (label == "Pause Mode SnapShot") {
        audio->PauseAudio();
    } else if (label == "Resume Mode SnapShot") {
        audio->ResumeAudio();
    } else {
        return false;
    }
    return true;
}

ENGINE_COMPONENT(AudioDemoUI) {
    using C = AudioDemoUI;
    type.Field("RectPos", &C::RectPos)
        .Field("RectSize", &C::RectSize)
        .Field("RectSpace", &C::RectSpace)
        .Field("RectIndex", &C::RectIndex)
        .Field("sfxAudioSource", &C::sfxAudioSource)
        .Field("voAudioSource", &C::voAudioSource)
        .Field("musicAudioSource", &C::musicAudioSource);
}
