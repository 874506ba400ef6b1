/*
 * Fills the loading screen with a tip, a heading and a picture that fit the scene being loaded.
 * Entries come from m_loadingData, first by mission key and then, if the key has none, by mission
 * type. PopulateLoadingTips draws m_randonIndex, and the heading and picture reuse it so that all
 * three come from the same position. It must therefore run before the other two. ShowTip then
 * repeats on a timer.
 */
#include "core/state/LoadingTipsHandler.h"

#include "core/foundations/ListExtension.h"
#include "core/foundations/LocalizationManager.h"
#include "core/state/GlobalManager.h"
#include "engine/math/Random.h"
#include "missions/MissionData.h"

void LoadingTipsHandler::Init(const std::string& levelLoad) {
    m_levelToLoad = levelLoad;
    SetupLoadingTips();
    // Shows the first tip at once; the timer's first call comes only after m_seconds.
    ShowTip();
    InvokeRepeating("ShowTip", m_seconds, m_seconds);
}

void LoadingTipsHandler::SetupLoadingTips() {
    if (m_levelToLoad == "MainUI") {
        PopulateLoadingTips(eMissionType::None, std::nullopt);
        SetupLoadingHeading(eMissionType::None, std::nullopt);
        LoadImage(eMissionType::None, std::nullopt);
        return;
    }
    auto* gm = GlobalManager::Get();
    // Without the manager there is no mission to read, so only a picture is set, looked up by a
    // fixed mission key; tip and heading stay as they are.
    if (!gm) {
        LoadImage(eMissionType::Defend, std::string("T1_C1_P1_HA_Annihilate"));
        return;
    }
    // Must come before the mission is read below, because for tutorial scenes it replaces
    // m_CurrentSelectedMission.
    HandleFTUE();
    const auto& mission = gm->m_CurrentSelectedMission;
    const eMissionType type = mission ? mission->m_missionType : eMissionType::None;
    const std::optional<std::string> key =
        mission ? std::optional<std::string>(mission->m_key) : std::nullopt;
    PopulateLoadingTips(type, key);
    LoadImage(type, key);
    SetupLoadingHeading(type, key);
}

// Gives the tutorial scenes a mission of their own, with the scene name as its key, so the key
// lookup can find entries for them. It overwrites the selected mission in GlobalManager, not just
// a local copy.
void LoadingTipsHandler::HandleFTUE() {
    if (m_levelToLoad != "TutorialScene1_NEW" && m_levelToLoad != "TutorialScene2") return;
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    auto mission = std::make_shared<MissionData>();
    mission->m_key = m_levelToLoad;
    mission->m_missionReward->m_currencyReward = std::make_shared<CurrencyHolder>(250, 0, 0);
    gm->m_CurrentSelectedMission = mission;
}

// An absent or empty key gives an empty list, which callers take as the sign to fall back to the
// mission type.
std::vector<LoadingImage> LoadingTipsHandler::KeyEntries(const std::optional<std::string>& key) const {
    if (!m_loadingData || !key || key->empty()) return {};
    return m_loadingData->GetLoadingImagesForMissionKey(*key);
}

void LoadingTipsHandler::PopulateLoadingTips(eMissionType type, const std::optional<std::string>& key) {
    m_loadingTipsToShow.clear();
    if (!m_loadingData) return;
    auto entries = KeyEntries(key);
    if (entries.empty()) entries = m_loadingData->GetLoadingTipsForMissionType(type);
    for (const auto& e : entries) m_loadingTipsToShow.push_back(e.m_loadingTip);
    if (m_loadingTipsToShow.size() > 1) {
        m_randonIndex = engine::Random::Range(0, static_cast<int>(m_loadingTipsToShow.size()));
        // Cuts the list to the drawn tip, while m_randonIndex keeps its place in the full list.
        // With four tips and a draw of 2, only the third remains, and the picture and heading also
        // use entry 2.
        m_loadingTipsToShow = {m_loadingTipsToShow[static_cast<std::size_t>(m_randonIndex)]};
    }
    ListExtension::Shuffle(m_loadingTipsToShow);
}

