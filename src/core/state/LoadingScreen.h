#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"

class LoadingTipsHandler;

/// The "loading" scene's component: reads the target scene, prepares the tips and finally loads the target.
class LoadingScreen : public engine::Behaviour {
public:
    static constexpr const char* kNextLevelKey = "NextLevelToLoad";
    static constexpr const char* kLoadingScene = "loading";
    /// Where a missing target leads, so the player never stays on the loading screen.
    static constexpr const char* kFallbackScene = "MainUI";

    std::string levelToLoad;
    engine::Ref<engine::Image> backGround;
    engine::Ref<LoadingTipsHandler> m_loadingTipsHandler;
    /// True from BeginLoading until this component is destroyed.
    static inline bool IsLoading = false;

    /// The scene-change rule after start-up: record the target, then go through the loading scene.
    static void ChangeScene(const std::string& sceneName);

    void Awake() override;
    /// Clears the queued voice line, stops the music and loads the target's music set; the menu's starts
    /// here.
    void ChooseMusic();
    void OnDestroy() override;
    void BeginLoading();
    void LoadNextLevel();
    /// Shows the game's loading picture as the full-screen background.
    void ChooseBackground();
    /// Asks the account controller to check connectivity: offline, the network popup opens.
    void CheckConnection();
};
