#pragma once

/// Music kinds of the audio service.
enum class MusicTypes : int {
    None = 0,
    MainMenu = 1,
    InGame = 2,
    ResultsScreenWin = 3,
    ResultsScreenLose = 4,
};
