#pragma once

/// The stored music mute switch ("MuteMusic", 1 = muted).
class AudioSettings {
public:
    /// Re-reads the preference when it exists, then returns the flag (false until set).
    static bool muteMusic();
    /// Flips the flag and stores it as 1 or 0.
    static void ToggleMusic();

    static constexpr const char* kMuteMusicKey = "MuteMusic";

private:
    static inline bool s_muteMusic = false;
};
