/*
 * Declares the screen's widget references and its download state. The references belong to one
 * screen object, while the static members are shared by all instances and keep their values when a
 * screen is destroyed.
 */
#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingMessages;

/// The tier content screen ("TierWiseAssetBundle"). No tier content is downloaded: the screen shows its
/// loading picture and keeps the back key from leaving it.
class TierwiseAssetbundleManager : public engine::Behaviour {
public:
    // The values are fixed explicitly, so reordering the names does not change their numbers.
    enum class ASSETBUNDLE_CHECKPOINTS : int {
        NONE = 0,
        GAME_LAUNCH = 1,
        TIER_BTNS_CLICKED = 2,
        TIER_INTRO = 3
    };
    static constexpr const char* kLoadingPicture = "UIIcons/LoadingScreens/game_loading";

    engine::Ref<engine::Text> m_Loadingtext;
    engine::Ref<engine::Text> m_Headingtext;
    engine::Ref<engine::Image> m_loadingImageRef;
    engine::Ref<engine::GameObject> m_ProgressObject;
    engine::Ref<engine::Image> m_ProgressBar;
    engine::Ref<engine::Text> m_percentTxt;
    engine::Ref<LoadingMessages> m_LoadingMessage;
    std::string m_error;
    bool m_IsErrorPopupOn = false;
    // Being static, this and the three members below are not reset when a new screen wakes; a
    // fresh run starts from the values given here.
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
    // Has an empty body, so the call RetryClicked schedules changes nothing.
    void StartDownload() {}

private:
    static inline engine::Ref<TierwiseAssetbundleManager> s_instance;
};
