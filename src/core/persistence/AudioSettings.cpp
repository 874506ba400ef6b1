/*
 * Mirrors two mute flags between static fields and PlayerPrefs, with getters and toggles sharing
 * the same two helpers.
 */
#include "core/persistence/AudioSettings.h"

#include "engine/platform/PlayerPrefs.h"

namespace {

bool Read(const char* key, bool& flag) {
    // Without a stored key the flag keeps its current value.
    if (engine::PlayerPrefs::HasKey(key)) flag = engine::PlayerPrefs::GetInt(key) == 1;
    return flag;
}

bool Toggle(const char* key, bool& flag) {
    // Reading first makes the flip start from the stored value.
    flag = !Read(key, flag);
    engine::PlayerPrefs::SetInt(key, flag ? 1 : 0);
    return flag;
}

}  // namespace

bool AudioSettings::muteMusic() {
    return Read(kMuteMusicKey, _muteMusic);
}

bool AudioSettings::muteSFX() {
    return Read(kMuteSFXKey, _muteSFX);
}

bool AudioSettings::ToggleMusic() {
    return Toggle(kMuteMusicKey, _muteMusic);
}

bool AudioSettings::ToggleSound() {
    return Toggle(kMuteSFXKey, _muteSFX);
}
