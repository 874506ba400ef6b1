/*
 * Holds compile-time path prefixes for models and icons in the resource tree. A full path is plain
 * text concatenation, so whether a prefix ends in a slash decides how the item name joins it.
 */
#pragma once

/// Resource folders to which screens append an item's icon or model name.
class DataPaths {
public:
    static constexpr const char* Model3DVehiclesPath = "Prefabs/GameObjects/UI/Vehicles/";
    static constexpr const char* Model3DWeaponsPath = "Prefabs/GameObjects/UI/";
    static constexpr const char* MissionIconsPath = "UIIcons/MissionsIcon/";
    static constexpr const char* WeaponClassIconsPath = "WeaponClassIcons/";
    static constexpr const char* VehicleIconsPath = "UIIcons/VehiclesIcon/";
    // No closing slash here, unlike the other prefixes: "Tank" appended directly gives
    // "UIIcons/VehiclesIcon/3DTank", an entry of the VehicleIconsPath folder whose name starts
    // with 3D.
    static constexpr const char* Vehicle3DIconsPath = "UIIcons/VehiclesIcon/3D";
    static constexpr const char* WeaponIconsPath = "UIIcons/WeaponsIcon/";
    static constexpr const char* WeaponIconsSilvetePath = "UIIcons/WeaponsIconSilvete/";
    static constexpr const char* WeaponIconsSidewaysPath = "UIIcons/WeaponsIconSideways/";
    // The eight Class constants hold the same folder as WeaponClassIconsPath, so the class is told
    // apart only by the name appended; moving that folder means changing all nine.
    static constexpr const char* ClassBombImage = "WeaponClassIcons/";
    static constexpr const char* ClassCannonImage = "WeaponClassIcons/";
    static constexpr const char* ClassCountermeasureImage = "WeaponClassIcons/";
    static constexpr const char* ClassHowitzerImage = "WeaponClassIcons/";
    static constexpr const char* ClassMachinegunImage = "WeaponClassIcons/";
    static constexpr const char* ClassMiscImage = "WeaponClassIcons/";
    static constexpr const char* ClassMissileImage = "WeaponClassIcons/";
    static constexpr const char* ClassRocketImage = "WeaponClassIcons/";
    static constexpr const char* PacksIconPath = "UIIcons/PacksIcon/";
    static constexpr const char* GatchaIconPath = "UIIcons/GatchaIcon/";
    static constexpr const char* ConsumableIconPath = "UIIcons/ConsumableIcon/";
    static constexpr const char* BordersIconPath = "UIIcons/IngameBorders/";
    static constexpr const char* TierLockedImagesIconsPath = "TierInfoRelatedImages/";
};
