#pragma once
#include <functional>
#include <optional>
#include <string>

/// The rules of one kind of prompt, "Rate" or "FacebookLike": sessions and shown prompts counted in the save
/// store, and whether the prompt may be shown now.
class AppRatingLikeUsManager {
public:
    static constexpr const char* APP_SESSION_KEY = "APP_SESSION_KEY";
    static constexpr const char* APP_RATED = "_DONE";
    static constexpr const char* SESSIONCOUNT = "SESSIONCOUNT";
    static constexpr const char* POPUPCOUNT = "POPCOUNT";

    int m_SessionValidFrom = 1;
    int m_currentSession = 0;
    bool m_appRated = false;
    /// The player chose "remind later" in this run.
    bool m_askedForSession = false;
    bool m_shouldAskRate = false;
    /// Opens the popup; set by the caller before each check.
    std::function<void()> RatingSystemInvoke;
    std::string m_type;
    int m_sessionCount = 0;
    int m_popUpCount = 0;

    explicit AppRatingLikeUsManager(std::string strtype) : m_type(std::move(strtype)) {}

    int SessionCount() const { return m_sessionCount; }
    int PopupCount() const { return m_popUpCount; }

    void SessionStart(int incrCurrentSession);
    /// True when the prompt may be shown now; then runs `RatingSystemInvoke` first.
    bool ValidateConditions(bool a_forceAsk);
    void IncPopupCount();
    void AskedForSession();
    void SetAppAsRated();
    bool CanAsk() const { return !m_appRated && !m_askedForSession; }
    void ResetSessionDetails() { m_askedForSession = m_shouldAskRate = false; }

    bool CheckIfSession();
    bool IsFirstTime(bool forRateUs) const;

    /// A game variable's whole-number value; none when it is missing or not an integer.
    static std::optional<int> IntVariable(const std::string& name);

private:
    void Invoke() {
        if (RatingSystemInvoke) RatingSystemInvoke();
    }
};
