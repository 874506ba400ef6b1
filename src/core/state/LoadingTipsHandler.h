#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/LoadingTipsData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The loading screen's tips panel: one tip, a heading and a picture fitting the scene about to load.
class LoadingTipsHandler : public engine::Behaviour {
public:
    static constexpr const char* kPictureFolder = "UIIcons/LoadingScreens/";
    static constexpr const char* kDefaultPicture = "game_loading";

    engine::Ref<LoadingTipsData> m_loadingData;
    float m_seconds = 3.0f;
    std::vector<std::string> m_loadingTipsToShow;
    std::string m_levelToLoad;
    int m_index = 0;
    int m_randonIndex = 0;

    engine::Ref<engine::Text> m_tipSection;
    engine::Ref<engine::Text> m_headingSection;
    engine::Ref<engine::Image> m_loadingImageRef;
    /// The picture's resource path, also when no such picture exists.
    std::string m_loadingImagePath;

    void Init(const std::string& levelLoad);
    void ShowTip();

    void SetupLoadingTips();
    void HandleFTUE();
    void PopulateLoadingTips(eMissionType type, const std::optional<std::string>& key);
    void SetupLoadingHeading(eMissionType type, const std::optional<std::string>& key);
    void LoadImage(eMissionType type, const std::optional<std::string>& key);

private:
    /// The entry at m_randonIndex among the key's entries, else among the type's; absent when none.
    std::optional<LoadingImage> ChosenEntry(eMissionType type, const std::optional<std::string>& key,
                                            bool keyOnly) const;
    std::vector<LoadingImage> KeyEntries(const std::optional<std::string>& key) const;
    void ShowHeading(const std::string& text);
};
