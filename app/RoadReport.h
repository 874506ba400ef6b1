#pragma once
#include <array>
#include <optional>
#include <string>

/// The autopilot's story of the road: one stable line per change it sees after a frame (tutorial state
/// with its name, wallet, XP, mission start and end, the result overlay's title and reason, the last
/// mission result).
class RoadReport {
public:
    /// Tutorial states are also printed as the tutorial moves on: it can pass several in one frame.
    RoadReport();
    ~RoadReport();
    RoadReport(const RoadReport&) = delete;
    RoadReport& operator=(const RoadReport&) = delete;

    void Poll();

private:
    void OnTutorialProgression();

    int m_tutorialState = -1;
    std::string m_wallet, m_xp, m_lastResult, m_overlayTitle, m_overlayReason;
    int m_missionState = -1;
    // The figures behind the wallet and XP lines as last seen.
    std::optional<std::array<int, 3>> m_walletFigures;
    std::optional<std::array<int, 2>> m_xpFigures;
};
