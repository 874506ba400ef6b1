/*
 * Decides whether a prompt of one kind may be shown, from counters kept in the save store.
 * SessionStart has to run first, as it loads the counters and clears the per-session flags;
 * ValidateConditions then tests them and runs the callback. Showing a prompt changes no counter by
 * itself: the caller reports it through IncPopupCount, AskedForSession or SetAppAsRated.
 */
#include "menu/popups/AppRatingLikeUsManager.h"

#include "core/persistence/CurrentProfile.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "missions/TutorialManager.h"
#include "plugins/PluginsManager.h"

namespace {
DataSaveUtility& Save() {
    return DataSaveUtility::Instance();
}
}  // namespace

std::optional<int> AppRatingLikeUsManager::IntVariable(const std::string& name) {
    return PluginsManager::ReadVariable<int>(name, "AppRatingLikeUsManager");
}

void AppRatingLikeUsManager::SessionStart(int incrCurrentSession) {
    m_askedForSession = false;
    m_shouldAskRate = false;
    auto& s = Save();
    m_popUpCount = s.GetInt(POPUPCOUNT + m_type, m_popUpCount);
    m_sessionCount = s.GetInt(SESSIONCOUNT + m_type, m_sessionCount);
    m_appRated = s.GetBool(m_type + APP_RATED, false);
    if (s.HasKey(APP_SESSION_KEY)) {
        // This key carries no m_type, so managers of different kinds add to the same stored
        // number; an increment of 0 leaves it as it is.
        m_currentSession = s.GetInt(APP_SESSION_KEY, 0) + incrCurrentSession;
        if (m_popUpCount > 0) ++m_sessionCount;
    } else {
        m_sessionCount = 1;
        m_currentSession = 1;
    }
    s.SetInt(SESSIONCOUNT + m_type, m_sessionCount);
    s.SetInt(APP_SESSION_KEY, m_currentSession);
}

bool AppRatingLikeUsManager::ValidateConditions(bool a_forceAsk) {
    // These two conditions hold even for a forced prompt; forcing skips just the tutorial and
    // session rules below.
    if (m_appRated || m_askedForSession) return false;
    if (a_forceAsk) {
        Invoke();
        return true;
    }
    auto* tutorial = TutorialManager::Get();
    // Relies on the order of the tutorial states: the state must lie beyond S5_REWARDS_5, and
    // without a tutorial manager nothing is asked.
    if (!tutorial || tutorial->CurrentState() <= TutorialManager::S5_REWARDS_5) return false;
    if (CheckIfSession() || IsFirstTime(m_type == "Rate")) {
        Invoke();
        return true;
    }
    return false;
}

bool AppRatingLikeUsManager::CheckIfSession() {
    if (auto v = IntVariable(m_type == "Rate" ? "SessionCountRU" : "SessionCountLU")) m_SessionValidFrom = *v;
    // A limit of 1 or less, the field's initial 1 included, becomes 4; a variable of 6 stays 6.
    if (m_SessionValidFrom <= 1) m_SessionValidFrom = 4;
    if (m_sessionCount >= m_SessionValidFrom && m_popUpCount <= 0) {
        m_shouldAskRate = true;
        return true;
    }
    return false;
}

bool AppRatingLikeUsManager::IsFirstTime(bool forRateUs) const {
    if (m_popUpCount >= 1) return false;
    auto profile = CurrentProfile::Get();
    if (!profile || profile->CurrentTierIndex() != 1) return false;
    auto& progress = profile->MissionProgressList();
    if (progress.empty() || !progress.front()) return false;
    const auto& first = *progress.front();
    const auto completed = first.m_completedMissions.size();
    // In tier index 1, "Rate" needs cluster 4 with at least three completed missions, the other
    // kind cluster 5 with at least one.
    return forRateUs ? first.ClusterIndex() == 4 && completed > 2
                     : first.ClusterIndex() == 5 && completed >= 1;
}

void AppRatingLikeUsManager::IncPopupCount() {
    ++m_popUpCount;
    Save().SetInt(POPUPCOUNT + m_type, m_popUpCount);
}

void AppRatingLikeUsManager::AskedForSession() {
    m_askedForSession = true;
    m_sessionCount = 0;
    Save().SetInt(SESSIONCOUNT + m_type, m_sessionCount);
}

void AppRatingLikeUsManager::SetAppAsRated() {
    m_appRated = true;
    Save().SetBool(m_type + APP_RATED, true);
}
