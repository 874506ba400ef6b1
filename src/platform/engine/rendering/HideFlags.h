#pragma once

namespace engine {

/// How an asset made at run time is treated by the editor and scene saving (recorded only).
enum class HideFlags {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

}  // namespace engine
