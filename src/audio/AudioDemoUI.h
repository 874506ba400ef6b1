#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

/// A test overlay: a grid of buttons that switch the test sources on and off, the altitude routing and the
/// pause and main snapshots.
class AudioDemoUI : public engine::Behaviour {
public:
    engine::Vector2 RectPos, RectSize, RectSpace, RectIndex;
    engine::Ref<engine::AudioSource> sfxAudioSource, voAudioSource, musicAudioSource;

    struct Button {
        std::string label;
        int column = 0;
        int row = 0;
    };
    /// The buttons in grid order.
    static const std::vector<Button>& Buttons();

    void Start() override;
    /// The immediate-mode pass: lays the grid out. Nothing is drawn until the engine has an immediate-mode
    /// drawing pass; the buttons' actions are reached through Press.
    void OnGUI() override;
    /// The rectangle of the button at (column, row).
    engine::Rect ButtonRect(int column, int row) const;
    /// Runs the action of the button with that label; false for an unknown label.
    bool Press(const std::string& label);

    /// The rectangles laid out by the last pass, in the order of Buttons().
    std::vector<engine::Rect> m_LaidOut;
};
