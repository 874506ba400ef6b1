#pragma once
#include <string>

/// The autopilot's story of the road: one stable line per change it sees after a frame (tutorial state
/// with its name, wallet, XP, mission start and end, the result overlay's title and reason, the last
/// mission result).
class RoadReport {
public:
    void Poll();

private:
    int m_tutorialState = -1;
    std::string m_wallet, m_xp, m_lastResult, m_overlayTitle, m_overlayReason;
    int m_missionState = -1;
};
