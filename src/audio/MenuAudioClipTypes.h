#pragma once

/// Menu and ambient sound kinds of the audio service.
enum class MenuAudioClipTypes : int {
    None = 0,
    Button = 1,
    ToggleOff = 2,
    ToggleOn = 3,
    PopupActive = 4,
    PopupDeactivate = 5,
    Purchased = 6,
    Upgrade = 7,
    EquipWeapon = 8,
    Error = 9,
    LevelUp = 10,
    ExperienceGain = 11,
    AmbientWorldBattle = 12,
    AmbientWorldHovren = 13,
    AmbientWorldGeneric = 14,
    AmbientWorldHangar = 15,
    AmbientMenu = 16,
    MoneyGain = 17,
};
