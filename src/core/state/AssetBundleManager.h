#pragma once
#include <string>

#include "engine/Engine.h"

/// Starts the game state's sequence on its first frame in "bootstrap"; no content is downloaded.
class AssetBundleManager : public engine::Behaviour {
public:
    bool shouldUseLocal = false;
    std::string localABPath;
    int localABVersion = 1;
    std::string m_error;
    bool m_IsErrorPopupOn = false;
    int m_PriorityToDownload = 2;
    static inline bool CanShowError = false;
    static inline bool isAssetBundleIntialize = true;

    static AssetBundleManager* Instance() { return s_instance.get(); }

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<AssetBundleManager> s_instance;
};
