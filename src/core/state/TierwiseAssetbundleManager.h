#pragma once
#include <string>

#include "engine/Engine.h"

/// The tier content screen ("TierWiseAssetBundle"). Nothing is downloaded, so the screen returns to the
/// menu once its picture has shown.
class TierwiseAssetbundleManager : public engine::Behaviour {
public:
    enum class ASSETBUNDLE_CHECKPOINTS : int {
        NONE = 0,
        GAME_LAUNCH = 1,
        TIER_BTNS_CLICKED = 2,
        TIER_INTRO = 3
    };
    /// Seconds the screen shows before it goes back to the menu.
    static constexpr float kReturnDelay = 1.0f;

    std::string m_Loadingtext;
    std::string m_loadingImageRef;
    bool m_ProgressObjectActive = true;
    std::string m_error;
    bool m_IsErrorPopupOn = false;
    static inline int m_PriorityToDownload = 2;
    static inline ASSETBUNDLE_CHECKPOINTS m_AssetBundleCheckPoint = ASSETBUNDLE_CHECKPOINTS::NONE;
    static inline std::string m_processTogo = "DownLoad";
    static inline bool m_StartNewTierAnim = false;

    static TierwiseAssetbundleManager* Instance() { return s_instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Intialsetup();
    void RetryClicked();
    void StartDownload() {}
    /// Leaves the screen for the menu (through the loading scene).
    void ReturnToMenu();

private:
    static inline engine::Ref<TierwiseAssetbundleManager> s_instance;
};
