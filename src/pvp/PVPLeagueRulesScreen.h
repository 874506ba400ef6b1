#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

class EventItem;

/// The rules of the current league.
class PVPLeagueRulesScreen : public engine::Behaviour {
public:
    /// Shared so that the list's rows can be bound to them.
    std::vector<std::shared_ptr<EventItem>> prizes;

    void OnEnable() override;
};
