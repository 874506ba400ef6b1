#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/LoadingTipsData.h"
#include "engine/Engine.h"

/// The loading screen's tips panel: one tip, a heading and a picture fitting the scene about to load.
/// The engine has no text or image elements yet, so the panel keeps what it shows in text fields.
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

    /// What the panel shows: the localised tip and heading, the picture's resource path.
    std::string m_tipSection;
    std::string m_headingSection;
    std::string m_loadingImageRef;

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
};
