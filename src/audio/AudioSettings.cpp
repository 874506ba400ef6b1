/*
 * Keeps the music mute flag in memory and in the player preferences, with the stored value taking
 * precedence.
 */
#include "audio/AudioSettings.h"

#include "engine/platform/PlayerPrefs.h"

bool AudioSettings::muteMusic() {
    if (engine::PlayerPrefs::HasKey(kMuteMusicKey))
        s_muteMusic = engine::PlayerPrefs::GetInt(kMuteMusicKey) == 1;
    return s_muteMusic;
}

void AudioSettings::ToggleMusic() {
    // Reading through muteMusic() makes the flip start from the stored value.
    s_muteMusic = !muteMusic();
    engine::PlayerPrefs::SetInt(kMuteMusicKey, s_muteMusic ? 1 : 0);
}
