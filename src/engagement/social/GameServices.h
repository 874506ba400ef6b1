#pragma once
#include <memory>
#include <string>

/// The platform games service's facade. This system has no games service: every operation does nothing.
class GameServices {
public:
    static GameServices& Instance() {
        static GameServices instance;
        return instance;
    }

    void Initialize() {}
    void AuthenticationComplete(bool) {}
    void ReportProgress(const std::string&, double) {}
    void IncrementalAchievement(const std::string&, int) {}
    void AchievementReported(bool) {}
    void ShowAchievement() {}
    std::string UserName() const { return "Dummy Player"; }
    bool IsUserAuthenticated() const { return true; }
};
