#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"

class EventItem;

/// The milestone list of the current league: one entry and one separator per milestone, coloured by
/// whether the player's victory points reach it.
class PVPLeagueMilestoneScreen : public engine::Behaviour {
public:
    struct Seperator {
        engine::Color barColor = engine::Color::white();
    };

    /// Shared so that the list's rows can be bound to them.
    std::vector<std::shared_ptr<EventItem>> prizes;
    std::vector<Seperator> seperators;
    int userVP = 0;
    int maxVP = 0;
    engine::Color incompleteColor = engine::Color::white();
    engine::Color completedColor = engine::Color::white();

    /// "VP" + the player's points over the highest milestone.
    const std::string& progressStatus() const { return m_progressStatus; }

    void Awake() override;
    void OnEnable() override;

private:
    std::string m_progressStatus;
};