// Returns the entry at m_randonIndex from the key's list or, unless keyOnly is set, from the
// type's list. If 3 was drawn from five tips and this list holds two entries, nothing is returned
// and the caller uses its own default.
std::optional<LoadingImage> LoadingTipsHandler::ChosenEntry(eMissionType type,
                                                            const std::optional<std::string>& key,
                                                            bool keyOnly) const {
    if (!m_loadingData) return std::nullopt;
    auto entries = KeyEntries(key);
    if (entries.empty()) {
        if (keyOnly) return std::nullopt;
        entries = m_loadingData->GetLoadingImagesForMissionType(type);
    }
    if (entries.empty()) return std::nullopt;
    if (m_randonIndex < 0 || m_randonIndex >= static_cast<int>(entries.size())) {
        // The index was drawn from another list (the key's tips, then a fallback to the type's entries).
        engine::Debug::LogWarning("LoadingTipsHandler: tip index " + std::to_string(m_randonIndex) +
                                  " is past its list of " + std::to_string(entries.size()));
        return std::nullopt;
    }
    return entries[static_cast<std::size_t>(m_randonIndex)];
}

void LoadingTipsHandler::SetupLoadingHeading(eMissionType type, const std::optional<std::string>& key) {
    // An entry with an empty heading counts as no entry, so the type's heading is tried next.
    if (auto e = ChosenEntry(type, key, true); e && !e->m_heading.empty()) {
        ShowHeading(LocalizationManager::GetTranslation(e->m_heading));
        return;
    }
    std::optional<LoadingImage> e;
    if (m_loadingData && !m_loadingData->GetLoadingImagesForMissionType(type).empty())
        e = ChosenEntry(type, std::nullopt, false);
    // Empty text is still written, which clears a heading left from before.
    ShowHeading(e && !e->m_heading.empty() ? LocalizationManager::GetTranslation(e->m_heading) : "");
}

void LoadingTipsHandler::ShowHeading(const std::string& text) {
    if (m_headingSection) m_headingSection->SetText(text);
}

void LoadingTipsHandler::LoadImage(eMissionType type, const std::optional<std::string>& key) {
    auto e = ChosenEntry(type, key, false);
    const std::string name = e && !e->m_loadingImageName.empty() ? e->m_loadingImageName : kDefaultPicture;
    // The path is recorded even when there is no image component to show it.
    m_loadingImagePath = std::string(kPictureFolder) + name;
    if (!m_loadingImageRef) return;
    auto* picture = engine::Resources::Load<engine::Sprite>(m_loadingImagePath);
    if (!picture) engine::Debug::LogWarning("LoadingTipsHandler: no picture " + m_loadingImagePath);
    // If the picture can't be loaded, the sprite becomes null after the warning.
    m_loadingImageRef->sprite = picture;
}

void LoadingTipsHandler::ShowTip() {
    // Also protects the modulo below from dividing by zero.
    if (m_loadingTipsToShow.empty()) return;
    if (m_index >= 0 && m_index < static_cast<int>(m_loadingTipsToShow.size()) && m_tipSection)
        m_tipSection->SetText(
            LocalizationManager::GetTranslation(m_loadingTipsToShow[static_cast<std::size_t>(m_index)]));
    // Advances after showing, and wraps at the end. With a single tip, (0 + 1) % 1 is 0, so the
    // timer shows the same tip again.
    m_index = (m_index + 1) % static_cast<int>(m_loadingTipsToShow.size());
}

// Init's timer calls "ShowTip" by this registered name.
ENGINE_COMPONENT(LoadingTipsHandler) {
    type.Field("m_loadingData", &LoadingTipsHandler::m_loadingData)
        .Field("m_seconds", &LoadingTipsHandler::m_seconds)
        .Field("m_tipSection", &LoadingTipsHandler::m_tipSection)
        .Field("m_headingSection", &LoadingTipsHandler::m_headingSection)
        .Field("m_loadingImageRef", &LoadingTipsHandler::m_loadingImageRef)
        .Method("ShowTip", &LoadingTipsHandler::ShowTip);
}
