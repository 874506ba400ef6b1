#pragma once

/// The stored mute flags "MuteMusic" and "MuteSFX" (1 = muted), apart from the game's own sound settings.
/// Only the scene sound player's music and the hub's music request read the music flag.
class AudioSettings {
public:
    static constexpr const char* kMuteMusicKey = "MuteMusic";
    static constexpr const char* kMuteSFXKey = "MuteSFX";

    /// Re-reads the preference when it exists, then returns the flag (false until set).
    static bool muteMusic();
    static bool muteSFX();
    /// Flips the flag, stores it as 1 or 0 and returns the new value.
    static bool ToggleMusic();
    static bool ToggleSound();

    static inline bool muteAmbient = false;  ///< not read

private:
    static inline bool _muteMusic = false;
    static inline bool _muteSFX = false;
};
